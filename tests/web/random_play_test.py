"""Random play in the browser: long seeded streams of real mouse and touch input sent to the
page in Chromium headless, the board read from the page after every action and checked
against a model of the rules worked out from the actions alone; a failure is shrunk to a
short reproduction.

Run by ctest: random_play_test.py --site DIR [--actions N]. RANDOM_PLAY_SEED=N plays a run
again. The input goes through the DevTools protocol on a connection of the test's own, one
event at a time (Input.dispatchMouseEvent, Input.dispatchTouchEvent), with timestamps of the
test's own: the actions are a second apart, so that only the double clicks it makes up are
double clicks to the page.
"""

import argparse
import os
import random
import sys
import time
import unittest

import browser
import served_site
from random_play_player import Mix, Player
from random_play_session import Session

SITE = None
ACTIONS = 20000
DEFAULT_SEED = 20261222
ACTIONS_PER_SESSION = 1000
BATCH = 200  # presses and releases sent before the boards the page recorded are checked
SHRINK_BUDGET_SECONDS = 120

# The screens played on, and with what: a desktop's mouse at one CSS pixel per pixel and on
# a large screen the form is fitted to, and a finger on a phone in both directions and on a
# tablet. One session in five is played by touch: the browser takes a frame, 17 ms, to answer
# each touch, where a mouse's press takes a millisecond.
MOUSE_SCREENS = [("mouse", 1024, 700, False, "&zoom=1"), ("mouse", 1600, 1000, False, "")]
TOUCH_SCREENS = [("touch", 844, 390, True, ""), ("touch", 390, 844, True, ""),
                 ("touch", 1180, 820, True, "")]

