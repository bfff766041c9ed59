#!/usr/bin/env python3
"""4-1 ASCENT: up the mountain with three abilities handed on. Zyla grows a boulder at the foot of a cliff with the
Dilate of a crystal beside the path and climbs it; on the cliff top she makes the veil that hangs over the chasm
passable (Ethereal, from a second crystal), gives the sleeping ferry Motion (from a third) and rides it across the chasm
through the veil; on the shoulder she takes the ferry's Motion once more and gives it to the keystone, which
slides into its socket and lifts the gate to the way on.

    meadow (z 8..-4) -> boulder (Dilate, z -3) -> cliff top 2 (z -4..-9, checkpoint) -> chasm, the ferry from z -10.25
    to z -15.75 under the veil at z -12.4 -> shoulder (z -17..-26, checkpoint, page) -> the gate at z -23.3, raised
    by the keystone in its socket -> a step up 1 to the exit (z -26..-32)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import DILATE, ETHEREAL, MOTION, Level  # noqa: E402


def make():
    level = Level("4-1")
    level.player((0, 1.0, 6))
    level.companion((0.8, 1.8, 6.5))
    level.guide((-1.6, 2.0, 4.5))

    # The meadow at the mountain's foot, the cliff (2 high: the grown boulder halves it into two jumps), the
    # shoulder across the chasm where the ferry lands, and the last step up beyond the gate.
    level.floor("Meadow", -4, 4, -4, 8, texture="TEX_MOSS")
    level.floor("Cliff", -4, 4, -9, -4, top=2.0, depth=3.0)
    level.floor("Shoulder", -4, 4, -26, -17, top=2.0, depth=4.0)
    level.floor("SummitStep", -2.5, 2.5, -32, -26, top=3.0, depth=5.0, texture="TEX_MOSS")
    for i, (x, z) in enumerate(((-3.4, 6.5), (3.4, 2.0), (-3.4, -8.4), (3.4, -17.6))):
        level.block("Cairn%d" % i, (x, (0 if z > -4 else 2.0) + 0.45, z), (0.4, 0.9, 0.4),
                    "TEX_RUNE")

    # The boulder lies low at the cliff's foot; with Dilate it doubles and more, its top 1 above the meadow and 1
    # below the cliff top. The crystal that holds Dilate floats beside the path.
    level.interactable("Boulder", (0, 0, -3.0), 0.8, min_scale=0.8, max_scale=2.0)
    level.interactable("DilateCrystal", (2.4, 1.1, -0.5), 0.5, DILATE)

    # The chasm. The veil hangs across it just above the ferry's deck, so that the ferry slides beneath it and only
    # the rider meets it, until it is made passable. It hangs at her own height: the crystals and the veil are all
    # aimed at from the cliff top without looking up, where the camera behind her would sink into the rock.
    level.pit("Chasm", -12, 12, -17, -9, bottom=-6)
    level.interactable("EtherealCrystal", (-2.6, 2.6, -6.8), 0.5, ETHEREAL)
    level.interactable("MotionCrystal", (2.6, 2.6, -6.8), 0.5, MOTION)
    level.interactable("Veil", (0, 2.6, -12.4), (6.0, 0.8, 0.4), min_scale=6.0, max_scale=6.0)
    # The ferry waits at the cliff's edge; with Motion it rests there, then climbs to the shoulder and rests again.
    level.interactable("Ferry", (0, 1.8, -10.25), (2.0, 0.4, 2.5), min_scale=2.0, max_scale=2.0,
                       waypoints=((0, 1.8, -10.25), (0, 1.8, -15.75)), rest=3.0, speed=1.2)

    # The gate across the pass, between two rocks; the keystone's socket lies beside it.
    level.block("PassRockLeft", (-3.0, 3.5, -23.3), (2.0, 3.0, 0.8))
    level.block("PassRockRight", (3.0, 3.5, -23.3), (2.0, 3.0, 0.8))
    level.prop("Gate", (0, 3.25, -23.3), (4.0, 2.5, 0.5))
    level.interactable("Keystone", (3.0, 2.5, -19.0), 0.6,
                       waypoints=((3.0, 2.5, -21.6), (3.0, 2.5, -19.0)), rest=3.0, speed=1.0)
    level.block("SocketRing", (3.0, 2.05, -21.6), (0.9, 0.1, 0.9), "TEX_PAD")
    level.trigger("Socket", (3.0, 2.5, -21.6), 0.8, "Condition: CollidedWithInteractable Keystone",
                  "Action: Move Gate 0.3 1.5 0,5.6,-23.3", "Action: PlaySFX SFX_BELL 0.8 false",
                  "Action: EmitParticle Absorb")

    level.checkpoint("CliffTop", (0, 2.0, -5.2))
    level.checkpoint("OnTheShoulder", (0, 2.0, -18.0))
    level.journal_page("Climb", (0, 2.0, -20.3))
    level.exit("Exit", (0, 3.0, -29), "4-2")

    level.ambient(0.32, 0.32, 0.36)
    level.sun((-0.4, -1, -0.5), colour=(1.0, 0.95, 0.85), diffuse=0.75)
    level.lamp((0, 3.0, -3.0), (1.0, 0.9, 0.7), 0.6)
    level.lamp((0, 4.5, -12.4), (0.8, 0.9, 1.0), 0.8)
    level.lamp((3.0, 4.0, -21.6), (1.0, 0.85, 0.5), 0.8)
    level.lamp((0, 5.0, -29.0), (1.0, 0.85, 0.4), 1.2)

    level.dialog("""
