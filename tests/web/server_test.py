"""The built site served a real server's way, by scripts/serve-web and by Debian's nginx with
the configuration the README gives (web/nginx.conf), checked over HTTP and played in
Chromium headless.

Run by ctest: server_test.py --site DIR.
Every file of the site comes with its type, a validator that a second request sends back
for a 304, Cache-Control and, to a browser that accepts it, its precompressed copy; requests
share one kept-alive connection; and a question plays through each server.
"""

import argparse
import gzip
import http.client
import os
import shutil
import socket
import stat
import subprocess
import sys
import tempfile
import time
import unittest

import brotli

import browser

SITE = None
ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FOLDER = "mypabu-web-1.0.0"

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


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def wait_for(port, process):
    for _ in range(200):
        if process.poll() is not None:
            raise RuntimeError(f"the server stopped: {process.returncode}")
        try:
            socket.create_connection(("127.0.0.1", port), timeout=1).close()
            return
        except OSError:
            time.sleep(0.05)
    raise RuntimeError("the server did not start")


def start_serve_web(root, port):
    """./play --web's server on the site."""
    process = subprocess.Popen(
        [sys.executable, os.path.join(ROOT, "scripts", "serve-web"), "--directory",
         os.path.join(root, FOLDER), "--port", str(port)],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return process, f"http://127.0.0.1:{port}/"


def start_nginx(root, port):
    """Debian's nginx, a process of the test's own, with the README's configuration for the
    site's folder."""
    config = os.path.join(root, "nginx.conf")
    temp = {name: os.path.join(root, name) for name in
            ["client_body", "proxy", "fastcgi", "uwsgi", "scgi"]}
    with open(config, "w", encoding="utf-8") as file:
        file.write(f"""
user root root;
worker_processes 1;
pid {root}/nginx.pid;
error_log {root}/error.log;
events {{ worker_connections 64; }}
http {{
    access_log {root}/access.log;
    {"".join(f"{name}_temp_path {path}; " for name, path in temp.items())}
    server {{
        listen 127.0.0.1:{port};
        root {root};
        location /{FOLDER}/ {{ include {ROOT}/web/nginx.conf; }}
    }}
}}
""")
    process = subprocess.Popen(
        [shutil.which("nginx") or "/usr/sbin/nginx", "-p", root, "-e", f"{root}/error.log",
         "-c", config, "-g", "daemon off;"],
        stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
    return process, f"http://127.0.0.1:{port}/{FOLDER}/"


SERVERS = [("serve-web", start_serve_web, "br"), ("nginx", start_nginx, "gzip")]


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
        port = free_port()
        process, url = starter(self.root, port)
        self.processes.append(process)
        try:
            wait_for(port, process)
        except RuntimeError as error:
            log = os.path.join(self.root, "error.log")
            raise RuntimeError(f"{error}: " + (open(log).read() if os.path.exists(log) else ""))
        return url

    def test_each_file_comes_with_its_type_validator_and_coding(self):
        for name, starter, best in SERVERS:
            url = self.start(starter)
            host, path = url[len("http://"):].split("/", 1)
            connection = http.client.HTTPConnection(host, timeout=10)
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

    def test_nothing_outside_the_site_is_served(self):
        with open(os.path.join(self.root, "secret.txt"), "w", encoding="utf-8") as secret:
            secret.write("not of the site")
        url = self.start(start_serve_web)
        connection = http.client.HTTPConnection(url[len("http://"):].rstrip("/"), timeout=10)
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/fonts/../../secret.txt",
                     "/missing.js", "/fonts/"]:
            with self.subTest(path=path):
                connection.request("GET", path)
                answer = connection.getresponse()
                self.assertEqual((answer.status, answer.read()), (404, b"Not found\n"))
        connection.close()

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
