#!/usr/bin/env python3
"""3-4 THE VAULT: the end of the chapter asks for everything it taught. The vault's outer gate opens when its Bolt
leaves the latch (Motion from the Windstone slides it out); the vault door has one seal and two keys, which must be
in it at once: the Crown grown into it with the Ember's Dilate, and the Orbit flying into it with the Bolt's wind,
taken back. Inside, Dilate taken back from the Crown grows the Step up to the dais, and the Ghost's Ethereal makes
the Veil before the exit passable. The hall and the vault are walled, so that nothing lent there is ever out of
reach; the only falls are on the approach, before the checkpoint that rebuilds everything.

    start island (0.3 up, z 10..5) -> a gap -> approach (z 4.3..0, checkpoint): Windstone, Bolt, Latch, OuterGate
    -> hall (z 0..-12): journal page, Ember, Crown and Orbit, the Seal, the VaultDoor -> vault (z -12..-20): the
    Step, the dais (2 up) with the Ghost, the Veil and the exit
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import DILATE, ETHEREAL, MOTION, Level  # noqa: E402


def wall_with_door(level, name, z, door, door_texture="TEX_GATE"):
    """A wall across the hall at z, as tall as the hall's walls, with a door prop in its middle."""
    level.block(name + "West", (-3.15, 1.25, z), (4.3, 2.5, 0.4))
    level.block(name + "East", (3.15, 1.25, z), (4.3, 2.5, 0.4))
    level.prop(door, (0, 1.25, z), (2.0, 2.5, 0.35), door_texture)


