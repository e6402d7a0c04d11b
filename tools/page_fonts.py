#!/usr/bin/python3
"""The page's fonts: each face cut down to what the game can show, as woff2.

Usage:
  page_fonts.py --source-root DIR --out FOLDER FONT.ttf...   writes FOLDER/NAME.woff2 for each
  page_fonts.py --source-root DIR --texts                    prints every text, one a line

The texts are read from the code itself: every string literal of the catalogue
(game/messages.h) and of the layout (form/description/layout.cpp), where the captions are; then what the
rules write: the numbers, with their sign, and the Thai digits. Each face keeps, beside these,
the letters FreeType's auto-hinter measures each script's heights and stems on (its "blue
zone" and standard letters, Latin and Thai): without them the hinter would place the game's
own letters differently, and the texts would not come out exactly as from the whole face.

Of the texts, a face keeps only what it draws: the page draws each run of Thai script (its
spaces, digits and dots included) in a face with Thai letters and every other run in the face
itself (web/text_measure.cpp), so a face with Thai letters keeps no other letters of the texts,
and the others no Thai. The browser hints the faces itself, as FreeType's auto-hinter does,
from those reference letters: the faces' own hinting instructions are left out, and of their
names those a font needs (family, style, version, copyright; the licences are served beside
them); of their layout features those a browser applies by itself (no alternates asked for).
"""

import argparse
import ast
import os
import re
import sys

SOURCES = ("game/messages.h", "form/description/layout.cpp")
# What the rules write beside the catalogue: numbers, negative ones too (hyphen-minus, and the
# minus sign), the "?" of the answer box, and the same numbers in Thai digits.
WRITTEN = ("0123456789", "-\u2212", "?", "".join(chr(0x0E50 + i) for i in range(10)))
# Kept in every face whether a text uses them or not: the space and the no-break space, and
# the auto-hinter's reference letters (FreeType's src/autofit/afblue.dat).
KEPT = (" \u00A0" "THEZOCQS" "HEZLOCUS" "fijkdbh" "xzroesc" "pqgjy" "oO0"
        "\u0E1A\u0E40\u0E41\u0E2D\u0E01\u0E32"  # Thai tops: บ เ แ อ ก า
        "\u0E1A\u0E1B\u0E29\u0E2F\u0E22\u0E2E"  # bottoms: บ ป ษ ฯ ย ฮ
        "\u0E1B\u0E1D\u0E1F\u0E42\u0E43\u0E44"  # ascenders: ป ฝ ฟ โ ใ ไ
        "\u0E0E\u0E0F\u0E24\u0E26\u0E0D\u0E10"  # descenders: ฎ ฏ ฤ ฦ ญ ฐ
        "\u0E50\u0E51\u0E53\u0E45"  # digits' tops, and the standard letter: ๐ ๑ ๓ ๅ
        # The phinthu and the nikhahit (sara am, "ำ", is drawn with it): without them the
        # Thai faces draw the texts otherwise, as the test of the cut faces finds.
        "\u0E3A\u0E4D")

LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"')


def texts(source_root):
    """Every text the game can show, in the order found."""
    found = []
    for source in SOURCES:
        with open(os.path.join(source_root, source), encoding="utf-8") as file:
            # Neither comments nor the preprocessor's lines hold texts.
            code = re.sub(r"//[^\n]*|^\s*#[^\n]*", "", file.read(), flags=re.M)
        for literal in LITERAL.findall(code):
            text = ast.literal_eval(literal)
            if text and text not in found:
                found.append(text)
    return found + list(WRITTEN)


def thai(point):
    return 0x0E00 <= point <= 0x0E7F


def letter(point):
    """A letter of a script other than Thai: what begins a run of its own (as scriptAt in
    web/text_measure.cpp has it), beside digits, signs, spaces and punctuation."""
    neutral = (point < 0x80 and not chr(point).isalpha()) or 0x2000 <= point <= 0x206F
    return not thai(point) and not neutral


def characters(source_root):
    return sorted({ord(c) for text in texts(source_root) for c in text})


def subset(font, points, out):
    from fontTools import subset as fontsubset
    options = fontsubset.Options()
    options.flavor = "woff2"
    options.notdef_outline = True
    options.hinting = False
    # FontForge's timestamps, which the subsetter drops anyway, saying so once for each face.
    options.drop_tables += ["FFTM"]
    face = fontsubset.load_font(font, options)
    drawn = thai if ord("\u0E01") in face.getBestCmap() else letter  # a face with Thai's ก
    subsetter = fontsubset.Subsetter(options)
    subsetter.populate(unicodes={ord(c) for c in KEPT} | {
        point for point in points if drawn(point) or not (thai(point) or letter(point))})
    subsetter.subset(face)
    fontsubset.save_font(face, out, options)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-root", required=True)
    parser.add_argument("--out")
    parser.add_argument("--texts", action="store_true")
    parser.add_argument("fonts", nargs="*")
    arguments = parser.parse_args()
    if arguments.texts:
        sys.stdout.write("".join(text + "\n" for text in texts(arguments.source_root)))
        return
    points = characters(arguments.source_root)
    os.makedirs(arguments.out, exist_ok=True)
    for font in arguments.fonts:
        name = os.path.splitext(os.path.basename(font))[0] + ".woff2"
        subset(font, points, os.path.join(arguments.out, name))


if __name__ == "__main__":
    main()
