"""The built site for the tests of the page: a copy of it a test may change, the pictures
of its pack, and a static server for it that counts what it is asked for and can go away and
come back on the same address.
"""

import functools
import http.server
import importlib.machinery
import importlib.util
import io
import os
import shutil
import socket
import tempfile
import threading
import time
import urllib.parse


def source_module(name, *path):
    """A script of the source tree, as a module."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", *path)
    loader = importlib.machinery.SourceFileLoader(name, path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


def serve_web():
    """scripts/serve-web, the server ./play --web runs, as a module."""
    return source_module("serve_web", "scripts", "serve-web")


def site_pictures(folder):
    """The pictures of a site's pictures.pack, as (path, bytes) pairs in the file's order."""
    with open(os.path.join(folder, "pictures.pack"), "rb") as file:
        return source_module("page_pictures", "tools", "page_pictures.py").unpack(file.read())


def decoded_images(data):
    """The images of a picture file the page draws from, by their size, as Pillow decodes each
    (in RGBA): of an icon file, its 32 x 32 image and its largest, each decoded alone (a WebP
    one too, as the site's pack holds them); of any other file, its one picture."""
    from PIL import Image
    if not data.startswith(b"\0\0\1\0"):
        with Image.open(io.BytesIO(data)) as picture:
            return {picture.size: picture.convert("RGBA")}
    count = int.from_bytes(data[4:6], "little")
    entries = [data[6 + 16 * i:22 + 16 * i] for i in range(count)]
    sides = [entry[0] or 256 for entry in entries]
    images = {}
    for entry, side in zip(entries, sides):
        if side in (32, max(sides)):
            size, offset = (int.from_bytes(entry[8:12], "little"),
                            int.from_bytes(entry[12:16], "little"))
            stream = data[offset:offset + size]
            if stream[8:12] != b"WEBP" and not stream.startswith(b"\x89PNG"):
                # An uncompressed image, read as an icon file of that image alone.
                stream = (data[:4] + b"\1\0" + entry[:12] + (22).to_bytes(4, "little")
                          + stream)
            with Image.open(io.BytesIO(stream)) as picture:
                images[(side, side)] = picture.convert("RGBA")
    return images


def change_pictures(folder, change):
    """Writes a site's pictures.pack again, each picture as change(path, data) gives it (None
    leaves it out), and removes the file's precompressed copies, as docs/serving.md says to do
    when replacing a file of a site."""
    pictures = [(path, change(path, data)) for path, data in site_pictures(folder)]
    pack = source_module("page_pictures", "tools", "page_pictures.py").pack(
        [(path, data) for path, data in pictures if data is not None])
    path = os.path.join(folder, "pictures.pack")
    with open(path, "wb") as file:
        file.write(pack)
    for copy in (path + ".br", path + ".gz"):
        if os.path.exists(copy):
            os.remove(copy)


class Server:
    """Serves a folder on the loopback interface, counting requests; stop() takes it off the
    network and start() brings it back on the same port, so the page keeps its origin.

    By default it is Python's plain static server; real=True serves as scripts/serve-web does
    (HTTP/1.1, precompressed copies, validators). faults names files the server fails to give,
    by path: "missing" (404), "500", "cut" (the connection closed halfway through), "stall"
    (the first kilobyte, then nothing until the fault is cleared), "late stall" (the same
    after nine tenths of the file), "slow" (a few bytes at a time until the fault is cleared,
    then the rest), "throttled" (the file in 20 pieces, half a second apart: 10 s in all,
    each piece well within any stall's time) or a number N (the first N bytes, then the rest
    once the fault is cleared). offered stands for the Accept-Encoding of every request:
    "gzip, deflate" answers as to a browser on a plain http address."""

    def __init__(self, folder, real=False, offered=None):
        self.folder = folder
        self.offered = offered  # the Accept-Encoding answered as if the browser had sent it
        self.base = serve_web().SiteHandler if real else http.server.SimpleHTTPRequestHandler
        self.requests = []
        self.answers = []  # (path, status) of each answer
        self.bodies = []  # (path, content coding or None, bytes of the body) of each answer
        self.connections = set()
        self.faults = {}
        self.cleared = threading.Event()
        self.port = 0
        self.start()

    def clear_faults(self):
        self.faults = {}
        self.cleared.set()
        self.cleared = threading.Event()

    def start(self):
        server = self

        class Handler(self.base):
            def setup(self):
                super().setup()
                server.connections.add(self.connection)

            def finish(self):
                super().finish()
                server.connections.discard(self.connection)

            def log_message(self, *args):
                server.requests.append(self.path)

            def log_request(self, code="-", size="-"):
                server.answers.append((urllib.parse.urlsplit(self.path).path, int(code)))
                super().log_request(code, size)

            def send_response(self, code, message=None):
                self.coding = None
                super().send_response(code, message)

            def send_header(self, keyword, value):
                if keyword == "Content-Encoding":
                    self.coding = value
                elif keyword == "Content-Length":
                    server.bodies.append((urllib.parse.urlsplit(self.path).path, self.coding,
                                          int(value)))
                super().send_header(keyword, value)

            def do_GET(self):
                if server.offered is not None:
                    del self.headers["Accept-Encoding"]
                    self.headers["Accept-Encoding"] = server.offered
                path = urllib.parse.urlsplit(self.path).path.lstrip("/")
                fault = server.faults.get(path)
                # As scripts/serve-web and the nginx snippet: no settings, an empty answer.
                if fault is None and path.endswith("settings.json") and not os.path.exists(
                        os.path.join(server.folder, path)):
                    server.requests.append(self.path)
                    self.send_response(204)
                    self.end_headers()
                    return
                if fault is None:
                    return super().do_GET()
                server.requests.append(self.path)
                if fault in ("missing", "500"):
                    return self.send_error(404 if fault == "missing" else 500)
                with open(os.path.join(server.folder, path), "rb") as file:
                    data = file.read()
                self.send_response(200)
                self.send_header("Content-Length", str(len(data)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                self.close_connection = True
                try:
                    self.send_faulty(data, fault, server.cleared)
                except OSError:
                    pass  # the page went away

            def send_faulty(self, data, fault, cleared):
                if fault == "cut":
                    self.wfile.write(data[:len(data) // 2])
                elif fault in ("stall", "late stall"):
                    self.wfile.write(data[:1000 if fault == "stall" else len(data) * 9 // 10])
                    self.wfile.flush()
                    cleared.wait()  # stop() clears it too
                elif fault == "throttled":
                    for piece in range(20):
                        self.wfile.write(data[len(data) * piece // 20:
                                              len(data) * (piece + 1) // 20])
                        self.wfile.flush()
                        time.sleep(0.5)
                elif isinstance(fault, int):
                    self.wfile.write(data[:fault])
                    self.wfile.flush()
                    cleared.wait()
                    self.wfile.write(data[fault:])
                else:
                    sent = 0
                    while not cleared.wait(0.2) and sent < len(data) - 1000:
                        self.wfile.write(data[sent:sent + 100])
                        self.wfile.flush()
                        sent += 100
                    self.wfile.write(data[sent:])

        http.server.ThreadingHTTPServer.allow_reuse_address = True
        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", self.port), functools.partial(Handler, directory=self.folder))
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        """Off the network: kept-alive connections are closed too."""
        self.cleared.set()
        self.httpd.shutdown()
        self.httpd.server_close()
        for connection in list(self.connections):
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"


def copy_of_site(site):
    """A copy of the built site in a temporary folder, which a test may change."""
    folder = tempfile.mkdtemp(prefix="mypabu-site-")
    shutil.copytree(site, folder, dirs_exist_ok=True)
    return folder
