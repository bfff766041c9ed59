#!/usr/bin/env python3
"""Builds levels from their descriptions in this folder (see levelkit.py and docs/levels.md), from the repository
root:

    python3 tools/levels/build.py            every level
    python3 tools/levels/build.py 1-2 1-3    the levels named
    python3 tools/levels/build.py --no-pages 1-2   the same without drawing the journal pages again (faster)

Quillet must be built first (build/quillet, or the path in QUILLET): the dialog files are its output. The thumbnails
of the level select are pictures the game itself renders; tools/levels/thumbnails.sh makes them.
"""
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import levelkit  # noqa: E402


def descriptions():
    return sorted(f[:-3] for f in os.listdir(HERE) if levelkit.re.match(r"^\d-\d\.py$", f))


def main(argv):
    pages = "--no-pages" not in argv
    codes = [a for a in argv if not a.startswith("--")] or descriptions()
    for code in codes:
        path = os.path.join(HERE, code + ".py")
        if not os.path.isfile(path):
            sys.exit("there is no description %s" % path)
        try:
            runpy.run_path(path)["make"]().build(pages=pages)
        except levelkit.LevelError as e:
            sys.exit(str(e))
        print("built", code)


if __name__ == "__main__":
    main(sys.argv[1:])
