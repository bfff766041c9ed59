#!/usr/bin/env python3
"""1-2 FIRST STEPS: take an ability and give it. The path of stones breaks off twice; in each gap floats a small
stone that grows into a bridge once it is given the power to grow. The first power sits in a stone by the first
gap (the left button takes it, and gives it again); the second stone holds two powers and shows the wrong one
first (the right button turns it to the other). The guide explains each button as the player meets it.

    start (z 7..0, the Lodestone by the edge) -> gap 1 (z 0..-3, Seed1) -> middle stones (z -3..-9, checkpoint,
    the Twinstone) -> gap 2 (z -9..-12, Seed2) -> last stones (z -12..-18: journal page, exit)

Each platform stands a little lower than the one before and each grown seed between them, so every step on the
way is a step down. Falling into a gap brings the player back at the last rune stone, with the level as it began:
past the checkpoint the Twinstone holds the power to grow again, so no fall leaves her without one.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import DILATE, ETHEREAL, Level  # noqa: E402

# A seed grows to fill its gap of 3 with a little room on either side, so it never pushes against the player.
SEED_GROWN = 2.9
SEED_SMALL = 0.6


def seed(level, name, z, platform_top):
    """A small stone floating in a gap whose grown top stands 0.1 below the platform before it."""
    top = platform_top - 0.1
    return level.interactable(name, (0, top - SEED_GROWN / 2.0, z), SEED_SMALL, min_scale=SEED_SMALL,
                              max_scale=SEED_GROWN)


def make():
    level = Level("1-2")
    level.player((0, 1.0, 5))
    level.companion((0.8, 1.8, 5.5))
    level.guide((-1.6, 2.0, 3.5))

    level.floor("StartStones", -2.5, 2.5, 0, 7, texture="TEX_MOSS")
    level.floor("MiddleStones", -2.0, 2.0, -9, -3, top=-0.3, depth=1.3)
    level.floor("LastStones", -2.5, 2.5, -18, -12, top=-0.6, depth=1.6, texture="TEX_MOSS")
    for i, (x, y, z) in enumerate(((-2.1, 0.4, 3.0), (-1.7, 0.1, -6.5), (2.1, -0.2, -14.5), (-2.1, -0.2, -16.8))):
        level.block("Lantern%d" % i, (x, y, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    # The first power: one stone, one power, so that the left button is all there is to learn at first. Its size
    # is its full size, so taking the power only stops its pulse.
    level.interactable("Lodestone", (1.6, 0.45, 0.9), 0.9, abilities=DILATE)
    seed(level, "Seed1", -1.5, 0.0)
    # The second holds two, and the one it shows first (the higher bit) is not the one the gap needs.
    level.interactable("Twinstone", (1.3, -0.3 + 0.45, -7.3), 0.9, abilities=DILATE | ETHEREAL)
    seed(level, "Seed2", -10.5, -0.3)

    level.pit("Dark", -12, 12, -24, 12, bottom=-6)
    level.checkpoint("OverTheFirstGap", (0, -0.3, -3.9))
    level.journal_page("Steps", (0, -0.6, -13.3))
    level.exit("Exit", (0, -0.6, -16), "1-3")

    level.ambient(0.1, 0.1, 0.14)
    level.sun((-0.3, -1, -0.4), colour=(0.55, 0.6, 0.8), diffuse=0.45)
    level.lamp((0, 2.5, 4.5), (1.0, 0.8, 0.55))
    level.lamp((1.6, 2.0, 0.9), (0.8, 0.9, 1.0), 1.2)
    level.lamp((0, 2.2, -5.5), (0.9, 0.75, 0.55))
    level.lamp((1.3, 1.8, -7.3), (0.8, 0.9, 1.0), 1.2)
    level.lamp((0, 2.5, -15.5), (1.0, 0.85, 0.4), 1.4)

    # A group of two lines shows both at once, for the time the second gives; keep each under 70 characters.
    level.dialog("""
comment: 1-2: the guide teaches Zyla to take a power from a stone and give it to another.
Mary: The path breaks off here. But the world left its powers
Mary: sleeping in the stones. Come to the edge, I will show you. time: 6

Zyla: Powers? In stones? time: 3
<end>

Mary: That stone by the edge holds the power to grow.
Mary: Put the crosshair on it and press the left button to take it. time: 7
<end>

Mary: See the little stone in the gap? Aim at it and press the
Mary: left button again: you give it the power you hold. time: 7
<end>

Mary: This stone holds two powers. Its face shows the one you
Mary: would take; the right button turns it to the other. time: 7

Mary: Take the power to grow, and give it to the stone in the next gap. time: 5
<end>

Mary: You carry a power and hand it on: that is all the world
Mary: needs of you. The glow ahead is the way on. time: 6
<end>
""")
    level.waypoint("Start", (0, 1.0, 5), ai="Start", camera="ShowTheWay")
    level.waypoint("AtTheLodestone", (0.6, 1.0, 1.6), distance=1.6, ai="AtTheLodestone")
    level.waypoint("AtTheGap", (0, 1.0, 0.5), distance=1.0, ai="AtTheGap")
    level.waypoint("AtTheTwinstone", (0.3, 0.7, -6.2), distance=1.8, ai="AtTheTwinstone")
    level.waypoint("NearTheEnd", (0, 0.4, -12.6), distance=1.5, ai="NearTheEnd")
    level.ai_script("Start", """
Idle: 0.5
Dialog: Dialog1-21_1
MoveTime: AI | -1.2, 1.8, 2.5 | 4
Idle: 5
""")
    level.ai_script("AtTheLodestone", """
MoveTime: AI | 2.4, 1.8, 1.4 | 1.5
Dialog: Dialog1-23_1
Idle: 7
""")
    level.ai_script("AtTheGap", """
MoveTime: AI | -1.4, 1.2, -1.5 | 1.5
Dialog: Dialog1-24_1
Idle: 7
""")
    level.ai_script("AtTheTwinstone", """
MoveTime: AI | 2.2, 1.5, -7.0 | 1.5
Dialog: Dialog1-25_1
Idle: 12
""")
    level.ai_script("NearTheEnd", """
MoveTime: AI | 1.4, 1.4, -15.0 | 2
Dialog: Dialog1-27_1
Idle: 6
""")
    # Down over both gaps and their stones to the exit's glow, and back along the path.
    level.camera_script("ShowTheWay", """
Delay: 0.5
MoveLookPosition: 0, -0.5, -1.5 | 0, -0.5, -16 | 3, 3.5, 6 | 4, 4, -7 | 4.5
Idle: 1
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, -0.8, -6 | 0, -0.8, -6 | 7, 5, 6 | 7, 5, 6 | 30
""")

    level.journal(
        ("First steps",
         "The path of stones broke off into the dark, and Mary only laughed. The stones themselves would carry me, "
         "she said, if I carried something for them.",
         "A pulse in a grey stone: the power to grow. I took it in my hand like warm breath, and a pebble in the "
         "gap swelled into a bridge under my feet."),
        ("What a stone holds",
         "Some stones hold more than one power. Their faces show the one I would take; the right button turns "
         "them to the next.",
         "What I carry I can give away, and take back again. Mary says the world does not mind where its powers "
         "are, as long as someone moves them."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
