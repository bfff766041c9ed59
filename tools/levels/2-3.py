#!/usr/bin/env python3
"""2-3 THE BRIDGE: day breaks over a chasm, the end of the second chapter. The bridge lies drawn back beside the
far side; its pressure pad is on an island no one can walk to. Zyla gives the beacon's Motion to the cart-stone at
the edge, which sails to the island and settles on the pad: the bridge slides out. Across it a door-stone shuts the
narrow way; the ghost stone by the start holds Ethereal, and she carries it over the bridge to the door.

    start (z 8..0: the Beacon, the Ghost, the Cart at the left edge) -> chasm (z 0..-9) with the pad's island to
    the left (x -8..-5) -> the Bridge slides in from the right -> far side (z -9..-12, checkpoint) -> the narrow
    way (z -12..-17) with the Door -> the exit (z -19.5)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import ETHEREAL, MOTION, NONE, Level  # noqa: E402

CART_Y = 0.55      # the cart (a unit cube) just above the ground
BRIDGE_Y = -0.15   # the bridge's top flush with the ground


def make():
    level = Level("2-3")
    level.player((0, 1.0, 5.5))
    level.companion((0.8, 1.8, 6.0))
    level.guide((-1.6, 2.0, 4.0))

    level.floor("Start", -3, 3, 0, 8, texture="TEX_MOSS")
    level.floor("Island", -8.5, -5.0, -7.5, -3.5, texture="TEX_MOSS")
    level.floor("FarSide", -3, 3, -12, -9, texture="TEX_MOSS")
    level.floor("NarrowWay", -1.5, 1.5, -17, -12)
    level.floor("ExitStones", -2.5, 2.5, -22, -17, texture="TEX_MOSS")
    level.pit("Chasm", -18, 18, -28, 14, bottom=-6)

    level.interactable("Beacon", (2.0, 1.0, 3.0), 0.7, abilities=MOTION)
    level.block("BeaconStand", (2.0, 0.3, 3.0), (0.45, 0.6, 0.45), "TEX_RUNE")
    level.interactable("Ghost", (-2.0, 1.0, 4.5), 0.7, abilities=ETHEREAL)
    level.block("GhostStand", (-2.0, 0.3, 4.5), (0.45, 0.6, 0.45), "TEX_RUNE")
    # The cart waits at the start's left edge; given Motion, it sails over to the pad and back, resting on each.
    level.interactable("Cart", (-2.4, CART_Y, 0.6), 1.0, abilities=NONE, rest=3.0, speed=1.5,
                       waypoints=((-2.4, CART_Y, 0.6), (-6.8, CART_Y, -5.5)))
    level.prop("Pad", (-6.8, -0.02, -5.5), (1.4, 0.1, 1.4), "TEX_PAD")
    level.trigger("PadPress", (-6.8, 0.5, -5.5), (1.2, 0.8, 1.2), "Condition: CollidedWithInteractable Cart",
                  "Action: SetTexture Pad TEX_PAD_ON", "Action: PlaySFX SFX_CHECKPOINT 0.8 false",
                  "Action: Move Bridge 0.5 2 0,%s,-4.5" % BRIDGE_Y)
    # Drawn back to the right of the chasm until the pad sends it over.
    level.prop("Bridge", (7.0, BRIDGE_Y, -4.5), (2.2, 0.3, 8.8), "TEX_PLANKS")
    # As wide as the narrow way: nothing is left to squeeze past.
    level.interactable("Door", (0, 1.5, -14.5), 3.0, abilities=NONE)

    level.checkpoint("OverTheBridge", (0, 0, -10.2), size=(6.0, 2.0, 1.0))
    level.journal_page("Daybreak", (0, 0, -18.2))
    level.exit("Exit", (0, 0, -20.0), "3-1")
    for i, (x, z) in enumerate(((-2.6, 7.4), (2.6, 7.4), (-2.6, -9.5), (2.6, -9.5), (-2.1, -21.5), (2.1, -21.5))):
        level.block("Post%d" % i, (x, 0.4, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    level.ambient(0.3, 0.3, 0.32)
    level.sun((-0.4, -1, -0.6), colour=(1.0, 0.95, 0.85), diffuse=0.75)
    level.lamp((0, 3.0, 3.0), (1.0, 0.9, 0.7), 0.6)
    level.lamp((-6.8, 2.5, -5.5), (1.0, 0.85, 0.5), 0.8)
    level.lamp((0, 3.5, -14.5), (0.9, 0.9, 1.0), 0.6)
    level.lamp((0, 3.0, -20), (1.0, 0.85, 0.4), 1.0)

    level.dialog("""
comment: 2-3: Motion sends the cart to the pad, the bridge slides out; Ethereal carried across for the door.
Zyla: Day! And a chasm, and a bridge drawn back out of reach.
Mary: Its pad is on that island. Nobody walks there, but a stone could sail there. time: 8

Mary: Give the beacon's Motion to the cart-stone at the edge, and watch. time: 5
<end>

Mary: There it goes. Over the bridge, now. time: 4
<end>

Mary: A door-stone. Did you bring the ghost stone's gift? If not, it waits by the start. time: 6
<end>

Mary: That was the last of the night's lessons. Tomorrow we climb. time: 4
<end>
""")
    level.waypoint("Daylight", (0, 1.0, 5.0), ai="Daylight", camera="ShowTheBridge")
    level.waypoint("AtTheEdge", (0, 1.0, 0.8), distance=1.2, ai="AtTheEdge")
    level.waypoint("AtTheDoor", (0, 1.0, -11.6), distance=1.2, ai="AtTheDoor")
    level.waypoint("PastTheDoor", (0, 1.0, -17.6), distance=1.2, ai="PastTheDoor")
    level.ai_script("Daylight", """
Idle: 0.5
Dialog: Dialog2-31_1
MoveTime: AI | -1.4, 2.0, 2.4 | 4
Idle: 10
""")
    level.ai_script("AtTheEdge", """
MoveTime: AI | 1.6, 2.2, -1.0 | 2
Dialog: Dialog2-33_1
Idle: 4
""")
    level.ai_script("AtTheDoor", """
MoveTime: AI | -1.6, 2.4, -12.2 | 2
Dialog: Dialog2-34_1
Idle: 6
""")
    level.ai_script("PastTheDoor", """
MoveTime: AI | 1.2, 2.2, -19.5 | 2
Dialog: Dialog2-35_1
Idle: 4
""")
    level.camera_script("ShowTheBridge", """
Delay: 0.5
MoveLookPosition: -2.4, 0.5, 0.6 | -6.8, 0, -5.5 | 2, 4, 8 | 0, 5, 3 | 3
MoveLookPosition: -6.8, 0, -5.5 | 7, 0, -4.5 | 0, 5, 3 | 0, 6, 2 | 2.5
Idle: 1
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 0, -6 | 0, 0, -6 | -9, 9, 6 | -9, 9, 6 | 30
""")

    level.journal(
        ("The bridge",
         "Morning, at last, and the first thing it showed me was a chasm. The bridge lay drawn back beside it, and "
         "its pad sat on an island in the middle of nothing.",
         "I cannot fly, but a stone with Motion can. I gave the cart-stone the beacon's gift and it sailed out and "
         "sat on the pad, and the bridge slid over to meet me."),
        ("Carrying",
         "Some gifts have to be carried a long way. I took Ethereal from the ghost stone and walked it over the "
         "bridge to the door-stone on the other side.",
         "Mary says the night's lessons are over. Tomorrow we climb."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