comment: 4-1: the climb; everything the world has taught, one thing after another.
Mary: The summit, Zyla. Everything you woke on the way is waiting up there.
Zyla: Then up we go. time: 8

Mary: Too high for one jump. The crystal by the path holds Dilate: grow the boulder and climb it. time: 6
<end>

Mary: The ferry sleeps, and the veil hangs over the chasm. Make the veil passable, wake the ferry, and ride. time: 7
<end>

Mary: The gate answers to the keystone. The ferry's Motion can still be taken: hand it on. time: 6
<end>

Mary: Higher still. The summit is close. time: 4
<end>
""")
    level.waypoint("Start", (0, 1.0, 5.5), ai="Start", camera="ShowTheClimb")
    level.waypoint("AtTheCliff", (0, 1.0, 0.5), distance=2.0, ai="AtTheCliff")
    level.waypoint("AtTheChasm", (0, 3.0, -5.5), distance=1.5, ai="AtTheChasm")
    level.waypoint("AtTheGate", (0, 3.0, -17.8), distance=1.5, ai="AtTheGate")
    level.waypoint("PastTheGate", (0, 4.0, -25.0), distance=1.5, ai="PastTheGate")
    level.ai_script("Start", """
Idle: 0.5
Dialog: Dialog4-11_1
MoveTime: AI | -1.4, 2.0, 2.0 | 4
Idle: 6
""")
    level.ai_script("AtTheCliff", """
MoveTime: AI | 1.6, 2.0, -1.0 | 1.5
Dialog: Dialog4-12_1
Idle: 5
""")
    level.ai_script("AtTheChasm", """
MoveTime: AI | -1.6, 4.0, -8.5 | 1.5
Dialog: Dialog4-13_1
Idle: 6
""")
    level.ai_script("AtTheGate", """
MoveTime: AI | 1.8, 4.0, -20.5 | 1.5
Dialog: Dialog4-14_1
Idle: 5
""")
    level.ai_script("PastTheGate", """
MoveTime: AI | -1.2, 5.0, -28.0 | 2
Dialog: Dialog4-15_1
Idle: 3
""")
    # Up the mountain over the chasm to the exit, and back down; SPACE skips it.
    level.camera_script("ShowTheClimb", """
Delay: 0.5
MoveLookPosition: 0, 1, -3 | 0, 3.5, -28 | 4, 4, 10 | 6, 8, -12 | 5
Idle: 1
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 2, -13 | 0, 2, -13 | 12, 9, 4 | 12, 9, 4 | 30
""")

    level.journal(
        ("Ascent",
         "The mountain was where the light came back first. Mary says the summit remembers the shape of the world, "
         "and that I have to carry it up there.",
         "I do not carry anything, I said. She laughed: you carry everything you have taken and given."),
        ("Hand it on",
         "Nothing up here keeps what it has. The boulder grew with a crystal's strength, the veil thinned with "
         "another's, and the ferry's Motion went on to the keystone when the ferry was done with it.",
         "I am beginning to think that is the whole lesson."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
