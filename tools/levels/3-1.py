#!/usr/bin/env python3
"""3-1 DAYBREAK: the old gates wake with the sun, and they listen to the stones. A stone grown up into a rune's
glow lifts a gate; a stone carried up by the wind into another rune slides a bridge over a chasm. The first level
where an interactable moved or grown into a trigger box drives the scenery.

    meadow (z 8..2) -> the Sunstone holds Dilate; give it to the Bud beside the gate, which grows up into the rune
    above it: the Gate rises (z -8) -> past the checkpoint, the Windstone holds Motion; give it to the Kite, which
    rises into the rune over it: the Bridge slides across the chasm (z -11..-15) -> the far shore with the journal
    page and the exit (z -15..-23)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import DILATE, MOTION, Level  # noqa: E402


def make():
    level = Level("3-1")
    level.player((0, 1.0, 6))
    level.companion((0.8, 1.8, 6.5))
    level.guide((-1.6, 2.0, 4.5))

    level.floor("Meadow", -3.5, 3.5, 2, 8.5, texture="TEX_MOSS")
    level.floor("Terrace", -3, 3, -11, 2)
    level.floor("FarShore", -3, 3, -23, -15, top=0.6, depth=1.6, texture="TEX_MOSS")

    # The first gate: walls to the terrace's edges and the gate in the middle, too tall to jump.
    level.block("WallWest", (-2.0, 1.25, -8), (2.0, 2.5, 0.4))
    level.block("WallEast", (2.0, 1.25, -8), (2.0, 2.5, 0.4))
    level.prop("Gate", (0, 1.25, -8), (2.0, 2.5, 0.35))

    # The Sunstone gives Dilate and keeps its size; the Bud grows from 0.6 to 2.0 about its centre, and only near
    # its full size does its top (0.3 + 1.0) reach the glow under the rune that hangs over it.
    level.interactable("Sunstone", (-2.0, 0.5, -2.5), 1.0, abilities=DILATE)
    level.interactable("Bud", (2.0, 0.3, -6), 0.6, min_scale=0.6, max_scale=2.0)
    level.block("BudRune", (2.0, 1.9, -6), (0.9, 0.1, 0.9), "TEX_RUNE")
    level.trigger("BudGlow", (2.0, 1.2, -6), (0.6, 0.4, 0.6),
                  "Condition: CollidedWithInteractable Bud",
                  "Action: Move Gate 0.3 1.5 0,4.2,-8",
                  "Action: PlaySFX SFX_CHECKPOINT 0.8 false",
                  "Action: EmitParticle Absorb")

    # The Windstone gives Motion and, without waypoints, stays put; the Kite rests on the terrace and, once it
    # has Motion, rises 2.5 into the glow under its rune, rests, and sinks back, again and again.
    level.interactable("Windstone", (-2.2, 0.5, -9.6), 1.0, abilities=MOTION)
    level.interactable("Kite", (2.0, 0.45, -9.8), 0.9, waypoints=((2.0, 0.45, -9.8), (2.0, 3.0, -9.8)),
                       rest=1.5, speed=1.5)
    level.block("KiteRune", (2.0, 3.9, -9.8), (0.9, 0.1, 0.9), "TEX_RUNE")
    # The bridge waits out of the way, beside the chasm, and slides in under the path.
    level.prop("Bridge", (-7.0, -0.25, -13), (2.4, 0.5, 4.0), "TEX_PLANKS")
    level.trigger("KiteGlow", (2.0, 3.0, -9.8), (0.6, 0.6, 0.6),
                  "Condition: CollidedWithInteractable Kite",
                  "Action: Move Bridge 0.5 2.5 0,-0.25,-13",
                  "Action: PlaySFX SFX_CHECKPOINT 0.8 false",
                  "Action: EmitParticle Absorb")

    level.pit("Chasm", -14, 14, -28, 12, bottom=-6)
    level.checkpoint("GateStone", (0, 0, -9.0), size=(6.0, 2.0, 0.8))
    level.journal_page("Morning", (0, 0.6, -17.5))
    level.exit("Exit", (0, 0.6, -21), "3-2")
    for i, (x, y, z) in enumerate(((-3.1, 0, 7.8), (3.1, 0, 2.6), (-2.7, 0.6, -15.6), (2.7, 0.6, -22.4))):
        level.block("Post%d" % i, (x, y + 0.4, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    level.ambient(0.32, 0.3, 0.3)
    level.sun((-0.5, -0.8, -0.3), colour=(1.0, 0.86, 0.7), diffuse=0.75, ambient=0.08)
    level.lamp((2.0, 2.6, -6), (1.0, 0.85, 0.5), 0.8)
    level.lamp((2.0, 4.4, -9.8), (1.0, 0.85, 0.5), 0.8)
    level.lamp((0, 3.6, -21), (1.0, 0.9, 0.6), 1.2)

    level.dialog("""
