"""The built site served a real server's way, by scripts/serve-web and by Debian's nginx with
the configuration docs/serving.md gives (web/nginx.conf, and web/nginx-brotli.conf with the
brotli_static module loaded), checked over HTTP and played in Chromium headless.

Run by ctest: server_test.py --site DIR.
Every file of the site comes with its type, a validator that a second request sends back
for a 304 (another validator gets the file), Cache-Control and, to a browser that accepts it,
its precompressed copy; requests share one kept-alive connection; and a question plays through
each server. serve-web answers 400 to a path no file can have, takes a class's burst of
connections at once and answers at once on a kept-alive connection.
"""

import argparse
import functools
import gzip
import http.client
import os
import shutil
import stat
import sys
import tempfile
import unittest

import brotli

import browser
import servers

SITE = None
FOLDER = servers.FOLDER

# Each kind of file of the site: one of its files, its type, and whether it is compressible.
FILES = [
    ("", "text/html", True),
    ("index.html", "text/html", True),
    ("mypabu.js", "text/javascript", True),
    ("mypabu.wasm", "application/wasm", True),
    ("service-worker.js", "text/javascript", True),
    ("manifest.webmanifest", "application/manifest+json", True),
    ("pictures.pack", "application/octet-stream", True),
    ("assets/window.ico", "image/x-icon", True),
    ("assets/mypabu-192.png", "image/png", False),
    ("fonts/Loma.woff2", "font/woff2", False),
    ("fonts/Loma.copyright", "text/plain", True),
]

DECODE = {None: lambda data: data, "gzip": gzip.decompress, "br": brotli.decompress}


# Each server, and the coding it sends a browser that accepts both: nginx sends the .br copies
# only where its brotli_static module is loaded, and still starts where it is not.
SERVERS = [("serve-web", servers.start_serve_web, "br"),
           ("nginx", servers.start_nginx, "gzip"),
           ("nginx with brotli_static", functools.partial(servers.start_nginx, brotli=True), "br")]


class ServerTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="mypabu-server-")
        shutil.copytree(SITE, os.path.join(self.root, FOLDER))
        self.processes = []

    def tearDown(self):
        for process in self.processes:
            process.terminate()
            process.wait(10)
        shutil.rmtree(self.root, ignore_errors=True)

    def start(self, starter):
        process, url = starter(self.root, servers.free_port())
        self.processes.append(process)
        return url

    def test_each_file_comes_with_its_type_validator_and_coding(self):
        for name, starter, best in SERVERS:
            url = self.start(starter)
            host, path = url[len("http://"):].split("/", 1)
            connection = http.client.HTTPConnection(host, timeout=browser.PATIENCE)
            for file, kind, compressible in FILES:
                with open(os.path.join(SITE, file or "index.html"), "rb") as original:
                    expected = original.read()
                for accepted, coding in [("br, gzip", best), ("gzip;q=1.0, br;q=0", "gzip"),
                                         ("identity", None), (None, None)]:
                    with self.subTest(server=name, file=file, accepted=accepted):
                        coding = coding if compressible else None
                        headers = {"Accept-Encoding": accepted} if accepted else {}
                        connection.request("GET", "/" + path + file, headers=headers)
                        socket_before = connection.sock
                        answer = connection.getresponse()
                        body = answer.read()
                        self.assertEqual(answer.status, 200)
                        self.assertEqual(answer.version, 11)
                        self.assertEqual(answer.getheader("Content-Type").split(";")[0], kind)
                        self.assertEqual(answer.getheader("Content-Encoding"), coding)
                        self.assertEqual(DECODE[coding](body), expected)
                        self.assertEqual(answer.getheader("Cache-Control"), "no-cache")
                        if compressible:
                            self.assertIn("Accept-Encoding", answer.getheader("Vary", ""))
                        tag = answer.getheader("ETag")
                        self.assertTrue(tag, "a validator")

                        connection.request("GET", "/" + path + file,
                                           headers={**headers, "If-None-Match": tag})
                        again = connection.getresponse()
                        self.assertEqual((again.status, again.read()), (304, b""))
                        self.assertIs(connection.sock, socket_before, "one kept-alive connection")
            connection.close()

    # A web server reads the site as a user of its own (nginx's www-data): a copy only its
    # owner may read would be answered with 403.
    def test_every_file_of_the_site_is_readable_by_a_server(self):
        for folder, _, files in os.walk(SITE):
            for name in files:
                path = os.path.join(folder, name)
                with self.subTest(file=os.path.relpath(path, SITE)):
                    self.assertTrue(os.stat(path).st_mode & stat.S_IROTH, "not readable by all")

    # Beside the site, a folder whose name begins with the site folder's (an old version kept
    # when a new one was unpacked): a check by the name's beginning alone would serve it.
    def test_nothing_outside_the_site_is_served(self):
        beside = f"{FOLDER}-old"
        os.mkdir(os.path.join(self.root, beside))
        for name in ["secret.txt", f"{beside}/secret.txt", f"{beside}/index.html"]:
            with open(os.path.join(self.root, name), "w", encoding="utf-8") as secret:
                secret.write("not of the site")
        url = self.start(servers.start_serve_web)
        connection = http.client.HTTPConnection(url[len("http://"):].rstrip("/"), timeout=browser.PATIENCE)
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/fonts/../../secret.txt",
                     "/missing.js", "/fonts/",
                     f"/../{beside}/secret.txt", f"/%2e%2e/{beside}/secret.txt",
                     f"/%2E%2E%2F{beside}%2Fsecret.txt", f"/fonts/..%2F..%2F{beside}/secret.txt",
                     f"/.%2E/{beside}/secret.txt", f"/../{beside}/", f"/../{beside}"]:
            with self.subTest(path=path):
                connection.request("GET", path)
                answer = connection.getresponse()
                self.assertEqual((answer.status, answer.read()), (404, b"Not found\n"))
        connection.close()

    def test_a_validator_brings_a_304_only_when_it_is_the_files(self):
        for name, starter, _ in SERVERS:
            url = self.start(starter)
            host, path = url[len("http://"):].split("/", 1)
            connection = http.client.HTTPConnection(host, timeout=browser.PATIENCE)
            connection.request("GET", "/" + path + "index.html")
            first = connection.getresponse()
            body, tag = first.read(), first.getheader("ETag")
            # Each If-None-Match sent, and whether the answer is a 304.
            for sent, unchanged in [(tag, True), (f'"other", {tag}', True), ('"other"', False),
                                    (tag[:-2] + '"', False), ("", False)]:
                with self.subTest(server=name, sent=sent):
                    connection.request("GET", "/" + path + "index.html",
                                       headers={"If-None-Match": sent})
                    again = connection.getresponse()
                    self.assertEqual((again.status, again.read()),
                                     (304, b"") if unchanged else (200, body))
            connection.close()

    def test_a_path_no_file_can_have_is_answered_400(self):
        url = self.start(servers.start_serve_web)
        connection = http.client.HTTPConnection(url[len("http://"):].rstrip("/"),
                                                timeout=browser.PATIENCE)
        for path in ["/%00", "/index.html%00.png", "/fonts/%00/Loma.woff2", "/%ff", "/%ed%a0%80",
                     "/%C3"]:
            with self.subTest(path=path):
                connection.request("GET", path)
                answer = connection.getresponse()
                self.assertEqual((answer.status, answer.read()), (400, b"Bad request\n"))
        # The connection and the server still serve.
        connection.request("GET", "/index.html")
        self.assertEqual(connection.getresponse().status, 200)
        connection.close()

    def test_serve_web_takes_a_classrooms_connections_at_once(self):
        """180 connections opened together, a class's tablets with six each: every one is
        answered, and none had its opening or its request sent again (a listen queue too short
        drops openings, each tried again a second later)."""
        url = self.start(servers.start_serve_web)
        answers = servers.burst(int(url.rsplit(":", 1)[1].strip("/")), "/index.html", 180)
        self.assertEqual([head for head, _, _ in answers if head != "HTTP/1.1 200"], [])
        self.assertEqual(sum(1 for _, sent_again, _ in answers if sent_again), 0,
                         "connections whose segments were sent again")

    def test_serve_web_answers_at_once_on_a_kept_alive_connection(self):
        """20 answers on one connection. With Nagle's algorithm each answer's body waits for
        the acknowledgement of its header, which the client delays by at least 40 ms (Linux's
        least delayed acknowledgement): then even the fastest of them takes that long."""
        url = self.start(servers.start_serve_web)
        times = servers.kept_alive(int(url.rsplit(":", 1)[1].strip("/")),
                                   "/manifest.webmanifest", 20)
        self.assertLess(min(times), 0.040, "the fastest of 20 answers after the first")

    def test_a_question_plays_through_each_server(self):
        driver = browser.chromium()
        try:
            page = browser.Page(driver)
            for name, starter, _ in SERVERS:
                with self.subTest(server=name):
                    url = self.start(starter)
                    page.open(url + "?seed=11")
                    page.click("LB2")
                    shown = page.shown_pictures()
                    self.assertTrue(2 <= len(shown) <= 10)
                    for counted, picture in enumerate(shown, start=1):
                        page.click(f"Im1({picture})")
                        self.assertEqual(page.caption("LB1"), str(counted))
                    page.drag(len(shown) % 10, "LB4")
                    self.assertIn(page.caption("LB6"), browser.PRAISE)
                    self.assertEqual(page.caption("LB3"), "1")
                    self.assertEqual(page.errors(), [])
        finally:
            driver.quit()


def main():
    global SITE
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    arguments, rest = parser.parse_known_args()
    SITE = os.path.abspath(arguments.site)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
