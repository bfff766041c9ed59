#!/usr/bin/env python3
"""1-4 STILL WATERS: Ethereal, the power that makes a thing passable. A causeway runs across a still, dark lake to
an island; two walls stand across it, too high to climb and too wide to go round over the water. A stone on the
shore holds the power: given to the first wall, it turns the wall half there, and the player walks through. The
second wall needs the same power, and there is only one: from beyond the first wall the player takes it back
(the wall is whole again behind her) and gives it to the second.

    shore (z 9..2, the Mist stone, checkpoint) -> causeway (z 2..-14): Veil1 at z -2, Veil2 at z -9 ->
    island (z -14..-21: journal page, exit)

The checkpoint stands before the first wall, with the Mist stone beside it: a fall into the lake anywhere brings
the player back where the one power is within reach again.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import ETHEREAL, Level  # noqa: E402

WATER = -1.2
# A wall reaches into the water and 3 above the causeway, and 1.75 past its edges on either side.
WALL_SIZE = (6.0, 4.2, 0.6)


def wall(level, name, z):
    # Never given the power to grow (the level holds none), so the wall keeps its shape: its scale limits are its
    # width, the size it has.
    return level.interactable(name, (0, 3.0 - WALL_SIZE[1] / 2.0, z), WALL_SIZE)


def make():
    level = Level("1-4")
    level.player((0, 1.0, 7))
    level.companion((0.8, 1.8, 7.5))
    level.guide((-1.6, 2.0, 5.5))

    level.floor("Shore", -3.5, 3.5, 2, 9, depth=2.0, texture="TEX_MOSS")
    level.floor("Causeway", -1.25, 1.25, -14, 2, depth=2.0)
    level.floor("Island", -3.5, 3.5, -21, -14, depth=2.0, texture="TEX_MOSS")
    # Posts standing in the water along the causeway: they mark the way and show how still the water is.
    for i, (x, z) in enumerate(((-2.2, -0.5), (2.2, -0.5), (-2.2, -5.5), (2.2, -5.5), (-2.2, -11.5),
                                (2.2, -11.5))):
        level.block("Post%d" % i, (x, WATER + 1.0, z), (0.3, 2.0, 0.3), "TEX_PLANKS")
    for i, (x, z) in enumerate(((-3.1, 8.5), (3.1, 8.5), (-3.1, -20.5), (3.1, -20.5))):
        level.block("Lantern%d" % i, (x, 0.4, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    level.interactable("Mist", (1.9, 0.45, 3.2), 0.9, abilities=ETHEREAL)
    wall(level, "Veil1", -2.0)
    wall(level, "Veil2", -9.0)

    level.pit("Lake", -16, 16, -28, 16, bottom=WATER)
    level.checkpoint("OnTheShore", (0, 0, 4.4), size=(4.0, 2.0, 1.0))
    level.journal_page("Water", (0, 0, -16.0))
    level.exit("Exit", (0, 0, -18.5), "1-5")

    level.ambient(0.1, 0.11, 0.15)
    level.sun((-0.2, -1, -0.6), colour=(0.5, 0.6, 0.85), diffuse=0.45)
    level.lamp((0, 2.5, 6.5), (1.0, 0.8, 0.55))
    level.lamp((1.9, 2.0, 3.2), (0.7, 0.9, 1.0), 1.2)
    level.lamp((0, 3.5, -5.5), (0.6, 0.8, 1.0))
    level.lamp((0, 3.0, -12.0), (0.6, 0.8, 1.0))
    level.lamp((0, 2.5, -18.5), (1.0, 0.85, 0.4), 1.4)

    # A group of two lines shows both at once, for the time the second gives; keep each under 70 characters.
    level.dialog("""
comment: 1-4: the guide teaches Ethereal: make a wall passable, walk through, and take the power on.
Mary: Still water, and a causeway over it. Do not fall in: nothing
Mary: in this lake ever comes up again. time: 5

Zyla: There are walls across it. time: 3
<end>

Mary: That stone holds another power: it makes a thing only half there.
Mary: Take it and give it to the wall, then walk through the wall. time: 7
<end>

Mary: Another wall, and you gave your power away. But what is given
Mary: can be taken back: turn round and take it from the wall behind you. time: 7
<end>

Mary: Half there, and then whole again. You learn quickly, Zyla.
Mary: The glow is on the island. time: 5
<end>
""")
    level.waypoint("Start", (0, 1.0, 7), ai="Start", camera="ShowTheWay")
    level.waypoint("AtTheMist", (0.8, 1.0, 3.8), distance=1.6, ai="AtTheMist")
    level.waypoint("BetweenTheWalls", (0, 1.0, -4.0), distance=1.2, ai="BetweenTheWalls")
    level.waypoint("OnTheIsland", (0, 1.0, -14.8), distance=1.5, ai="OnTheIsland")
    level.ai_script("Start", """
Idle: 0.5
Dialog: Dialog1-41_1
MoveTime: AI | -1.2, 1.8, 5 | 4
Idle: 5
""")
    level.ai_script("AtTheMist", """
MoveTime: AI | 2.6, 1.8, 2.6 | 1.5
Dialog: Dialog1-43_1
Idle: 7
""")
    level.ai_script("BetweenTheWalls", """
MoveTime: AI | -1.6, 1.6, -5.5 | 1.5
Dialog: Dialog1-44_1
Idle: 7
""")
    level.ai_script("OnTheIsland", """
MoveTime: AI | 1.6, 1.6, -18 | 2
Dialog: Dialog1-45_1
Idle: 5
""")
    # High along the causeway over both walls to the island's glow, and back.
    level.camera_script("ShowTheWay", """
Delay: 0.5
MoveLookPosition: 0, 0.5, 0 | 0, 0.5, -18.5 | 0, 4.5, 11 | 5, 7, -6 | 4.5
Idle: 1
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 0, -6 | 0, 0, -6 | 8, 6, 6 | 8, 6, 6 | 30
""")

    level.journal(
        ("Still waters",
         "A lake so still it looked like glass laid over the dark. A causeway ran across it, and two walls stood "
         "in the way, built by someone who did not want to be followed.",
         "The stone on the shore held a power that makes things only half there. I gave it to the wall and walked "
         "through it like walking through cold mist."),
        ("Taking it back",
         "There was one power and two walls. So I took it back from the first wall once I was through; it was "
         "whole again behind me, as if I had never passed.",
         "Mary says nothing that sinks in this lake comes up again. I did not look down to see if she was right."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
