#!/usr/bin/env python3
"""1-3 THE GARDEN: Dilate, the power to grow, both ways. A walled garden floats in the night. Its gate is stopped by
a swollen boulder that holds the power: taking it shrinks the boulder to a pebble and opens the way. Beyond, the
garden's upper terrace stands too high to jump; a small sprout at its foot, given the power, grows into a step
half as high, and two jumps reach the terrace and the exit.

    start lawn (z 8..1) -> the gate between two hedges (z 1..-1, the Boulder) -> inner lawn (z -1..-9, checkpoint,
    the Sprout at the terrace's foot) -> the terrace, 2 up (z -9..-16: journal page, exit)

The boulder is in reach from the checkpoint, so a fall off the island never leaves the player without a power.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import DILATE, Level  # noqa: E402

TERRACE = 1.9
# Grown, the sprout's top is about 1 above the lawn (a jump), and about 1 below the terrace (another); its centre is at the
# lawn's top, so it grows out of the ground and stands clear of the terrace wall by a hand's breadth.
SPROUT_GROWN = 2.0
SPROUT_SMALL = 0.7
SPROUT_Z = -9 + SPROUT_GROWN / 2.0 + 0.05


def make():
    level = Level("1-3")
    level.player((0, 1.0, 6))
    level.companion((0.8, 1.8, 6.5))
    level.guide((-1.6, 2.0, 4.5))

    level.floor("Lawn", -4, 4, -1, 8, texture="TEX_MOSS")
    level.floor("InnerLawn", -4, 4, -9, -1, texture="TEX_MOSS")
    level.floor("Terrace", -4, 4, -16, -9, top=TERRACE, depth=3.0)
    # The gate: a gap of 3.2 between two hedges that reach the island's edges, too high to jump.
    level.block("HedgeLeft", (-2.85, 1.1, 0), (2.5, 2.2, 1.2), "TEX_MOSS")
    level.block("HedgeRight", (2.85, 1.1, 0), (2.5, 2.2, 1.2), "TEX_MOSS")
    for i, (x, z) in enumerate(((-3.4, 1.6), (3.4, 1.6))):
        level.block("GatePost%d" % i, (x, 1.4, z), (0.4, 2.8, 0.4), "TEX_STONE")
    # Flower beds and a bench: low stones, only there to make a garden of the lawn.
    level.block("BedLeft", (-3.0, 0.15, 5.0), (1.4, 0.3, 3.0), "TEX_PLANKS")
    level.block("BedRight", (3.0, 0.15, 4.0), (1.4, 0.3, 2.4), "TEX_PLANKS")
    level.block("BedInner", (-3.0, 0.15, -5.0), (1.4, 0.3, 4.0), "TEX_PLANKS")
    for i, (x, y, z) in enumerate(((-3.5, 0.4, 7.5), (3.5, 0.4, 7.5), (3.5, 0.4, -3.0), (-3.5, 2.4, -15.5),
                                   (3.5, 2.4, -15.5))):
        level.block("Lantern%d" % i, (x, y, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    # Swollen with the power, the boulder fills the gate and stands higher than a jump; without it, it is a pebble
    # in the middle of the gate that the player walks round.
    level.interactable("Boulder", (0, 0.3, 0), 3.2, abilities=DILATE, min_scale=0.6, max_scale=3.2)
    level.interactable("Sprout", (0, 0, SPROUT_Z), SPROUT_SMALL, min_scale=SPROUT_SMALL, max_scale=SPROUT_GROWN)

    level.pit("Dark", -14, 14, -22, 14, bottom=-5)
    level.checkpoint("InTheGarden", (0, 0, -2.2), size=(4.0, 2.0, 1.0))
    level.journal_page("Garden", (0, TERRACE, -11.5))
    level.exit("Exit", (0, TERRACE, -14), "1-4")

    level.ambient(0.12, 0.12, 0.16)
    level.sun((-0.3, -1, -0.5), colour=(0.55, 0.6, 0.85), diffuse=0.5)
    level.lamp((0, 2.5, 5.5), (1.0, 0.8, 0.55))
    level.lamp((0, 3.0, 0.5), (0.8, 0.9, 1.0), 1.3)
    level.lamp((0, 2.5, -5), (0.9, 0.8, 0.6))
    level.lamp((0, 4.5, -13), (1.0, 0.85, 0.4), 1.4)

    # A group of two lines shows both at once, for the time the second gives; keep each under 70 characters.
    level.dialog("""
comment: 1-3: the guide teaches Dilate: shrink the boulder in the gate, grow the sprout into a step.
Mary: A garden, asleep like everything else. And its gate is stopped. time: 4
<end>

Mary: The boulder in the gate swelled with the power to grow.
Mary: Take the power from it, and see what is left of it. time: 6
<end>

Mary: The terrace is too high to jump. But you hold the power
Mary: to grow, and a sprout waits at the terrace's foot. time: 6

Mary: Give it the power from where you stand: it grows wide.
Mary: Then jump onto it, and from it onto the terrace. time: 6
<end>

Mary: What is given can be taken back: a stone you grow, you can
Mary: shrink again, and use its power elsewhere. Now, to the glow. time: 6
<end>
""")
    level.waypoint("Start", (0, 1.0, 6), ai="Start", camera="ShowTheWay")
    level.waypoint("AtTheGate", (0, 1.0, 3.2), distance=1.8, ai="AtTheGate")
    level.waypoint("AtTheTerrace", (0, 1.0, -3.5), distance=1.6, ai="AtTheTerrace")
    level.waypoint("OnTheTerrace", (0, TERRACE + 1.0, -10.0), distance=1.6, ai="OnTheTerrace")
    level.ai_script("Start", """
Idle: 0.5
Dialog: Dialog1-31_1
MoveTime: AI | -1.2, 1.8, 4 | 4
Idle: 2
""")
    level.ai_script("AtTheGate", """
MoveTime: AI | 1.2, 3.6, 1.5 | 1.5
Dialog: Dialog1-32_1
Idle: 7
""")
    level.ai_script("AtTheTerrace", """
MoveTime: AI | -1.8, 2.6, -7.5 | 1.5
Dialog: Dialog1-33_1
Idle: 12
""")
    level.ai_script("OnTheTerrace", """
MoveTime: AI | 1.4, 3.4, -13.0 | 2
Dialog: Dialog1-35_1
Idle: 6
""")
    # Over the hedges to the gate and the terrace, then up to the exit's glow, and back.
    level.camera_script("ShowTheWay", """
Delay: 0.5
MoveLookPosition: 0, 0.5, 0 | 0, 2, -14 | 0, 4, 10 | 4, 7, -4 | 4.5
Idle: 1
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 0.8, -4 | 0, 0.8, -4 | 8, 7, 7 | 8, 7, 7 | 30
""")

    level.journal(
        ("The garden",
         "Someone kept a garden here once: beds of earth, hedges cut square, a terrace to sit on in the evening. "
         "Now it floats in the dark with its gate stopped by a boulder.",
         "The boulder was only a pebble that had taken too much of the power to grow. I took it back, and the "
         "pebble rolled over in the grass like something waking."),
        ("Growing and shrinking",
         "What the power touches grows about its middle, every side alike, and shrinks again when the power "
         "leaves it.",
         "A sprout at the foot of the terrace became a step when I gave it the power. Mary says I could grow "
         "anything. I would rather learn what to grow first."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
