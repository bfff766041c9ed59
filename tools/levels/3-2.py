#!/usr/bin/env python3
"""3-2 THE TOWER: the way on goes up a tower standing in the water. A heavy stone pins its lift down: standing on
the lift, the player takes the stone's Dilate, the stone shrinks out of the lift's trigger box and the lift rises.
She carries the power up to the ledge and gives it to a small stone by the tower wall; grown into its rune's glow
it pushes two steps out of the wall, up to the crown, from where a leap crosses to the spire and the exit.

    courtyard (z 8..-1) -> the Lift (z -1..-3), pinned by the Counterweight -> the Ledge, 2.5 up (z -3..-10,
    checkpoint) -> the Beacon grows, StairLow and StairHigh slide out of the wall (3.5, 4.5) -> the Crown, 5 up
    (z -10..-16, checkpoint, journal page) -> a gap of 0.7 -> the Spire (4.7) with the exit
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import DILATE, Level  # noqa: E402


def make():
    level = Level("3-2")
    level.player((0, 1.0, 6))
    level.companion((0.8, 1.8, 6.5))
    level.guide((-1.6, 2.0, 4.5))

    level.floor("Courtyard", -4, 4, -1, 8, texture="TEX_MOSS")
    level.floor("WeightFloor", 1.3, 4, -3, -1)
    # The tower: its ledge and its crown stand in the water, so a fall from them ends in the pit below.
    level.floor("LedgeFront", -1.3, 1.3, -4.5, -3, top=2.5, depth=8.5)
    level.floor("Ledge", -3, 3, -10, -4.5, top=2.5, depth=8.5)
    level.floor("Crown", -3, 3, -16, -10, top=5.0, depth=11, texture="TEX_MOSS")
    level.floor("Spire", -2, 2, -22, -16.7, top=4.7, depth=10.7, texture="TEX_MOSS")

    # The stone rests on the lift's edge and pins it down while it is full size; shrunk (0.4 about the same
    # centre) it clears the lift's box, and the lift rises with whoever stands on it.
    level.prop("Lift", (0, -0.15, -2), (1.9, 0.3, 1.9), "TEX_PLANKS")
    level.interactable("Counterweight", (1.5, 0.8, -2), 1.6, abilities=DILATE, min_scale=0.4, max_scale=1.6)
    level.trigger("LiftPlate", (0, 0.55, -2), (1.8, 0.7, 1.8),
                  "Condition: CollidedWithPlayer",
                  "Condition: UncollidedWithInteractable Counterweight",
                  "Action: Move Lift 0 1.2 0,2.35,-2",
                  loop=True)

    # The Beacon grows from 0.5 to 1.8 about its centre; near its full size its top reaches the glow under the
    # rune, and the two steps hidden in the crown's wall slide out, the lower first.
    level.interactable("Beacon", (-2.2, 2.75, -7.5), 0.5, min_scale=0.5, max_scale=1.8)
    level.block("BeaconRune", (-2.2, 3.95, -7.5), (0.8, 0.1, 0.8), "TEX_RUNE")
    level.prop("StairLow", (0, 3.0, -11.0), (2.0, 1.0, 2.0), "TEX_STONE")
    level.prop("StairHigh", (0, 4.0, -12.75), (2.0, 1.0, 1.5), "TEX_STONE")
    level.trigger("BeaconGlow", (-2.2, 3.45, -7.5), (0.5, 0.3, 0.5),
                  "Condition: CollidedWithInteractable Beacon",
                  "Action: Move StairLow 0.3 1.5 0,3.0,-7.5",
                  "Action: Move StairHigh 1.0 1.5 0,4.0,-9.25",
                  "Action: PlaySFX SFX_CHECKPOINT 0.8 false",
                  "Action: EmitParticle Absorb")

    level.pit("Moat", -14, 14, -28, 12, bottom=-6)
    level.checkpoint("LedgeStone", (0, 2.5, -5.2), size=(6.0, 2.0, 0.8))
    level.checkpoint("CrownStone", (0, 5.0, -11.2), size=(6.0, 2.0, 0.8))
    level.journal_page("Heights", (0, 5.0, -13.6))
    level.exit("Exit", (0, 4.7, -19.5), "3-3")
    for i, (x, y, z) in enumerate(((-3.6, 0, 7.6), (-3.6, 0, -0.6), (-2.6, 5.0, -15.6), (1.6, 4.7, -21.6))):
        level.block("Post%d" % i, (x, y + 0.4, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    level.ambient(0.32, 0.3, 0.3)
    level.sun((-0.4, -0.8, 0.35), colour=(1.0, 0.93, 0.8), diffuse=0.75, ambient=0.08)
    level.lamp((1.5, 2.2, -2), (1.0, 0.85, 0.5), 0.8)
    level.lamp((-2.2, 4.6, -7.5), (1.0, 0.85, 0.5), 0.8)
    level.lamp((0, 7.0, -19.5), (1.0, 0.9, 0.6), 1.2)

    level.dialog("""
