#!/usr/bin/env python3
"""1-1 AWAKENING: walk, look, jump. Zyla wakes on a path of stones floating in the dark; the guide shows her the way
(a camera flight to the exit), tells her how to walk and look, to jump up a step and across a gap; a fall into the
dark brings her back to the rune stone past the step. A page of her journal floats before the exit.

    start (z 7..2) -> path (z 2..-6) -> step 0.7 up (z -6..-9, checkpoint) -> gap (z -9..-9.7) -> last stones, 0.3
    lower, with the journal page and the exit (z -9.7..-17)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import Level  # noqa: E402


def make():
    level = Level("1-1")
    level.player((0, 1.0, 5))
    level.companion((0.8, 1.8, 5.5))
    level.guide((-1.6, 2.0, 3.5))

    # The stones, each with its top given; the step stands 0.7 higher than the path, the last stones 0.4. A jump
    # carries the player about 1.5 forward and 1.5 up: the gap is short and lands lower, so that it is a jump a
    # first-time player makes.
    level.floor("StartStones", -2.5, 2.5, 2, 7, texture="TEX_MOSS")
    level.floor("Path", -1.25, 1.25, -6, 2)
    level.floor("Step", -1.5, 1.5, -9, -6, top=0.7, depth=1.7, texture="TEX_MOSS")
    level.floor("LastStones", -2.0, 2.0, -17, -9.7, top=0.4, depth=1.4, texture="TEX_MOSS")
    for i, (x, z) in enumerate(((-2.1, -1.0), (2.0, -3.5), (-2.6, -12.5), (2.5, -15.5))):
        level.block("Lantern%d" % i, (x, 0.4, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    level.pit("Dark", -12, 12, -22, 12, bottom=-5)
    level.checkpoint("PastTheStep", (0, 0.7, -8.2))
    level.journal_page("Memory", (0, 0.4, -11.8))
    level.exit("Exit", (0, 0.4, -15), "1-2")

    level.ambient(0.1, 0.1, 0.14)
    level.sun((-0.3, -1, -0.4), colour=(0.55, 0.6, 0.8), diffuse=0.45)
    level.lamp((0, 2.5, 4.5), (1.0, 0.8, 0.55))
    level.lamp((0, 2.5, -2.5), (0.9, 0.75, 0.55))
    level.lamp((0, 3.2, -8), (0.8, 0.85, 1.0))
    level.lamp((0, 3.0, -15), (1.0, 0.85, 0.4), 1.4)

    level.dialog("""
comment: 1-1: the guide wakes Zyla and teaches her to walk, look and jump.
Mary: Zyla... Zyla, wake up.
Zyla: Who is there? It is so dark. time: 7

Mary: Follow my light. Move the mouse to look around; W walks you forward. time: 6
<end>

Mary: Too high to walk up. Walk on and press SPACE to jump. time: 5
<end>

Mary: The stones end here. Keep walking, jump across, and mind the dark below. time: 5
<end>

Mary: See that glow? It is the way on. Step into it. time: 4
<end>
""")
    level.waypoint("Wake", (0, 1.0, 4.5), ai="Wake", camera="ShowTheWay")
    level.waypoint("AtTheStep", (0, 1.0, -4.5), distance=2.0, ai="AtTheStep")
    level.waypoint("AtTheGap", (0, 1.7, -8.0), distance=1.5, ai="AtTheGap")
    level.waypoint("NearTheEnd", (0, 1.4, -11.0), distance=1.5, ai="NearTheEnd")
    level.ai_script("Wake", """
Idle: 0.5
Dialog: Dialog1-11_1
MoveTime: AI | -1.2, 1.8, 1.5 | 4
Idle: 6
""")
    level.ai_script("AtTheStep", """
MoveTime: AI | 1.3, 1.8, -5.6 | 1.5
Dialog: Dialog1-13_1
Idle: 4
""")
    level.ai_script("AtTheGap", """
MoveTime: AI | -1.4, 2.4, -9.6 | 1.5
Dialog: Dialog1-14_1
Idle: 4
""")
    level.ai_script("NearTheEnd", """
MoveTime: AI | 1.4, 2.4, -14.5 | 2
Dialog: Dialog1-15_1
Idle: 3
""")
    # Over the path to the exit's glow and back; the player may skip it with SPACE.
    level.camera_script("ShowTheWay", """
Delay: 0.5
MoveLookPosition: 0, 0.5, 0 | 0, 1, -15 | 0, 4, 9 | 3, 5, -7 | 4
Idle: 1
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 0.5, -6 | 0, 0.5, -6 | 7, 6, 8 | 7, 6, 8 | 30
""")

    level.journal(
        ("Awakening",
         "I woke on cold stones with nothing above me and nothing below. No sky, no ground, only a path of stones "
         "hanging in the dark, and a small light that knew my name.",
         "She calls herself Mary. She says the world fell asleep and that I am the one who has to wake it. I do not "
         "remember falling asleep myself."),
        ("The first steps",
         "Walk, look, jump: Mary made me say it back to her like a lesson. The stones stop where the dark begins; "
         "the trick is not to look down.",
         "Where I touched the rune stone it flared, as if it would remember me if I fell."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
