"""A classroom opening the page: the site served by scripts/serve-web (./play --web's server)
beside Debian's nginx with the project's snippets, on loopback ports, from the same copy of
the built site.

Usage: classroom_bench.py --site build-web/site [--rounds N] [--serve-web SCRIPT]

A visit asks for every file the page fetches on a first visit, as Chromium headless fetched
them once at the bench's start, the way a browser does: the document on one kept-alive
HTTP/1.1 connection, then the rest on six, each taking the next file as soon as it is free,
accepting brotli and gzip. Each round is one visit alone, then 30 at once (a class's tablets
opening the page together), on each server in turn. For each server and count the figures are:
- median_ms: over the rounds, the time from the first request to the last byte of the last
  visit (max_ms the slowest round);
- requests and bytes: of one visit (bytes with the answers' headers);
- ratio: serve-web's median over nginx's.
Then for each server, BURST connections opened at once, each asking for the page (how many
were answered, how many had a segment sent again, the slowest), and KEPT_ALIVE answers one
after another on one connection (their median and slowest).
nginx loads the brotli_static module and its snippet where the module is installed. --serve-web
measures another copy of the server, an older one say. Figures only; a round that does not end
within its bound is printed as "timeout".
"""

import argparse
import asyncio
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402
import served_site  # noqa: E402
import servers  # noqa: E402

CONNECTIONS = 6  # a browser's connections to one server over HTTP/1.1
CLASS = 30
BURST = CLASS * CONNECTIONS
KEPT_ALIVE = 20
ROUND_BOUND = 60  # seconds
ACCEPT_ENCODING = "gzip, deflate, br"  # Chromium's, over HTTPS


def first_visit(site):
    """The paths the page asks for on a first visit, in the order it asked for them: until no
    request has come for a second and a half."""
    folder = served_site.copy_of_site(site)
    server = served_site.Server(folder, real=True)
    driver = browser.chromium()
    try:
        driver.get(server.url)
        count, since = 0, time.monotonic()
        deadline = since + 30
        while time.monotonic() < deadline and time.monotonic() - since < 1.5:
            time.sleep(0.1)
            if len(server.answers) != count:
                count, since = len(server.answers), time.monotonic()
        return [path for path, status in server.answers if status == 200]
    finally:
        driver.quit()
        server.stop()
        shutil.rmtree(folder, ignore_errors=True)


async def fetch(reader, writer, request):
    """One request on a kept-alive connection; the bytes of its answer, or None for an answer
    other than 200."""
    writer.write(request)
    head = await reader.readuntil(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    fields = {name.strip().lower(): value
              for name, _, value in (line.partition(":") for line in lines[1:])}
    length = int(fields["content-length"])
    await reader.readexactly(length)
    return len(head) + length if lines[0].split()[1] == "200" else None


async def visit(port, base, paths):
    """One browser's first visit: the bytes of its answers (None if one failed)."""
    requests = [(f"GET {base}{path.lstrip('/')} HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\n"
                 f"Accept-Encoding: {ACCEPT_ENCODING}\r\n\r\n").encode() for path in paths]
    pending = iter(requests[1:])
    received = []

    async def take(reader, writer):
        try:
            for request in pending:
                received.append(await fetch(reader, writer, request))
        finally:
            writer.close()
            await writer.wait_closed()

    # The document first; the other connections are opened once it has come and named the rest.
    first = await asyncio.open_connection("127.0.0.1", port)
    received.append(await fetch(*first, requests[0]))
    others = await asyncio.gather(*(asyncio.open_connection("127.0.0.1", port)
                                    for _ in range(CONNECTIONS - 1)))
    await asyncio.gather(*(take(*pair) for pair in [first, *others]))
    return None if None in received else sum(received)


async def visits(port, base, paths, count):
    """count visits at once: the milliseconds until the last byte of the last, and the bytes of
    one (None if a visit failed)."""
    start = time.perf_counter()
    sizes = await asyncio.wait_for(
        asyncio.gather(*(visit(port, base, paths) for _ in range(count))), ROUND_BOUND)
    elapsed = 1000 * (time.perf_counter() - start)
    return elapsed, (None if None in sizes else sizes[0])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--serve-web", default=servers.SERVE_WEB,
                        help="the copy of scripts/serve-web to measure")
    arguments = parser.parse_args()
    paths = first_visit(arguments.site)
    root = tempfile.mkdtemp(prefix="mypabu-classroom-")
    shutil.copytree(arguments.site, os.path.join(root, servers.FOLDER))
    brotli = os.path.exists(servers.BROTLI_MODULE)
    starters = {
        "serve-web": lambda port: servers.start_serve_web(root, port, arguments.serve_web),
        "nginx": lambda port: servers.start_nginx(root, port, brotli),
    }
    processes = []
    try:
        bases = {}
        for name, starter in starters.items():
            port = servers.free_port()
            process, url = starter(port)
            processes.append(process)
            bases[name] = (port, url[url.index("/", len("http://")):])
        times = {(name, count): [] for name in starters for count in (1, CLASS)}
        sizes = {}
        for _ in range(arguments.rounds):
            for count in (1, CLASS):
                for name, (port, base) in bases.items():
                    try:
                        elapsed, size = asyncio.run(visits(port, base, paths, count))
                    except (TimeoutError, OSError, EOFError, ValueError, KeyError):
                        elapsed, size = None, None
                    times[name, count].append(elapsed)
                    sizes[name] = size
        for count in (1, CLASS):
            medians = {}
            for name in starters:
                figures = times[name, count]
                done = [value for value in figures if value is not None]
                medians[name] = statistics.median(done) if len(done) == len(figures) else None
                shown = (f"median_ms={medians[name]:.1f} max_ms={max(done):.1f}"
                         if medians[name] is not None else "median_ms=timeout")
                extra = f" brotli_static={'on' if brotli else 'off'}" if name == "nginx" else ""
                print(f"bench=classroom server={name}{extra} visits={count} "
                      f"rounds={arguments.rounds} {shown} requests={len(paths)} "
                      f"bytes={sizes[name]}", flush=True)
            ratio = (f"{medians['serve-web'] / medians['nginx']:.1f}"
                     if None not in medians.values() else "timeout")
            print(f"bench=classroom_ratio visits={count} serve_web_over_nginx={ratio}", flush=True)
        for name, (port, base) in bases.items():
            answers = servers.burst(port, base + "index.html", BURST)
            print(f"bench=classroom_burst server={name} connections={BURST} "
                  f"answered={sum(1 for head, _, _ in answers if head == 'HTTP/1.1 200')} "
                  f"sent_again={sum(1 for _, again, _ in answers if again)} "
                  f"max_ms={1000 * max(seconds for _, _, seconds in answers):.1f}", flush=True)
            times = servers.kept_alive(port, base + "manifest.webmanifest", KEPT_ALIVE)
            print(f"bench=kept_alive server={name} answers={KEPT_ALIVE} "
                  f"median_ms={1000 * statistics.median(times):.2f} "
                  f"max_ms={1000 * max(times):.2f}", flush=True)
    finally:
        for process in processes:
            process.terminate()
            process.wait(10)
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
