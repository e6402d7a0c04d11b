"""./play --web with its port taken: scripts/check-port says so in one line, with a port to
choose instead, and ./play runs it before it builds the page. Occupies ports on the loopback
addresses only. And ./play's own command line: its help, and a bad argument named in one line
before anything is built.

Usage: busy_port_test.py SOURCE_ROOT
"""

import pathlib
import shutil
import socket
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(sys.argv.pop(1)).resolve()
CHECK = ROOT / "scripts" / "check-port"


def listener(address, port=0, reuse=False):
    """A socket listening on address, as another server would."""
    taken = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    try:
        taken.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, reuse)
        taken.bind((address, port))
        taken.listen()
    except OSError:
        taken.close()
        raise
    return taken


def closing_port():
    """A port whose only socket is a connection that an earlier serve-web (which reuses the
    address) closed first, still in TIME_WAIT: serve-web binds it again at once."""
    server = listener("127.0.0.1", reuse=True)
    port = server.getsockname()[1]
    client = socket.create_connection(("127.0.0.1", port))
    accepted, _ = server.accept()
    accepted.close()
    client.recv(1)
    client.close()
    server.close()
    return port


def check(*arguments):
    return subprocess.run([sys.executable, str(CHECK), *arguments], capture_output=True,
                          text=True, timeout=60)


class CheckPortTest(unittest.TestCase):
    def test_busy_ports(self):
        # Held by | the options of check-port | the hint's options before --port
        for held, options, hint in [
            ("127.0.0.1", [], "./play --web"),
            ("127.0.0.1", ["--host", "127.0.0.1"], "./play --web"),
            ("127.0.0.1", ["--lan"], "./play --web --lan"),
            ("0.0.0.0", [], "./play --web"),
            ("127.0.0.2", ["--host", "127.0.0.2"], "./play --web --host 127.0.0.2"),
        ]:
            with self.subTest(held=held, options=options), listener(held) as taken:
                port = taken.getsockname()[1]
                result = check("--port", str(port), *options)
                self.assertEqual(result.returncode, 1)
                self.assertEqual(result.stdout, "")
                line, _, rest = result.stderr.partition("\n")
                self.assertEqual(rest, "", "one line")
                self.assertIn(f"port {port} is in use", line)
                self.assertIn("choose another with " + hint + " --port ", line)
                self.assertNotIn("Traceback", line)
                other = int(line.rsplit(" ", 1)[1])
                self.assertNotEqual(other, port)

    def test_ports_serve_web_can_take(self):
        # A port held on another loopback address, or only closing, is not busy for serve-web.
        with listener("127.0.0.2") as beside:
            port = beside.getsockname()[1]
            result = check("--port", str(port))
            self.assertEqual((result.returncode, result.stderr), (0, ""))
        port = closing_port()
        with self.assertRaises(OSError, msg="the port is still closing"):
            listener("127.0.0.1", port)
        result = check("--port", str(port))
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_an_address_not_here(self):
        with listener("127.0.0.1") as taken:
            result = check("--port", str(taken.getsockname()[1]), "--host", "192.0.2.1")
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"^\./play --web: cannot serve on 192\.0\.2\.1 port \d+: "
                                        r"[^\n]+\n$")


class PlayTest(unittest.TestCase):
    """./play itself, in a copy of the tree whose package step and page build are stand-ins:
    the page build leaves a mark and fails."""

    def setUp(self):
        self.tree = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.tree)
        (self.tree / "scripts").mkdir()
        shutil.copy(ROOT / "play", self.tree)
        shutil.copy(CHECK, self.tree / "scripts")
        (self.tree / "scripts" / "prepare.sh").write_text(
            'set -euo pipefail\ncd "$(dirname "${BASH_SOURCE[0]}")/.."\n')
        build = self.tree / "scripts" / "build-web"
        build.write_text('#!/bin/sh\necho "$@" >built\nexit 3\n')
        build.chmod(0o755)

    def play(self, *arguments, web=True):
        return subprocess.run(["bash", str(self.tree / "play"), *(["--web"] if web else []),
                               *arguments], capture_output=True, text=True, timeout=60)

    def test_busy_port_stops_before_the_build(self):
        with listener("127.0.0.1") as taken:
            port = taken.getsockname()[1]
            result = self.play("--port", str(port))
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"^\./play --web: port {port} is in use on 127\.0\.0\.1; "
                                        r"choose another with \./play --web --port \d+\n$")
        self.assertFalse((self.tree / "built").exists(), "the page was built")

    def test_free_port_goes_on_to_the_build(self):
        port = closing_port()
        result = self.play("--port", str(port))
        self.assertEqual((result.returncode, result.stderr), (3, ""))
        self.assertTrue((self.tree / "built").exists(), "the page was not built")
        self.assertEqual((self.tree / "built").read_text(), "\n",
                         "a warning would stop the page's build")

    def test_help_names_the_pages_options(self):
        for web, arguments in [(False, ["--help"]), (False, ["-h"]), (True, ["--help"]),
                               (True, ["--port", "9000", "-h"])]:
            with self.subTest(web=web, arguments=arguments):
                result = self.play(*arguments, web=web)
                self.assertEqual((result.returncode, result.stderr), (0, ""))
                for option in ["--port N", "--lan", "--host ADDRESS", "-h, --help"]:
                    self.assertIn("\n  " + option, result.stdout)
                self.assertIn("--web" if web else "./play --web", result.stdout)
        self.assertFalse((self.tree / "built").exists(), "help built the page")

    def test_a_bad_argument_is_named_in_one_line(self):
        # The arguments after --web, and what the line says of them.
        for arguments, said in [
            (["--port"], "--port needs a value"),
            (["--port", "abc"], "--port takes a number from 1 to 65535, not abc"),
            (["--port", ""], "--port takes a number from 1 to 65535, not ''"),
            (["--port", "0"], "--port takes a number from 1 to 65535, not 0"),
            (["--port", "65536"], "--port takes a number from 1 to 65535, not 65536"),
            (["--port", "80\n80"], "--port takes a number from 1 to 65535, not $'80\\n80'"),
            (["--host"], "--host needs a value"),
            (["--host", "--lan"], "--host needs an address"),
            (["--lan", "--host", "127.0.0.1"], "--host and --lan cannot both be given"),
            (["--colour"], "unknown option --colour"),
        ]:
            with self.subTest(arguments=arguments):
                result = self.play(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr, f"./play: {said} (./play --web --help lists "
                                                "the options)\n")
        self.assertFalse((self.tree / "built").exists(), "the page was built")


if __name__ == "__main__":
    unittest.main(verbosity=2)