def make():
    level = Level("3-4")
    level.player((0, 1.3, 8.5))
    level.companion((0.8, 2.1, 9.0))
    level.guide((-1.6, 2.3, 7.0))

    level.floor("StartIsland", -3, 3, 5, 10, top=0.3, depth=1.3, texture="TEX_MOSS")
    level.floor("Approach", -4, 4, 0, 4.3, texture="TEX_MOSS")
    level.floor("HallFloor", -5.3, 5.3, -20.4, 0)
    # The hall's and the vault's walls: nothing inside can be fallen from.
    level.block("HallWallWest", (-5.15, 1.25, -10.2), (0.3, 2.5, 20.4))
    level.block("HallWallEast", (5.15, 1.25, -10.2), (0.3, 2.5, 20.4))
    level.block("VaultBack", (0, 2.5, -20.25), (10.6, 5.0, 0.3))
    # Beside the dais the walls stand higher, or a jump from the dais would reach their tops and the outside.
    level.block("VaultWallWest", (-5.15, 3.5, -16.2), (0.3, 2.0, 8.4))
    level.block("VaultWallEast", (5.15, 3.5, -16.2), (0.3, 2.0, 8.4))

    # The outer gate opens once its Bolt has left the latch.
    wall_with_door(level, "OuterWall", 0, "OuterGate")
    level.interactable("Windstone", (-2.5, 0.5, 2.5), 0.8, abilities=MOTION)
    level.interactable("Bolt", (2.2, 0.45, 0.8), 0.8, waypoints=((2.2, 0.45, 0.8), (2.2, 0.45, 3.4)),
                       rest=1.5, speed=1.2)
    level.block("LatchRune", (2.2, 1.3, 0.25), (0.8, 0.8, 0.1), "TEX_RUNE")
    level.trigger("Latch", (2.2, 0.45, 0.55), (0.6, 0.6, 0.5),
                  "Condition: UncollidedWithInteractable Bolt",
                  "Action: Move OuterGate 0.3 1.5 0,4.2,0",
                  "Action: PlaySFX SFX_CHECKPOINT 0.8 false",
                  "Action: EmitParticle Absorb")

    # The seal: the Crown grows into its west end (0.6 to 2.0 about its centre), the Orbit flies into its east
    # end along the hall and back; the door opens only while both are in it. The two never touch.
    wall_with_door(level, "InnerWall", -12, "VaultDoor")
    level.interactable("Ember", (-3.5, 0.5, -2.8), 0.8, abilities=DILATE)
    level.interactable("Crown", (-3.2, 0.3, -10.6), 0.6, min_scale=0.6, max_scale=2.0)
    level.interactable("Orbit", (-1.7, 0.9, -6.5), 0.6, waypoints=((-1.7, 0.9, -6.5), (-1.7, 0.9, -10.6)),
                       rest=1.5, speed=1.2)
    level.block("SealRune", (-2.0, 1.6, -10.6), (1.2, 0.1, 0.8), "TEX_RUNE")
    level.trigger("Seal", (-2.0, 0.9, -10.6), (1.2, 0.6, 0.8),
                  "Condition: CollidedWithInteractable Crown",
                  "Condition: CollidedWithInteractable Orbit",
                  "Action: Move VaultDoor 0.3 1.5 0,4.2,-12",
                  "Action: PlaySFX SFX_CHECKPOINT 0.8 false",
                  "Action: EmitParticle Absorb")

    # The vault: the Step grows from 0.4 to 1.6 (its top from 0.4 to 1.0), the dais stands 2 up, and the Veil
    # closes the way to the exit between two walls on the dais.
    level.interactable("Step", (0, 0.2, -15.5), 0.4, min_scale=0.4, max_scale=1.6)
    level.floor("Dais", -5, 5, -20.1, -17, top=2.0, depth=2.0, texture="TEX_MOSS")
    level.interactable("Ghost", (-2.6, 2.5, -17.8), 0.8, abilities=ETHEREAL)
    level.block("DaisWallWest", (-3.0, 3.25, -18.6), (4.0, 2.5, 0.3))
    level.block("DaisWallEast", (3.0, 3.25, -18.6), (4.0, 2.5, 0.3))
    level.interactable("Veil", (0, 3.25, -18.6), (2.0, 2.5, 0.3))

    level.pit("Depths", -14, 14, -28, 16, bottom=-6)
    level.checkpoint("GateStone", (0, 0, 3.0), size=(8.0, 2.0, 0.8))
    level.journal_page("Vault", (0, 0, -3.0))
    level.exit("Exit", (0, 2.0, -19.4), "4-1", size=(2.0, 2.5, 1.0))
    for i, (x, y, z) in enumerate(((-2.6, 0.3, 9.6), (2.6, 0.3, 9.6), (-3.6, 0, 0.6), (4.6, 0, -0.6))):
        level.block("Post%d" % i, (x, y + 0.4, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    level.ambient(0.3, 0.29, 0.3)
    level.sun((-0.3, -0.85, -0.4), colour=(1.0, 0.9, 0.78), diffuse=0.72, ambient=0.08)
    level.lamp((2.2, 2.4, 1.0), (1.0, 0.85, 0.5), 0.8)
    level.lamp((-3.5, 2.0, -2.8), (1.0, 0.7, 0.4), 0.7)
    level.lamp((-2.0, 2.4, -10.6), (1.0, 0.85, 0.5), 0.9)
    level.lamp((0, 2.4, -15.5), (0.9, 0.85, 1.0), 0.8)
    level.lamp((0, 4.6, -19.2), (1.0, 0.9, 0.6), 1.2)

    level.dialog("""
comment: 3-4: the vault, where everything the chapter taught opens one door after another.
Zyla: A vault, out here in the sky?
Mary: The oldest one. Everything you have learned opens it, one door after another. time: 6
<end>

Mary: The gate opens when its bolt leaves the latch. Lend the bolt the Windstone's wind. time: 7
<end>

Mary: The vault door has one seal and two keys, and both must be in it at once. time: 6

Mary: Grow the stone by the seal with the Ember's power, and send the high stone flying in. time: 7

Zyla: But the only wind is in the bolt outside.
Mary: Then take it back. Nothing you take is lost. time: 5
<end>

Mary: The heart of the vault is up on the dais. Take back what you lent, and climb. time: 6
<end>

Mary: One last veil before the way on. You know what to do. time: 5
<end>
""")
    level.waypoint("Arrival", (0, 1.3, 8.0), ai="Arrival", camera="ShowTheVault")
    level.waypoint("AtTheGate", (0, 1.0, 3.6), distance=1.5, ai="AtTheGate")
    level.waypoint("InTheHall", (0, 1.0, -4.2), distance=1.5, ai="InTheHall", camera="ShowTheSeal")
    level.waypoint("InTheVault", (0, 1.0, -13.0), distance=1.5, ai="InTheVault")
    level.waypoint("OnTheDais", (0, 3.0, -17.4), distance=1.0, ai="OnTheDais")
    level.ai_script("Arrival", """
Idle: 0.5
Dialog: Dialog3-41_1
MoveTime: AI | -1.4, 2.3, 6.0 | 4
Idle: 4
""")
    level.ai_script("AtTheGate", """
MoveTime: AI | 1.0, 2.4, 1.6 | 1.5
Dialog: Dialog3-42_1
Idle: 8
""")
    level.ai_script("InTheHall", """
MoveTime: AI | 1.2, 2.4, -7.0 | 1.5
Dialog: Dialog3-43_1
Idle: 20
""")
    level.ai_script("InTheVault", """
MoveTime: AI | 1.6, 2.6, -14.5 | 1.5
Dialog: Dialog3-46_1
Idle: 8
""")
    level.ai_script("OnTheDais", """
MoveTime: AI | 1.6, 4.2, -17.6 | 1.5
Dialog: Dialog3-47_1
Idle: 6
""")
    # Over the walls, from the gate to the dais, and back to the approach.
    level.camera_script("ShowTheVault", """
Delay: 0.5
MoveLookPosition: 0, 0.5, 0 | 0, 2, -18 | 0, 4, 12 | 7, 9, -6 | 4
Idle: 1
MoveLookPosition: 0, 2, -18 | 2, 0.5, 1 | 7, 9, -6 | 0, 4, 11 | 2
""")
    # The seal, its two keys and the door they open.
    level.camera_script("ShowTheSeal", """
Delay: 0.3
MoveLookPosition: -1.7, 0.9, -6.5 | -2.0, 1, -10.6 | 3, 4, -3 | 2, 4, -6 | 3
Idle: 1.5
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 0, -8 | 0, 0, -8 | 9, 11, 6 | 9, 11, 6 | 30
""")

    level.journal(
        ("The vault",
         "Mary calls it the heart of the morning: a vault of white stone, walled against the wind, shut with a "
         "bolt, a seal and a veil.",
         "No key opens it. Stones do, when they are lent the right power and put where the doors are listening."),
        ("Lending and taking back",
         "I lent the wind to the bolt, took it back, and lent it again. The Ember's strength went to the seal and "
         "then up to the dais with me.",
         "The vault taught me the whole trick at once: nothing I give away is gone. It only waits for me to come "
         "back for it."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
