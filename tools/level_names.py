"""The game's levels as world/LevelNames.h lists them (kLevelTitles): their titles in the order they are played.
The tools size everything that goes with the levels (the level select's path and placeholders, the title cards, the
level kit's manifest) by this list, so the game's header is the one place that says how many levels there are.
Imported by the generators; not a program of its own."""
import os
import re
import sys

HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "world", "LevelNames.h")


def level_titles():
    """The titles ("1-1 AWAKENING", ...), by level index."""
    with open(HEADER, encoding="utf-8") as f:
        block = re.search(r"kLevelTitles\[\]\s*=\s*\{(.*?)\};", f.read(), re.S)
    titles = re.findall(r'"([^"]*)"', block.group(1)) if block else []
    if not titles or not all(re.fullmatch(r"\d-\d [^ ].*", t) for t in titles):
        sys.exit("world/LevelNames.h: kLevelTitles should list the level titles, each a code and words")
    return titles


def chapters(titles):
    """(first index, index after the last) of each chapter's levels, the chapter being the code's first digit."""
    spans = []
    for i, title in enumerate(titles):
        if i == 0 or title[0] != titles[i - 1][0]:
            spans.append([i, i + 1])
        else:
            spans[-1][1] = i + 1
    return [tuple(span) for span in spans]
