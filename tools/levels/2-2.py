#!/usr/bin/env python3
"""2-2 LANTERNS: a light to hand on, a raft through a wall of mist, and the mist's gift for the last door. Zyla
arrives carrying Radiance, the light Mary gave her; her hand must be empty to take another gift, so she sets the light
in the dark lantern by the start. Then she takes Motion from the beacon stone and gives it to the raft, which carries
her over the chasm and through the Mist, a stone made passable by Ethereal. On the far side the way to the exit is
shut by a solid door-stone: she takes Ethereal from the Mist behind her and gives it to the door.

    start (z 8..0: the DarkLantern, the Beacon) -> chasm (z 0..-10), the Raft's path through the Mist (z -4.4..-6.8)
    -> far ledge (z -10..-13, checkpoint; the Mist within reach of its edge) -> the narrow way (z -13..-21.5, 3
    wide) with the Door -> the exit (z -24.5)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import ETHEREAL, MOTION, NONE, RADIANCE, Level  # noqa: E402

RAFT_Y = -0.25  # the raft's top is flush with the ledges'


def make():
    level = Level("2-2")
    level.player((0, 1.0, 5.5), abilities=RADIANCE)
    level.companion((0.8, 1.8, 6.0))
    level.guide((-1.6, 2.0, 4.0))

    level.floor("Start", -3, 3, 0, 8, texture="TEX_MOSS")
    level.floor("FarLedge", -3, 3, -13, -10, texture="TEX_MOSS")
    level.floor("NarrowWay", -1.5, 1.5, -21.5, -13)
    level.floor("ExitStones", -2.5, 2.5, -26, -21.5, texture="TEX_MOSS")
    level.pit("Chasm", -16, 16, -30, 14, bottom=-5)

    level.interactable("DarkLantern", (-2.0, 1.0, 2.5), 0.7, abilities=NONE)
    level.block("DarkLanternStand", (-2.0, 0.3, 2.5), (0.45, 0.6, 0.45), "TEX_RUNE")
    level.interactable("Beacon", (2.0, 1.0, 2.5), 0.7, abilities=MOTION)
    level.block("BeaconStand", (2.0, 0.3, 2.5), (0.45, 0.6, 0.45), "TEX_RUNE")
    # The raft's first leg is "back" to where it lies, so it waits before it leaves: time to step on.
    level.interactable("Raft", (0, RAFT_Y, -1.1), (2, 0.5, 2), abilities=NONE, rest=2.5, speed=1.5,
                       waypoints=((0, RAFT_Y, -1.1), (0, RAFT_Y, -8.9)))
    # The Mist hangs across the raft's path; passable while it holds Ethereal. Within reach of the far ledge, out
    # of reach of the start.
    level.interactable("Mist", (0, 1.0, -5.6), 2.4, abilities=ETHEREAL)
    # A cube as wide as the narrow way, so that nothing is left to squeeze past; far enough along it that the
    # camera behind a player at the ledge's edge, turned to the Mist, is not inside it.
    level.interactable("Door", (0, 1.5, -19.0), 3.0, abilities=NONE)

    level.checkpoint("OverTheChasm", (0, 0, -11.2), size=(6.0, 2.0, 1.0))
    level.journal_page("Lanterns", (0, 0, -22.7))
    level.exit("Exit", (0, 0, -24.5), "2-3")

    level.ambient(0.07, 0.07, 0.12)
    level.sun((0.3, -1, -0.4), colour=(0.45, 0.5, 0.8), diffuse=0.4)
    level.lamp((-2.0, 1.9, 2.5), (1.0, 0.85, 0.5), 1.6)   # the light set in the lantern
    level.lamp((2.0, 2.5, 3.5), (0.7, 0.9, 0.7))
    level.lamp((0, 3.0, -11), (0.7, 0.8, 1.0))
    level.lamp((0, 3.5, -6), (0.8, 0.8, 1.0), 1.2)
    level.lamp((0, 3.0, -19), (0.9, 0.8, 0.6))
    level.lamp((0, 3.0, -24.5), (1.0, 0.85, 0.4), 1.4)
    for i, (x, z) in enumerate(((-2.6, 0.5), (2.6, 0.5), (-2.6, -10.5), (2.6, -10.5), (-2.1, -25.6),
                                (2.1, -25.6))):
        level.block("Post%d" % i, (x, 0.4, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    level.dialog("""
comment: 2-2: hand on the light, Motion to the raft, through the Mist; the Mist's Ethereal for the door.
Mary: You are carrying my light, Radiance. It changes nothing, but you can hand it on.
Zyla: And my hand must be empty to take anything else. time: 8

Mary: Set it in the dark lantern on the left. Then the beacon stone on the right holds Motion. time: 6
<end>

Mary: The raft needs Motion to cross. Give it, step on while it waits, and do not be afraid of the mist. time: 7
<end>

Mary: The door-stone will not let you by, and you hold nothing.
Zyla: The mist let the raft through. From the edge here I can reach its gift. time: 8
<end>

Mary: One more lantern lit. The bridge is near. time: 4
<end>
""")
    level.waypoint("Arrive", (0, 1.0, 5.0), ai="Arrive", camera="ShowTheWay")
    level.waypoint("AtTheEdge", (0, 1.0, 1.0), distance=1.5, ai="AtTheEdge")
    level.waypoint("AtTheDoor", (0, 1.0, -12.0), distance=1.2, ai="AtTheDoor", camera="ShowTheMist")
    level.waypoint("PastTheDoor", (0, 1.0, -22.0), distance=1.2, ai="PastTheDoor")
    level.ai_script("Arrive", """
Idle: 0.5
Dialog: Dialog2-21_1
MoveTime: AI | -1.2, 1.9, 3.6 | 4
Idle: 10
""")
    level.ai_script("AtTheEdge", """
MoveTime: AI | 1.4, 1.8, -1.5 | 2
Dialog: Dialog2-23_1
Idle: 6
""")
    level.ai_script("AtTheDoor", """
MoveTime: AI | -1.6, 2.4, -12.6 | 2
Dialog: Dialog2-24_1
Idle: 8
""")
    level.ai_script("PastTheDoor", """
MoveTime: AI | 1.2, 2.2, -24 | 2
Dialog: Dialog2-25_1
Idle: 4
""")
    level.camera_script("ShowTheWay", """
Delay: 0.5
MoveLookPosition: -2, 1, 2.5 | 0, 0.5, -7 | 0, 3, 8 | 5, 5, -2 | 4.5
Idle: 1
""")
    level.camera_script("ShowTheMist", """
MoveLookPosition: 0, 1, -5.6 | 0, 1.5, -19 | 4, 3.5, -9 | 4, 4, -12 | 3
Idle: 1
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 0, -8 | 0, 0, -8 | 9, 8, 3 | 9, 8, 3 | 30
""")

    level.journal(
        ("The light I carried",
         "Mary's light weighs nothing and does nothing; it only wants to be carried somewhere and left. I set it "
         "in the first lantern, and my hand was free again.",
         "A gift I hold I can only give. I am learning to think about what my hand is holding before I reach."),
        ("Mist",
         "The raft went through the mist as if it were not there, and I with it. Behind me the mist held Ethereal; "
         "in front of me a door-stone held nothing at all.",
         "So I took the mist's gift and gave it to the door. The mist is solid now, hanging over the chasm like a "
         "stone that forgot how to float away."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
