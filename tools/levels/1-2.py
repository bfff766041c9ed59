#!/usr/bin/env python3
"""1-2: not made yet. A placeholder (a floor, the guide's word, the exit to 1-3) keeps the game playable to the
credits; replace this file with the level's description (see 1-1.py and docs/levels.md)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402


def make():
    return levelkit.placeholder("1-2", "1-3")


if __name__ == "__main__":
    levelkit.main(make)
