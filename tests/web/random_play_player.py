"""The player of random play: the actions made up, a few at a time, for the board as the
session's model has it, in a mix of gestures."""

import random
from dataclasses import dataclass

from random_play_session import BUTTONS, PICTURES, TILES, Action


# No point is made up this close to a control's edge: which control the browser finds there is
# a matter of its rounding, up to a pixel off.
EDGE = 1.0


@dataclass
class Mix:
    """How often each gesture is made up (weights), how often its points are aimed at a
    control, how many clicks are double clicks, and how often a second finger joins in."""
    click: int
    drag: int
    press: int
    release: int
    move: int
    aimed: int
    doubled: int
    second_finger: int


class Player:
    """Makes up the actions, a few at a time, for the board as the model has it."""

    def __init__(self, seed, mix):
        self.random = random.Random(seed)
        self.mix = mix

    def chance(self, percent):
        return self.random.randrange(100) < percent

    def next(self, session):
        mix, m, r = self.mix, session.model, self.random
        gesture = r.choices(["click", "drag", "press", "release", "move"],
                            [mix.click, mix.drag, mix.press, mix.release, mix.move])[0]
        by = self.pointer(session)
        if by is None:  # every button held, or both fingers down
            held = sorted(m.held, key=str)
            return [Action("release", self.name(r.choice(held)), self.point(session))]
        if gesture == "click":
            at = self.point(session)
            kind = "double" if self.chance(mix.doubled) else "click"
            return [Action(kind, by, at) for _ in range(2 + r.randrange(4) if self.chance(20)
                                                           else 1)]
        if gesture == "drag":
            start = self.inside(session, self.dragged(session)) if self.chance(85) \
                else self.point(session)
            actions = [Action("press", by, start)]
            actions += [Action("move", by, self.point(session)) for _ in range(r.randrange(3))]
            end = self.inside(session, "LB4") if self.chance(60) else self.point(session)
            return actions + [Action("move", by, end), Action("release", by, end)]
        if gesture == "press":
            return [Action("press", by, self.point(session))]
        if gesture == "release" and m.held:
            return [Action("release", self.name(r.choice(sorted(m.held, key=str))),
                           self.point(session))]
        if gesture == "release":
            return [Action("release", by, self.point(session))] if by in BUTTONS else []
        if session.kind == "touch":  # a finger moves only while it is down
            held = sorted(m.held)
            return [Action("move", self.name(r.choice(held)), self.point(session))] if held else []
        return [Action("move", by, self.point(session))]

    @staticmethod
    def name(pointer):
        return pointer if pointer in BUTTONS else f"finger {pointer}"

    def pointer(self, session):
        """A button not held, the left one mostly; or a finger not down, the second one now
        and then while the first is."""
        m = session.model
        if session.kind == "mouse":
            free = [b for b in BUTTONS if b not in m.held]
            if not free:
                return None
            return "left" if "left" in free and self.chance(60) else self.random.choice(free)
        if 1 not in m.held and 2 not in m.held:
            return "finger 1"
        if len(m.held) == 2 or not self.chance(self.mix.second_finger):
            return None
        return "finger 2" if 1 in m.held else "finger 1"

    def inside(self, session, name):
        """A point of the control, a fifth of the time just in or out of an edge."""
        r, e = self.random, EDGE + 0.5
        left, top, right, bottom = session.boxes[name]
        x, y = r.uniform(left + e, right - e), r.uniform(top + e, bottom - e)
        if self.chance(20):
            if self.chance(50):
                x = r.choice([left - e, left + e, right - e, right + e])
            else:
                y = r.choice([top - e, top + e, bottom - e, bottom + e])
        width, height = session.size
        return (min(max(x, 0.5), width - 0.5), min(max(y, 0.5), height - 0.5))

    def aimed(self, session):
        """Mostly what the board invites: Start while it waits, pictures and tiles while it
        asks."""
        m, r = session.model, self.random
        weights = [1, 1, 3, 5, 1, 1] if m.asking else [6, 1, 2, 1, 1, 1]
        kind = r.choices(range(6), weights)[0]
        if kind == 0:
            return "LB2"
        if kind == 1:
            return "LB4"
        if kind == 2:
            return r.choice(TILES)
        if kind == 3:
            shown = [p for i, p in enumerate(PICTURES) if m.shown[i]]
            return r.choice(shown or PICTURES)
        if kind == 4:
            return "Label1"
        return r.choice(["LB1", "LB3", "LB6", "Label3", "Image1", "Frame1", "Frame2"])

    def dragged(self, session):
        """While asking, half the drags take the tile of the right answer."""
        if session.model.asking and self.chance(50):
            return TILES[session.model.asked % 10]
        return self.random.choice(TILES)

    def loose(self, session):
        """Anywhere on the page, or between controls."""
        width, height = session.size
        between = self.chance(40)
        while True:
            at = (self.random.uniform(0.5, width - 0.5), self.random.uniform(0.5, height - 0.5))
            near_edge = any(
                (abs(at[0] - a) < EDGE or abs(at[0] - c) < EDGE) and b - EDGE < at[1] < d + EDGE
                or (abs(at[1] - b) < EDGE or abs(at[1] - d) < EDGE) and a - EDGE < at[0] < c + EDGE
                for a, b, c, d in session.boxes.values())
            if not near_edge and not (between and session.under(at)):
                return at

    def point(self, session):
        """Anywhere but "Exit", which would end the page."""
        while True:
            at = self.inside(session, self.aimed(session)) if self.chance(self.mix.aimed) \
                else self.loose(session)
            if not session.contains("Label2", at):
                return at