comment: 3-1: the sun comes up, and the old gates listen to the stones.
Zyla: Light! Real light, at last.
Mary: Daybreak. The world remembers the sun, and its old gates wake with it. time: 5
<end>

Mary: This gate is shut, but it listens. See the rune over the little bud?
Mary: Take the Sunstone's power and give it to the bud. Grow it up into the rune's glow. time: 6
<end>

Mary: The gate heard the bud. And the rune stone here will remember you. time: 5

Mary: A chasm, and a rune high above the pale stone. The wind can carry a stone there.
Mary: Take Motion from the Windstone and give it to the Kite. Wait for it to rise. time: 6
<end>

Mary: The bridge answered. Cross it and jump up to the far shore. time: 4
<end>
""")
    level.waypoint("Dawn", (0, 1.0, 5.5), ai="Dawn", camera="ShowTheGate")
    level.waypoint("AtTheBud", (0, 1.0, -3.5), distance=2.0, ai="AtTheBud")
    level.waypoint("PastTheGate", (0, 1.0, -8.8), distance=1.2, ai="PastTheGate", camera="ShowTheChasm")
    level.waypoint("OnTheBridge", (0, 1.0, -13), distance=1.5, ai="OnTheBridge")
    level.ai_script("Dawn", """
Idle: 0.5
Dialog: Dialog3-11_1
MoveTime: AI | -1.4, 2.0, 2.5 | 4
Idle: 5
""")
    level.ai_script("AtTheBud", """
MoveTime: AI | 1.2, 2.4, -5.0 | 1.5
Dialog: Dialog3-12_1
Idle: 10
""")
    level.ai_script("PastTheGate", """
MoveTime: AI | -1.0, 2.6, -10.4 | 1.5
Dialog: Dialog3-13_1
Idle: 14
""")
    level.ai_script("OnTheBridge", """
MoveTime: AI | 1.2, 2.2, -17 | 2
Dialog: Dialog3-15_1
Idle: 3
""")
    # The gate and its listening bud, then back over the meadow.
    level.camera_script("ShowTheGate", """
Delay: 0.5
MoveLookPosition: 0, 0.5, 0 | 1.5, 1.2, -7 | 0, 4, 10 | -3, 4, -1 | 3
Idle: 1.5
MoveLookPosition: 1.5, 1.2, -7 | 0, 0.5, 0 | -3, 4, -1 | 0, 3, 10 | 1.5
""")
    # The chasm, the bridge waiting beside it and the Kite's rune.
    level.camera_script("ShowTheChasm", """
Delay: 0.3
MoveLookPosition: 0, 0, -13 | 1, 2.5, -10 | -5, 5, -4 | -6, 5, -7 | 2.5
Idle: 1.5
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 0.5, -8 | 0, 0.5, -8 | 7, 6, 3 | 7, 6, 3 | 30
""")

    level.journal(
        ("Daybreak",
         "The sun came up this morning. I had forgotten what it does to stone: the whole terrace turned gold, and "
         "every rune on it began to hum.",
         "Mary says the old gates were built to listen. They do not care who knocks; they wait for a stone to "
         "touch the glow they were made to feel."),
        ("Stones that answer",
         "A stone grown tall enough, or carried far enough, is a key. I only have to lend it the power and let it "
         "go where the gate is listening.",
         "When the Kite rose into its rune the bridge came sliding over the chasm, as if it had only been waiting "
         "for someone to ask."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
