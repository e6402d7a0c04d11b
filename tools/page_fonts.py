#!/usr/bin/python3
"""The page's fonts: each face cut down to what the game can show, as woff2.

Usage:
  page_fonts.py --source-root DIR --out FOLDER FONT.ttf...   writes FOLDER/NAME.woff2 for each
  page_fonts.py --source-root DIR --texts                    prints every text, one a line

The texts are read from the code itself: every string literal of the catalogue
(game/messages.h) and of the layout (form/layout.cpp), where the captions are; then what the
rules write: the numbers, with their sign, and the Thai digits. Each face keeps, beside these,
the whole Thai block and printable ASCII: the Thai face's shaping and the hinter's reference
letters (the Latin and Thai letters it measures each script's heights on) draw from them, so
that every text comes out exactly as from the whole face.
"""

import argparse
import ast
import os
import re
import sys

SOURCES = ("game/messages.h", "form/layout.cpp")
# What the rules write beside the catalogue: numbers, negative ones too (hyphen-minus, and the
# minus sign), the "?" of the answer box, and the same numbers in Thai digits.
WRITTEN = ("0123456789", "-\u2212", "?", "".join(chr(0x0E50 + i) for i in range(10)))
# Kept in every face whether a text uses them or not.
KEPT_RANGES = ((0x0020, 0x007E), (0x00A0, 0x00A0), (0x0E00, 0x0E7F))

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


def characters(source_root):
    points = {ord(c) for text in texts(source_root) for c in text}
    for first, last in KEPT_RANGES:
        points.update(range(first, last + 1))
    return sorted(points)


def subset(font, points, out):
    from fontTools import subset as fontsubset
    options = fontsubset.Options()
    options.flavor = "woff2"
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    face = fontsubset.load_font(font, options)
    subsetter = fontsubset.Subsetter(options)
    subsetter.populate(unicodes=points)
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
