#!/usr/bin/env python3
"""4-2 THE SUMMIT: one Dilate for two tasks, one Ethereal for two. A crystal's Dilate grows the weight on its plate,
and the door in the wall slides open while the weight presses it; once through, Zyla takes the Dilate back from the
far side (the weight shrinks, leaves the plate and the door closes behind her) and grows the stair below the ridge
with it. On the ridge a cloud bridges the last gap, but it is thin as mist (Ethereal) and the ice wall beyond is
solid: the cloud's Ethereal, taken, makes the cloud a floor and, given, makes the ice passable.

    terrace (z 8..-4.2) -> the wall and its door at z -4.2, the weight on its plate before it -> hollow (z -4.2..-11)
    -> stair (Dilate, z -10) -> ridge 2 (z -11..-15, checkpoint) -> the cloud over the gap (z -15..-21) -> the ice
    wall at z -22 -> summit (z -21..-30, page, exit)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import DILATE, ETHEREAL, Level  # noqa: E402


def make():
    level = Level("4-2")
    level.player((0, 1.0, 6))
    level.companion((0.8, 1.8, 6.5))
    level.guide((-1.6, 2.0, 4.5))

    level.floor("Terrace", -5, 5, -11, 8, texture="TEX_MOSS")
    level.floor("Ridge", -4, 4, -15, -11, top=2.0, depth=3.0)
    level.floor("Summit", -4, 4, -30, -21, top=2.0, depth=5.0, texture="TEX_MOSS")
    for i, (x, y, z) in enumerate(((-4.4, 0, 6.5), (4.4, 0, 1.0), (-3.6, 2.0, -14.4), (3.6, 2.0, -29.4))):
        level.block("Cairn%d" % i, (x, y + 0.45, z), (0.4, 0.9, 0.4), "TEX_RUNE")

    # The wall across the terrace and its door, which slides into the wall's right half to open. The weight stands
    # on its plate just before the wall, to the right of the doorway: seen through the doorway from the far side,
    # within reach of a hand there.
    level.block("WallLeft", (-3.1, 1.25, -4.2), (3.8, 2.5, 0.4))
    level.block("WallRight", (3.1, 1.25, -4.2), (3.8, 2.5, 0.4))
    level.prop("Door", (0, 1.25, -4.2), (2.4, 2.5, 0.3))
    level.interactable("DilateCrystal", (-2.6, 1.1, -0.8), 0.5, DILATE)
    level.interactable("Weight", (1.6, 0.3, -2.9), 0.6, min_scale=0.6, max_scale=1.6)
    level.block("Plate", (1.6, 0.05, -2.9), (1.7, 0.1, 1.7), "TEX_PAD")
    # The plate's trigger hangs just above the small weight's top and inside the grown one: it holds only while
    # the weight is grown. While it holds the door opens; once the weight leaves it the door closes.
    level.trigger("PlatePressed", (1.6, 0.85, -2.9), (0.3, 0.2, 0.3), "Condition: CollidedWithInteractable Weight",
                  "Action: Move Door 0 2 3.0,1.25,-4.2", loop=True)
    level.trigger("PlateFree", (1.6, 0.85, -2.9), (0.3, 0.2, 0.3), "Condition: UncollidedWithInteractable Weight",
                  "Action: Move Door 0 2 0,1.25,-4.2", loop=True)

    # The stair at the ridge's foot: with Dilate its top is 1 above the hollow and 1 below the ridge.
    level.interactable("Stair", (0, 0, -10.0), 0.8, min_scale=0.8, max_scale=2.0)
    level.checkpoint("OnTheRidge", (0, 2.0, -12.5))

    # The gap, the cloud over it and the ice wall across the summit. The ice hangs at the heroine's own height, so
    # that she gives it the cloud's Ethereal looking straight ahead from the cloud's end.
    level.pit("Gap", -12, 12, -21, -15, bottom=-6)
    level.interactable("Cloud", (0, 1.8, -18.0), (2.4, 0.4, 6.0), ETHEREAL, min_scale=2.4, max_scale=2.4)
    level.interactable("IceWall", (0, 2.5, -22.0), (8.0, 2.0, 0.4), min_scale=8.0, max_scale=8.0)
    level.checkpoint("AtTheSummit", (0, 2.0, -23.4))
    level.journal_page("Memory", (0, 2.0, -25.0))
    level.exit("Exit", (0, 2.0, -28), "4-3")

    level.ambient(0.34, 0.34, 0.4)
    level.sun((-0.5, -1, -0.3), colour=(1.0, 0.97, 0.9), diffuse=0.75)
    level.lamp((1.6, 2.2, -2.9), (1.0, 0.85, 0.6), 0.7)
    level.lamp((0, 3.5, -10.0), (0.9, 0.9, 1.0), 0.6)
    level.lamp((0, 4.0, -18.0), (0.8, 0.9, 1.0), 0.9)
    level.lamp((0, 4.5, -27.0), (1.0, 0.9, 0.6), 1.3)

    level.dialog("""
