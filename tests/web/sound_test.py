"""The page's sound cues, as its Web Audio graph plays them, and their samples against the
desktop's files.

Run by ctest: sound_test.py --site DIR --desktop-grab PROGRAM SoundTest.
"""

import json
import os
import struct
import urllib.request
import wave

import websocket

import browser
import desktop_page
from desktop_page import BrowserTest


ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


class WebAudioGraph:
    """The page's Web Audio graph as the DevTools protocol's WebAudio domain reports it, over a
    connection of its own to the browser's tab."""

    def __init__(self, driver):
        address = driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        with urllib.request.urlopen(f"http://{address}/json") as answer:
            tab = next(t for t in json.load(answer) if t["type"] == "page")
        self.socket = websocket.create_connection(
            tab["webSocketDebuggerUrl"], suppress_origin=True, timeout=browser.PATIENCE)
        self.events = []
        self.sent = 0
        self.command("WebAudio.enable")

    def close(self):
        self.socket.close()

    def command(self, method):
        self.sent += 1
        self.socket.send(json.dumps({"id": self.sent, "method": method, "params": {}}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.sent:
                return message
            self.events.append(message)

    def reported(self, method, kept=lambda params: True, at_least=0):
        """The events of this kind (those kept of them) reported so far: at least as many as
        told, waited for as long as it takes, then any more that come within half a second."""
        found = lambda: [e["params"] for e in self.events
                         if e.get("method") == "WebAudio." + method and kept(e["params"])]
        self.socket.settimeout(browser.PATIENCE)
        while len(found()) < at_least:
            self.events.append(json.loads(self.socket.recv()))
        self.socket.settimeout(0.5)
        try:
            while True:
                self.events.append(json.loads(self.socket.recv()))
        except websocket.WebSocketTimeoutException:
            pass
        finally:
            self.socket.settimeout(browser.PATIENCE)
        return found()

    def sources(self, at_least):
        """How many buffer sources were made, one for each cue played: at least as many as
        told, and any more that come."""
        return len(self.reported(
            "audioNodeCreated", lambda params: params["node"]["nodeType"] == "AudioBufferSource",
            at_least))


class SoundTest(BrowserTest):
    def setUp(self):
        self.driver.get("about:blank")
        self.graph = WebAudioGraph(self.driver)

    def tearDown(self):
        self.graph.close()

    def count_and_answer_twice(self, page, sound):
        """A picture counted and a right answer, then a wrong one; the cues made after each,
        waited for with sound."""
        made = []
        page.click("LB2")
        page.click("Im1(0)")
        made.append(self.graph.sources(1 if sound else 0))
        # The clicked picture is hidden; the tile LB(0) shows 10.
        page.answer((len(page.shown_pictures()) + 1) % 10)
        made.append(self.graph.sources(2 if sound else 0))
        page.click("LB2")
        page.answer(1)  # never right: a question shows two pictures at least
        made.append(self.graph.sources(3 if sound else 0))
        self.assertTrue(page.waiting())
        return made

    def test_cues_play_with_sound(self):
        page = self.open("?sound=1")
        contexts = self.graph.reported("contextCreated", at_least=1)
        self.assertEqual(len(contexts), 1)
        self.assertEqual(self.count_and_answer_twice(page, sound=True), [1, 2, 3])
        # The first click resumed the context the browser had started suspended.
        states = [p["context"]["contextState"] for p in self.graph.reported("contextChanged")]
        self.assertIn("running", states)
        self.assertEqual(page.errors(), [])

    def test_the_cues_are_the_samples_of_the_desktops_files(self):
        self.open("?sound=1")
        for cue, name in enumerate(["count", "right", "wrong"]):
            with self.subTest(name):
                with wave.open(os.path.join(ASSETS, "sounds", f"{name}.wav")) as stored:
                    self.assertEqual((stored.getnchannels(), stored.getsampwidth()), (1, 2))
                    rate = stored.getframerate()
                    samples = list(struct.unpack(f"<{stored.getnframes()}h",
                                                 stored.readframes(stored.getnframes())))
                self.assertEqual(self.driver.execute_script(
                    "return [Module.cueSampleRate, Array.from(Module.cueSamples(arguments[0]))]",
                    cue), [rate, samples])

    def test_no_audio_context_without_sound(self):
        page = self.open()
        self.assertEqual(self.count_and_answer_twice(page, sound=False), [0, 0, 0])
        self.assertEqual(self.graph.reported("contextCreated"), [])


if __name__ == "__main__":
    desktop_page.run()
