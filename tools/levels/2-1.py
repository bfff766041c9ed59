#!/usr/bin/env python3
"""2-1 NIGHTFALL: two gifts, three stones, one hand. Night has come. A solid stone fills the narrow path; a small
stone beside the start holds Ethereal. Past the wall a grown boulder holds Dilate, and the way up to the exit is a
stair with one step missing: a seed of a block that Dilate grows into the step. Zyla holds one gift at a time, so
she must give Ethereal to the wall before she can carry Dilate from the boulder to the seed.

    start (z 8..1, the Wisp) -> narrow path (z 1..-6, 3 wide, the Veil filling it) -> the yard (z -6..-14,
    checkpoint, the Boulder) -> a stone (top 0.8), the Seed grown to a step (top 1.6), the high ledge (top 2.4,
    z -13..-19.5) with the exit
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import DILATE, ETHEREAL, NONE, Level  # noqa: E402


def make():
    level = Level("2-1")
    level.player((0, 1.0, 5.5))
    level.companion((0.8, 1.8, 6.0))
    level.guide((-1.6, 2.0, 4.0))

    level.floor("Start", -3, 3, 1, 8, texture="TEX_MOSS")
    level.floor("NarrowPath", -1.5, 1.5, -6, 1)
    level.floor("Yard", -3.5, 3.5, -14, -6, texture="TEX_MOSS")
    level.floor("HighLedge", -2.5, 2.5, -19.5, -13.0, top=2.4, depth=3.4)
    level.pit("Below", -16, 16, -26, 14, bottom=-5)

    # The wall is a cube exactly as wide as the path, so that no edge is left to squeeze past; a cube, too, so
    # that Dilate given to it (which makes any interactable a cube) changes nothing.
    level.interactable("Veil", (0, 1.5, -2.5), 3.0, abilities=NONE)
    level.interactable("Wisp", (2.0, 0.9, 3.0), 0.7, abilities=ETHEREAL)
    level.block("WispStand", (2.0, 0.25, 3.0), (0.5, 0.5, 0.5), "TEX_RUNE")
    level.interactable("Boulder", (-2.2, 1.05, -9), 2.0, abilities=DILATE, min_scale=0.6, max_scale=2.0)
    # The stair: a fixed stone, the seed that grows into the missing step, the ledge; 0.8 from one to the next
    # once the seed has grown, and 1.3 from the seed to the ledge while it is small.
    level.block("Stair", (0, 0.4, -10.4), (1.6, 0.8, 1.6), "TEX_STONE")
    level.interactable("Seed", (0, 0.8, -12.1), 0.6, abilities=NONE, min_scale=0.6, max_scale=1.6)

    level.checkpoint("PastTheVeil", (0, 0, -6.8), size=(7.0, 2.0, 1.0))
    level.journal_page("Night", (0, 2.4, -15.6))
    level.exit("Exit", (0, 2.4, -17.6), "2-2")

    level.ambient(0.07, 0.07, 0.12)
    level.sun((-0.3, -1, -0.5), colour=(0.45, 0.5, 0.8), diffuse=0.4)
    level.lamp((0, 2.5, 5.0), (1.0, 0.8, 0.55))
    level.lamp((2.0, 2.0, 3.0), (0.7, 0.8, 1.0), 1.2)
    level.lamp((0, 3.5, -2.5), (0.8, 0.8, 1.0))
    level.lamp((-2.2, 3.5, -9), (1.0, 0.75, 0.5))
    level.lamp((0, 3.5, -12), (0.9, 0.85, 0.7))
    level.lamp((0, 4.5, -17.5), (1.0, 0.85, 0.4), 1.4)
    for i, (x, y, z) in enumerate(((-2.6, 0, 1.6), (2.6, 0, 1.6), (-3.1, 0, -13.4), (3.1, 0, -13.4),
                                   (-2.1, 2.4, -19.1), (2.1, 2.4, -19.1))):
        level.block("Lantern%d" % i, (x, y + 0.4, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    level.dialog("""
comment: 2-1: Ethereal for the wall first, then Dilate from the boulder to the seed; one gift at a time.
Zyla: It is night. And the path is shut.
Mary: That stone will not move. But the little one by you is a ghost of a stone: it holds Ethereal. time: 8

Mary: Take it, give it to the wall, and walk through. time: 4
<end>

Mary: See the boulder? It holds Dilate. And the stair to the ledge is missing a step.
Zyla: Only a seed where the step should be. time: 7

Mary: You hold one gift at a time, and you have given yours away. Take Dilate and make the seed grow. time: 7
<end>

Mary: Up the stone, up the step, up to the ledge. time: 4
<end>

Mary: The lanterns ahead are dark. Someone will have to carry the light. time: 5
<end>
""")
    level.waypoint("Nightfall", (0, 1.0, 5.0), ai="Nightfall", camera="ShowTheWall")
    level.waypoint("InTheYard", (0, 1.0, -7.6), distance=1.2, ai="InTheYard", camera="ShowTheStair")
    level.waypoint("AtTheStair", (0, 1.0, -9.6), distance=1.2, ai="AtTheStair")
    level.waypoint("OnTheLedge", (0, 3.4, -15.0), distance=1.5, ai="OnTheLedge")
    level.ai_script("Nightfall", """
Idle: 0.5
Dialog: Dialog2-11_1
MoveTime: AI | 1.2, 1.8, 2.4 | 4
Idle: 8
""")
    level.ai_script("InTheYard", """
MoveTime: AI | -1.0, 2.6, -10 | 2
Dialog: Dialog2-13_1
Idle: 14
""")
    level.ai_script("AtTheStair", """
MoveTime: AI | 1.4, 3.2, -12.5 | 1.5
Dialog: Dialog2-15_1
Idle: 3
""")
    level.ai_script("OnTheLedge", """
MoveTime: AI | 1.2, 4.0, -18 | 2
Dialog: Dialog2-16_1
Idle: 4
""")
    level.camera_script("ShowTheWall", """
Delay: 0.5
MoveLookPosition: 2, 0.9, 3 | 0, 1.5, -2.5 | 4, 3, 7 | 3, 4, 4 | 4
Idle: 1
""")
    level.camera_script("ShowTheStair", """
MoveLookPosition: -2.2, 1, -9 | 0, 1.5, -13 | 3, 3.5, -6 | 4, 4.5, -8 | 3.5
Idle: 1
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 0.5, -6 | 0, 0.5, -6 | 8, 8, 6 | 8, 8, 6 | 30
""")

    level.journal(
        ("Nightfall",
         "The dark of the first days was only the dark before the world remembered itself. This is night, with "
         "stars in it, and a wall of stone across the only path.",
         "A stone can hold Ethereal and stand there like a ghost. Give it to a wall and the wall forgets it is "
         "solid."),
        ("One hand",
         "I can only hold one gift at a time, and a gift I hold I can only give. So the order matters: first the "
         "wall, then the boulder, then the seed that became a step.",
         "Mary says the lanterns ahead wait for a light. I wonder who lit them the first time."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