def screen_of(session):
    if session % 5 == 1:
        return TOUCH_SCREENS[session // 5 % len(TOUCH_SCREENS)]
    return MOUSE_SCREENS[session % len(MOUSE_SCREENS)]

def playable(actions, kind):
    """A sequence the browser takes: no button pressed while held, no finger put down twice,
    none lifted or moved that is not down, the second finger only with the first down."""
    held = set()
    for action in actions:
        pointer = action.by
        if action.gesture in ("press", "click", "double"):
            if pointer in held or (pointer == "finger 2" and "finger 1" not in held):
                return False
            if action.gesture == "press":
                held.add(pointer)
        elif action.gesture == "release":
            if kind == "touch" and pointer not in held:
                return False
            held.discard(pointer)
        elif kind == "touch" and pointer not in held:
            return False
    return True

class Run:
    """Plays sessions on one browser."""

    def __init__(self, driver, url):
        self.driver, self.url = driver, url

    def replay(self, actions, screen, seed, lines=None):
        """Plays the actions on a fresh page; the index of the first action after which the
        board breaks a rule, with the problem; or None."""
        session = Session(self.driver, self.url, screen, seed)
        try:
            for i, action in enumerate(actions):
                place = session.place(action.at)
                session.act(action)
                if lines is not None:
                    line = f"{i + 1:4}. {action.describe()} {place}"
                    lines.append(line + (f": {session.model.note}" if session.model.note else ""))
                if (i + 1) % BATCH == 0 or i + 1 == len(actions):
                    if failure := session.verify():
                        if lines is not None:
                            del lines[failure[0] + 1:]
                        return failure
            return None
        finally:
            session.close()

    def shrink(self, actions, screen, seed, rule):
        """The failing prefix, shortened by removing ever smaller chunks of actions, single
        ones last, for as long as the rest still breaks the same rule."""
        deadline = time.time() + SHRINK_BUDGET_SECONDS

        def fails(candidate):
            if not playable(candidate, screen[0]):
                return None
            failure = self.replay(candidate, screen, seed)
            if not failure or failure[1].rule != rule:
                return None
            return candidate[:failure[0] + 1]

        chunk = max(1, len(actions) // 2)
        while time.time() < deadline:
            removed = False
            start = 0
            while start < len(actions) and time.time() < deadline:
                shorter = fails(actions[:start] + actions[start + chunk:])
                if shorter is not None:
                    actions, removed = shorter, True
                else:
                    start += chunk
            if chunk > 1:
                chunk = min(chunk // 2, max(1, len(actions) // 2))
            elif not removed:
                break
        return actions

    def reproduction(self, actions, screen, seed, rule):
        shortest = self.shrink(actions, screen, seed, rule)
        lines = []
        failure = self.replay(shortest, screen, seed, lines)
        if failure:
            return ([f"the shortest sequence found, {len(shortest)} actions on a fresh page "
                     f"(?seed={seed}, {screen[0]} at {screen[1]}x{screen[2]}):"] + lines
                    + [f"then {failure[1].detail}"])
        lines = []
        self.replay(actions, screen, seed, lines)
        return ["the failure does not repeat on a fresh page; the last actions of the run:"] \
            + lines[-40:]

MIXES = [
    # click, drag, press, release, move; aimed, doubled and second finger percentages
    ("whole questions", Mix(40, 30, 3, 12, 10, 70, 0, 5)),
    ("chords, stray releases, second fingers", Mix(20, 20, 20, 30, 15, 50, 0, 40)),
    ("anywhere", Mix(30, 20, 10, 15, 22, 20, 0, 10)),
    ("double clicks", Mix(40, 25, 15, 12, 7, 75, 50, 5)),
]

class RandomPlayTest(unittest.TestCase):
    def test_play_keeps_the_rules(self):
        seed = int(os.environ.get("RANDOM_PLAY_SEED", DEFAULT_SEED))
        print(f"random play seed {seed} (RANDOM_PLAY_SEED={seed} plays the same again)",
              flush=True)
        server = served_site.Server(SITE)
        driver = browser.chromium()
        run = Run(driver, server.url)
        try:
            sessions = max(1, ACTIONS // ACTIONS_PER_SESSION)
            tally = {"actions": 0, "right": 0, "wrong": 0}
            asked = set()
            started = time.time()
            for s in range(sessions):
                name, mix = MIXES[s % len(MIXES)]
                screen = screen_of(s)
                session_seed, player_seed = random.Random(f"{seed} {s}").getrandbits(31), \
                    random.Random(f"{seed} {s} player").getrandbits(32)
                actions, problem = [], None
                session = Session(driver, server.url, screen, session_seed)
                player = Player(player_seed, mix)
                begun = time.time()
                try:
                    while not problem and len(actions) < ACTIONS_PER_SESSION:
                        for action in player.next(session):
                            actions.append(action)
                            session.act(action)
                            if session.model.note.startswith("starts"):
                                asked.add(session.model.asked)
                        if len(actions) >= ACTIONS_PER_SESSION or len(session.due) >= BATCH:
                            if failure := session.verify():
                                at, problem = failure
                                del actions[at + 1:]
                    m = session.model
                    print(f"session {s}: {name}, {screen[0]} at {screen[1]}x{screen[2]}: "
                          f"{len(actions)} actions in {time.time() - begun:.1f} s", flush=True)
                    tally["actions"] += len(actions)
                    tally["right"] += m.right
                    tally["wrong"] += m.wrong
                finally:
                    session.close()
                if problem:
                    failure = (f'random play broke the rule "{problem.rule}" in session {s} '
                               f"({name}, {screen[0]} at {screen[1]}x{screen[2]}) after action "
                               f"{len(actions)} (seed {seed}): {problem.detail}")
                    print(failure, flush=True)
                    for line in run.reproduction(actions, screen, session_seed, problem.rule):
                        print(line, flush=True)
                    self.fail(failure)
            print(f"{tally['actions']} actions in {time.time() - started:.1f} s: "
                  f"{tally['right']} right and {tally['wrong']} wrong answers", flush=True)
            # Guards the mixes themselves: play that never finishes a question checks little.
            self.assertGreater(tally["right"], ACTIONS // 200)
            self.assertGreater(tally["wrong"], ACTIONS // 200)
            self.assertEqual(asked, set(range(2, 11)), "every number of pictures was asked")
        finally:
            driver.quit()
            server.stop()

def main():
    global SITE, ACTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--actions", type=int, default=ACTIONS)
    arguments, rest = parser.parse_known_args()
    SITE, ACTIONS = arguments.site, arguments.actions
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)

if __name__ == "__main__":
    main()