comment: 4-2: the summit; one ability does two things, when it is handed on in the right order.
Mary: The summit, at last. The wall first: its door answers to the weight on the plate.
Zyla: And the weight answers to me. time: 8

Mary: The stair needs Dilate too, and there is only the one. Take it back from this side. time: 6
<end>

Mary: The cloud is thin as mist and the ice is solid. Perhaps they should trade. time: 6
<end>

Mary: Look down, Zyla. The whole world, awake. Now, one last road: home. time: 6
<end>
""")
    level.waypoint("Start", (0, 1.0, 5.5), ai="Start", camera="ShowTheSummit")
    level.waypoint("PastTheDoor", (0, 1.0, -5.6), distance=1.0, ai="PastTheDoor")
    level.waypoint("OnTheRidgeTop", (0, 3.0, -12.0), distance=1.5, ai="OnTheRidgeTop", camera="ShowTheCloud")
    level.waypoint("OnTheSummit", (0, 3.0, -23.6), distance=1.5, ai="OnTheSummit")
    level.ai_script("Start", """
Idle: 0.5
Dialog: Dialog4-21_1
MoveTime: AI | 0.4, 2.0, -1.8 | 4
Idle: 6
""")
    level.ai_script("PastTheDoor", """
MoveTime: AI | -1.4, 2.0, -7.0 | 1.5
Dialog: Dialog4-22_1
Idle: 5
""")
    level.ai_script("OnTheRidgeTop", """
MoveTime: AI | 1.6, 3.6, -18.0 | 2
Dialog: Dialog4-23_1
Idle: 5
""")
    level.ai_script("OnTheSummit", """
MoveTime: AI | -1.6, 4.0, -26.0 | 2
Dialog: Dialog4-24_1
Idle: 5
""")
    # The wall and the weight, then up over the ridge to the summit; SPACE skips it.
    level.camera_script("ShowTheSummit", """
Delay: 0.5
MoveLookPosition: 1.6, 0.5, -2.9 | 0, 2.5, -27 | 5, 3, 4 | 5, 7, -12 | 5
Idle: 1
""")
    # The cloud and the ice wall, from the side.
    level.camera_script("ShowTheCloud", """
MoveLookPosition: 0, 2, -18 | 0, 2.5, -22 | 7, 4, -13 | 7, 4, -19 | 3
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 1.5, -12 | 0, 1.5, -12 | 11, 9, 3 | 11, 9, 3 | 30
""")

    level.journal(
        ("The summit",
         "From up here the world is small enough to hold. Every place I woke lies below, lit, breathing.",
         "Mary made me carry one thing twice today and another thing the wrong way round. It was the only way up."),
        ("Trading",
         "The cloud could not hold me and the ice would not let me pass. I took what the cloud had and gave it to "
         "the ice, and both became what I needed.",
         "Mary says that is what waking the world was, all along."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
