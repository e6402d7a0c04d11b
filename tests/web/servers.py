"""The two servers a school may run the site with, each a process of its own on a loopback
port: scripts/serve-web, and Debian's nginx with the project's snippets; and two ways a
classroom asks them, a burst of connections and many answers on one.

For the server's test and the classroom bench. The site is the folder FOLDER in root.
"""

import http.client
import os
import shutil
import socket
import struct
import subprocess
import sys
import threading
import time

import browser

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FOLDER = "mypabu-web-1.0.0"
SERVE_WEB = os.path.join(ROOT, "scripts", "serve-web")
# Where Debian's libnginx-mod-http-brotli-static puts the module.
BROTLI_MODULE = "/usr/share/nginx/modules/ngx_http_brotli_static_module.so"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def started(process, port, log=None):
    """The server's process once it answers on its port; a server that stops or never answers
    is ended and reported with its log."""
    deadline = time.monotonic() + browser.PATIENCE
    while time.monotonic() < deadline and process.poll() is None:
        try:
            socket.create_connection(("127.0.0.1", port), timeout=browser.PATIENCE).close()
            return process
        except OSError:
            time.sleep(0.05)
    problem = (f"the server stopped: {process.returncode}" if process.poll() is not None
               else "the server did not start")
    process.kill()
    process.wait()
    if log and os.path.exists(log):
        with open(log, encoding="utf-8", errors="replace") as file:
            problem += ": " + file.read()
    raise RuntimeError(problem)


def start_serve_web(root, port, script=SERVE_WEB):
    """./play --web's server on the site (or another copy of it, as script)."""
    process = subprocess.Popen(
        [sys.executable, script, "--directory", os.path.join(root, FOLDER), "--port", str(port)],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return started(process, port), f"http://127.0.0.1:{port}/"


def start_nginx(root, port, brotli=False):
    """Debian's nginx with docs/serving.md's configuration for the site's folder: web/nginx.conf,
    and with brotli, the module loaded and web/nginx-brotli.conf beside it."""
    config = os.path.join(root, "nginx.conf")
    log = os.path.join(root, "error.log")
    temp = "".join(f"{name}_temp_path {root}/{name}; "
                   for name in ["client_body", "proxy", "fastcgi", "uwsgi", "scgi"])
    snippets = "".join(f"include {ROOT}/web/{name}; "
                       for name in ["nginx.conf", *(["nginx-brotli.conf"] if brotli else [])])
    with open(config, "w", encoding="utf-8") as file:
        file.write(f"""
user root root;
worker_processes 1;
pid {root}/nginx.pid;
error_log {log};
{f"load_module {BROTLI_MODULE};" if brotli else ""}
events {{ worker_connections 1024; }}
http {{
    access_log {root}/access.log;
    {temp}
    server {{
        listen 127.0.0.1:{port};
        root {root};
        location /{FOLDER}/ {{ {snippets}}}
    }}
}}
""")
    process = subprocess.Popen(
        [shutil.which("nginx") or "/usr/sbin/nginx", "-p", root, "-e", log, "-c", config,
         "-g", "daemon off;"],
        stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    return started(process, port, log), f"http://127.0.0.1:{port}/{FOLDER}/"


def burst(port, path, count):
    """count connections opened at once, each asking for path: for each, its answer's first
    bytes ("HTTP/1.1 200", or why it failed), how many of its segments the kernel sent again
    (its opening dropped by a listen queue too short is tried again a second later) and the
    seconds until its answer had all come."""
    answers = [None] * count
    together = threading.Barrier(count)

    def visit(i):
        with socket.socket() as connection:
            connection.settimeout(browser.PATIENCE)
            together.wait()
            start = time.monotonic()
            try:
                connection.connect(("127.0.0.1", port))
                connection.sendall(f"GET {path} HTTP/1.1\r\nHost: tablet\r\n"
                                   "Connection: close\r\n\r\n".encode())
                head = connection.recv(12)
                while connection.recv(65536):
                    pass
                info = connection.getsockopt(socket.IPPROTO_TCP, socket.TCP_INFO, 104)
                sent_again = struct.unpack_from("I", info, 100)[0]  # tcpi_total_retrans
                answers[i] = (head.decode("latin-1"), sent_again, time.monotonic() - start)
            except OSError as error:
                answers[i] = (repr(error), None, time.monotonic() - start)

    threads = [threading.Thread(target=visit, args=(i,)) for i in range(count)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return answers


def kept_alive(port, path, count):
    """count answers to path, one after another on one kept-alive connection: the seconds each
    took, after a first that opens the connection."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=browser.PATIENCE)
    times = []
    try:
        for _ in range(count + 1):
            start = time.monotonic()
            connection.request("GET", path)
            answer = connection.getresponse()
            answer.read()
            if answer.status != 200:
                raise RuntimeError(f"{path} was answered {answer.status}")
            times.append(time.monotonic() - start)
    finally:
        connection.close()
    return times[1:]
