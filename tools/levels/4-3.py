#!/usr/bin/env python3
"""4-3: not made yet. A placeholder (a floor, the guide's word, the exit to END_OF_LEVEL) keeps the game playable to the
credits; replace this file with the level's description (see 1-1.py and docs/levels.md)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402


def make():
    return levelkit.placeholder("4-3", "END_OF_LEVEL")


if __name__ == "__main__":
    levelkit.main(make)
