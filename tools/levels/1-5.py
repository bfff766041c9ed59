#!/usr/bin/env python3
"""1-5 THE GATE: Motion and the pressure pad; the end of the first chapter. A stone that holds Motion ferries Zyla
over a chasm too wide to jump (she waits for it, steps on and rides). On the far side a gate bars the way; its
pressure pad lies on a tower too high to climb. She takes Motion from the ferry and gives it to the plain block at
the tower's foot, rides it up, and stands on the pad: the gate rises, and the exit lies behind it.

    start ledge (z 8..0) -> chasm (z 0..-7), the Ferry crossing it -> far ledge (z -7..-21, checkpoint) with the
    Lift beside the Tower (x 3..6, top 2.5, the pad on it) -> the gate wall at z -16 -> the exit at z -19
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import MOTION, NONE, Level  # noqa: E402

FERRY_Y = -0.25      # the Ferry's top is flush with the ledges' tops (0)
LIFT_LOW = 0.27      # resting on the far ledge, its top 0.52 up: a small jump
LIFT_HIGH = 2.3      # its top 0.05 above the tower's


def make():
    level = Level("1-5")
    level.player((0, 1.0, 5.5))
    level.companion((0.8, 1.8, 6.0))
    level.guide((-1.6, 2.0, 4.0))

    level.floor("StartLedge", -2.5, 2.5, 0, 8, texture="TEX_MOSS")
    level.floor("FarLedge", -3, 3, -21, -7, texture="TEX_MOSS")
    level.block("Tower", (4.5, 0.75, -10), (3, 3.5, 3.4))
    level.pit("Chasm", -14, 14, -26, 12, bottom=-5)

    # The ferry rests at each end long enough to step on; its first leg is "back" to where it stands, so it waits
    # before it leaves the start ledge.
    level.interactable("Ferry", (0, FERRY_Y, -1.1), (2, 0.5, 2), abilities=MOTION, rest=2.5, speed=1.5,
                       waypoints=((0, FERRY_Y, -1.1), (0, FERRY_Y, -5.9)))
    level.interactable("Lift", (2.1, LIFT_LOW, -10), (1.5, 0.5, 1.5), abilities=NONE, rest=3.0, speed=1.2,
                       waypoints=((2.1, LIFT_LOW, -10), (2.1, LIFT_HIGH, -10)))

    # The gate wall: two walls reaching the ledge's edges and the gate between them, which the pad raises.
    level.block("WallLeft", (-2.0, 1.5, -16), (2.0, 3.0, 0.6), "TEX_STONE")
    level.block("WallRight", (2.0, 1.5, -16), (2.0, 3.0, 0.6), "TEX_STONE")
    level.prop("Gate", (0, 1.5, -16), (2.0, 3.0, 0.5), "TEX_GATE")
    level.prop("Pad", (4.6, 2.48, -10), (1.4, 0.1, 1.4), "TEX_PAD")
    level.trigger("PadPress", (4.6, 3.1, -10), (1.2, 1.0, 1.2), "Condition: CollidedWithPlayer",
                  "Action: SetTexture Pad TEX_PAD_ON", "Action: PlaySFX SFX_CHECKPOINT 0.8 false",
                  "Action: Move Gate 0.5 1.5 0,4.4,-16")

    level.checkpoint("AcrossTheChasm", (0, 0, -8.5), size=(6.0, 2.0, 1.0))
    level.journal_page("EndOfChapter", (0, 0, -17.8))
    level.exit("Exit", (0, 0, -19.6), "2-1")
    for i, (x, z) in enumerate(((-2.2, 1.0), (2.2, 1.0), (-2.6, -8.0), (-2.6, -19.8), (2.6, -19.8))):
        level.block("Lantern%d" % i, (x, 0.4, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    level.ambient(0.12, 0.12, 0.16)
    level.sun((-0.4, -1, -0.3), colour=(0.6, 0.65, 0.85), diffuse=0.5)
    level.lamp((0, 2.5, 4.0), (1.0, 0.8, 0.55))
    level.lamp((0, 2.0, -3.5), (0.7, 0.8, 1.0), 1.2)
    level.lamp((0.5, 3.0, -10), (0.9, 0.8, 0.6))
    level.lamp((4.5, 4.5, -10), (1.0, 0.7, 0.4), 1.2)
    level.lamp((0, 3.0, -19), (1.0, 0.85, 0.4), 1.4)

    level.dialog("""