comment: 3-2: up the tower by its lift and by steps that the stones call out of the wall.
Zyla: The way goes up that tower?
Mary: Up and over it. But its lift is pinned down by that heavy stone. time: 6
<end>

Mary: Stand on the lift first, then take the stone's Dilate. A small stone pins nothing down. time: 7
<end>

Mary: Keep the power you carried up. The little stone by the wall listens; grow it into its rune. time: 7
<end>

Zyla: I am on top of the tower!
Mary: Jump across to the spire. The way on is there. time: 5
<end>
""")
    level.waypoint("Foot", (0, 1.0, 5.5), ai="Foot", camera="ShowTheTower")
    level.waypoint("AtTheLift", (0, 1.0, 0.5), distance=1.5, ai="AtTheLift")
    level.waypoint("OnTheLedge", (0, 3.5, -4.2), distance=1.5, ai="OnTheLedge")
    level.waypoint("OnTheCrown", (0, 6.0, -11.6), distance=1.5, ai="OnTheCrown")
    level.ai_script("Foot", """
Idle: 0.5
Dialog: Dialog3-21_1
MoveTime: AI | -1.4, 2.0, 2.5 | 4
Idle: 4
""")
    level.ai_script("AtTheLift", """
MoveTime: AI | -1.4, 2.0, -1.0 | 1.5
Dialog: Dialog3-22_1
Idle: 8
""")
    level.ai_script("OnTheLedge", """
MoveTime: AI | -1.0, 4.0, -6.0 | 1.5
Dialog: Dialog3-23_1
Idle: 10
""")
    level.ai_script("OnTheCrown", """
MoveTime: AI | 1.2, 6.4, -15 | 2
Dialog: Dialog3-24_1
Idle: 4
""")
    # Up the tower from its foot to the crown, and back down to the pinned lift.
    level.camera_script("ShowTheTower", """
Delay: 0.5
MoveLookPosition: 0, 1, -2 | 0, 5, -13 | 0, 3, 10 | 7, 8, -2 | 4
Idle: 1
MoveLookPosition: 0, 5, -13 | 1, 0.5, -2 | 7, 8, -2 | 0, 3, 9 | 2
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 2.5, -8 | 0, 2.5, -8 | 9, 9, 4 | 9, 9, 4 | 30
""")

    level.journal(
        ("The tower",
         "The tower stands alone in the water, older than anything I have seen. Its lift had not moved in a "
         "hundred years: a stone had settled on it like a sleeping dog.",
         "I took the stone's strength and it shrank to a pebble. The lift did not wait to be asked twice."),
        ("Carrying it up",
         "What I take I can carry. I brought the stone's strength up the tower and gave it to another stone, and "
         "the wall answered with steps.",
         "Mary laughed at me for holding my breath on the top step. I did not look down. I looked at the spire."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
