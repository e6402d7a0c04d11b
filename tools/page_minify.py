#!/usr/bin/python3
"""The page as a first visit fetches it: its inline scripts minified by terser, its style sheet
and its markup without their comments and the indentation between lines.

Usage:
  page_minify.py PAGE TERSER   rewrites PAGE (an HTML file) in place; TERSER, terser's command
"""

import os
import re
import subprocess
import sys

BLOCK = re.compile(r"(<script>)(.*?)(</script>)|(<style>)(.*?)(</style>)", re.S)


def script(code, terser):
    environment = dict(os.environ, NODE_PATH="/usr/share/nodejs")
    return subprocess.run([terser, "--compress", "--mangle"], input=code, text=True,
                          capture_output=True, check=True, env=environment).stdout.strip()


def style(sheet):
    """Comments out, and each line break with the spaces around it one space: a line break is
    never inside a CSS string."""
    return re.sub(r"\s*\n\s*", " ", re.sub(r"/\*.*?\*/", "", sheet, flags=re.S)).strip()


def markup(text):
    return re.sub(r"\n\s*", "\n", re.sub(r"<!--.*?-->\n?", "", text, flags=re.S))


def minified(page, terser):
    out, at = [], 0
    for block in BLOCK.finditer(page):
        out.append(markup(page[at:block.start()]))
        if block.group(1):
            out.append(block.group(1) + script(block.group(2), terser) + block.group(3))
        else:
            out.append(block.group(4) + style(block.group(5)) + block.group(6))
        at = block.end()
    out.append(markup(page[at:]))
    return "".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    page, terser = sys.argv[1:]
    with open(page, encoding="utf-8") as file:
        text = file.read()
    with open(page, "w", encoding="utf-8") as file:
        file.write(minified(text, terser))


if __name__ == "__main__":
    main()