comment: 1-5: Motion carries Zyla over the chasm and up the tower; the pad raises the gate.
Mary: Too far to jump. But look: that stone crosses on its own. It holds Motion. time: 5

Mary: Wait until it stops at the edge, step on, and ride it over. time: 5
<end>

Zyla: A gate. And that pad, up on the tower?
Mary: Stand on it and the gate opens. The tower is too high to climb, though. time: 7

Mary: So borrow the ferry's Motion: aim at it and left click. Give it to the block by the tower. time: 7
<end>

Mary: Now it will rise and come back down. Jump on while it waits. time: 5
<end>

Mary: Stand on the pad... Listen: the gate is opening. time: 4
<end>

Mary: Beyond this gate the night begins. You did well, Zyla.
Zyla: Then let us see the night. time: 7
<end>
""")
    level.waypoint("Edge", (0, 1.0, 5.0), ai="Edge", camera="ShowTheFerry")
    level.waypoint("FarSide", (0, 1.0, -9.3), distance=1.0, ai="FarSide", camera="ShowTheGate")
    level.waypoint("LiftMoves", (2.1, 1.5, -10), distance=2.0, ai="LiftMoves")
    level.waypoint("OnThePad", (4.6, 3.3, -10), distance=1.0, ai="OnThePad", camera="GateOpens")
    level.waypoint("AtTheGate", (0, 1.0, -15), distance=1.5, ai="AtTheGate")
    level.ai_script("Edge", """
Idle: 0.5
Dialog: Dialog1-51_1
MoveTime: AI | -1.5, 1.8, 1.0 | 4
Idle: 6
""")
    level.ai_script("FarSide", """
MoveTime: AI | -1.4, 2.4, -11 | 2
Dialog: Dialog1-53_1
Idle: 14
""")
    level.ai_script("LiftMoves", """
MoveTime: AI | 0.5, 2.4, -11.5 | 1.5
Dialog: Dialog1-55_1
Idle: 4
""")
    level.ai_script("OnThePad", """
MoveTime: AI | 2.5, 3.4, -13 | 2
Dialog: Dialog1-56_1
Idle: 3
""")
    level.ai_script("AtTheGate", """
MoveTime: AI | -1.2, 2.2, -18 | 2
Dialog: Dialog1-57_1
Idle: 6
""")
    level.camera_script("ShowTheFerry", """
Delay: 0.5
MoveLookPosition: 0, 0, -1 | 0, 0, -6 | 4, 4, 6 | 5, 4, -1 | 4
Idle: 1
""")
    level.camera_script("ShowTheGate", """
MoveLookPosition: 0, 1.5, -16 | 4.5, 2.5, -10 | -2, 3, -9 | -2, 4, -7 | 3
Idle: 1
""")
    level.camera_script("GateOpens", """
Delay: 0.3
MoveLookPosition: 0, 1.5, -16 | 0, 2.5, -16 | 2, 4, -11 | 1, 4, -11 | 2.5
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 1.5, 0.5, -8 | 1.5, 0.5, -8 | -7, 7, 5 | -7, 7, 5 | 30
""")

    level.journal(
        ("Stones that travel",
         "A stone carried me over the dark as if it knew the way. Mary calls what moves it Motion, and it can be "
         "taken like any other gift.",
         "I took it from the ferry and gave it to a plain block, and the block rose with me on it. Whatever I hold, "
         "I can give away."),
        ("The gate",
         "Gates here open to weight: a pad that someone, or something, has to stand on.",
         "The first dark is behind me. Mary says night comes next, and that the lanterns will need me."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
