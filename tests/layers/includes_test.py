#!/usr/bin/env python3
"""Each layer includes only what lies below it: the rules see nothing of the forms layer, and
no folder of the forms layer sees a toolkit or a folder above it. Run from the project's root,
or given it as the first argument."""

import pathlib
import re
import sys

# A folder (or one header) and the project folders its files may include, besides their own.
RULES = [
    ("game", []),
    ("form/description", ["game"]),
    ("form/geometry", ["form/description", "game"]),
    ("form/driver", ["form/port.h", "form/geometry", "form/description", "game"]),
    ("form/port.h", ["form/driver", "form/geometry", "form/description", "game"]),
    ("form/game.h", ["form/port.h", "form/driver", "form/geometry", "form/description", "game"]),
]
# Nothing below the runtimes includes a toolkit's header.
TOOLKITS = re.compile(r"#include\s*<(Q\w*|emscripten)[/.>]")
PROJECT = re.compile(r'#include\s*"([^"]+)"')


def refusals(root, place, allowed):
    base = root / place
    files = [base] if base.is_file() else sorted(base.rglob("*.[ch]*"))
    if not files:
        yield f"{place}: no such file or folder"
    for path in files:
        text = path.read_text(encoding="utf-8")
        for line_number, line in enumerate(text.splitlines(), 1):
            where = f"{path.relative_to(root)}:{line_number}"
            if TOOLKITS.search(line):
                yield f"{where}: a toolkit's header: {line.strip()}"
            match = PROJECT.search(line)
            if not match or "/" not in match.group(1):
                continue  # a header of its own folder
            included = match.group(1)
            if not any(included == rule or included.startswith(rule + "/")
                       for rule in [place] + allowed):
                yield f"{where}: {place} may not include {included}"


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    found = [line for place, allowed in RULES for line in refusals(root, place, allowed)]
    for line in found:
        print(line)
    print(f"{len(found)} include(s) out of their layer" if found else "every layer in its place")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
