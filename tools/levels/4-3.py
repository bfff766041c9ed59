#!/usr/bin/env python3
"""4-3 HOMECOMING: down from the mountain to the house Zyla left, with everything the world has taught. A jump up to
the pressure pad sinks the garden gate; a crystal's Dilate grows a stepping stone out of the river; on the far bank
the waterfall is made passable (Ethereal) and the raft woken (Motion), and it carries her through the falling water
across the lake; its landing opens the gate of the house. She carries the summit's light (Radiance, which only
wants carrying) from the landing to the hearth, where the guide says her last words, and goes out into the end.

    garden (z 8..-2.5; the pad on a step to the left) -> the gate at z -2.5 -> riverbank (z -2.5..-7) -> the river
    (z -7..-9.6) and its stepping stone -> far bank (z -9.6..-14, checkpoint) -> the lake and the raft (z -14..-24),
    the waterfall at z -18 -> the landing and the house gate at z -25.5 -> the house (z -25.5..-34: hearth, page,
    the way out)
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import DILATE, ETHEREAL, MOTION, RADIANCE, Level  # noqa: E402


# Everything past the river lies this much lower than the garden.
LOW = -0.25


def make():
    level = Level("4-3")
    level.player((0, 1.0, 6))
    level.companion((0.8, 1.8, 6.5))
    level.guide((-1.6, 2.0, 4.5))

    level.floor("Garden", -3, 3, -7, 8, texture="TEX_MOSS")
    level.floor("FarBank", -3, 3, -14, -9.6, top=LOW, texture="TEX_MOSS")
    level.floor("HomeShore", -4, 4, -34, -24, top=LOW)
    level.floor("Hearthstone", -4, 4, -34, -25.5, top=LOW + 0.02, depth=0.1, texture="TEX_PLANKS")
    for i, (x, z) in enumerate(((-2.7, 7.4), (2.7, -6.6), (-2.7, -13.6), (3.7, -24.4))):
        level.block("Lantern%d" % i, (x, (0 if z > -7 else LOW) + 0.4, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    # The garden gate, and the pressure pad that sinks it, on a step to the left: a jump up, then stand on it.
    level.block("GateWallLeft", (-2.25, 1.25, -2.5), (1.5, 2.5, 0.4))
    level.block("GateWallRight", (2.25, 1.25, -2.5), (1.5, 2.5, 0.4))
    level.prop("GardenGate", (0, 1.25, -2.5), (3.0, 2.5, 0.3))
    level.floor("PadStep", -3, -1.4, 0, 2, top=0.8, depth=1.8, texture="TEX_STONE")
    level.prop("PadPlate", (-2.2, 0.85, 1.0), (0.9, 0.1, 0.9), "TEX_PAD")
    level.trigger("Pad", (-2.2, 1.2, 1.0), (0.8, 0.6, 0.8), "Condition: CollidedWithPlayer",
                  "Action: SetTexture PadPlate TEX_PAD_ON", "Action: Move GardenGate 0.2 2 0,-1.4,-2.5",
                  "Action: PlaySFX SFX_CHECKPOINT 0.6 false")

    # The river: the stepping stone lies in it, its top well below the banks; with Dilate it grows to bridge the
    # river, its top (pulsing a little at full size) never above the near bank and always above the far one, so
    # that the way over it only ever steps down.
    level.pit("River", -12, 12, -9.6, -7, bottom=-5)
    level.interactable("DilateCrystal", (2.2, 1.0, -4.5), 0.5, DILATE)
    level.interactable("SteppingStone", (0, -1.45, -8.3), 1.0, min_scale=1.0, max_scale=2.8)
    level.checkpoint("PastTheRiver", (0, LOW, -11.0))

    # The lake. The waterfall falls across it just above the raft's deck, at the heroine's height: the raft slides
    # beneath it, its rider meets it. The raft waits at the far bank; its landing opens the house.
    level.pit("Lake", -12, 12, -24, -14, bottom=-5)
    level.interactable("EtherealCrystal", (-2.2, LOW + 0.9, -12.4), 0.5, ETHEREAL)
    level.interactable("MotionCrystal", (2.2, LOW + 0.9, -12.4), 0.5, MOTION)
    level.interactable("Waterfall", (0, LOW + 0.6, -18.0), (6.0, 0.8, 0.4), min_scale=6.0, max_scale=6.0)
    level.interactable("Raft", (0, LOW - 0.2, -15.25), (2.0, 0.4, 2.5), min_scale=2.0, max_scale=2.0,
                       waypoints=((0, LOW - 0.2, -15.25), (0, LOW - 0.2, -22.75)), rest=3.0, speed=1.2)
    level.trigger("Landing", (0, LOW - 0.2, -22.75), (0.6, 0.2, 0.6), "Condition: CollidedWithInteractable Raft",
                  "Action: Move HouseGate 0.5 2 0,%s,-25.5" % levelkit.num(LOW - 1.0), "Action: PlaySFX SFX_BELL 0.8 false")

    # The house: its gate, the summit's light on the landing, the cold hearth, the last page and the way out. Its
    # walls are too high to jump and low enough for the camera behind the heroine to look over them.
    level.block("HouseWallLeft", (-2.75, LOW + 0.85, -25.5), (2.5, 1.7, 0.4), "TEX_PLANKS")
    level.block("HouseWallRight", (2.75, LOW + 0.85, -25.5), (2.5, 1.7, 0.4), "TEX_PLANKS")
    level.prop("HouseGate", (0, LOW + 0.85, -25.5), (3.0, 1.7, 0.3))
    level.interactable("SummitLight", (-2.4, LOW + 1.0, -24.6), 0.5, RADIANCE)
    level.interactable("Hearth", (1.3, LOW + 0.45, -29.8), 0.8)
    level.checkpoint("Home", (0, LOW, -26.8))
    level.journal_page("LastPage", (0, LOW, -30.6))
    level.exit("Exit", (0, LOW, -33.0), "END_OF_LEVEL")

    level.ambient(0.34, 0.32, 0.34)
    level.sun((-0.3, -1, -0.6), colour=(1.0, 0.9, 0.75), diffuse=0.7)
    level.lamp((-2.2, 2.0, 1.0), (1.0, 0.85, 0.6), 0.6)
    level.lamp((0, 2.0, -8.3), (0.8, 0.9, 1.0), 0.6)
    level.lamp((0, 2.5, -18.0), (0.7, 0.85, 1.0), 0.9)
    level.lamp((1.3, 2.0, -29.8), (1.0, 0.7, 0.4), 1.4)
    level.lamp((0, 2.5, -33.0), (1.0, 0.9, 0.6), 1.0)

    level.dialog("""
comment: 4-3: the way home, everything at once, and the guide's farewell.
Mary: The way home, Zyla. Down the mountain, over the water, to your own door.
Zyla: I had almost forgotten there was a door. time: 9

Mary: The gate first. Find something to stand on. time: 4
<end>

Mary: The river is too wide. The crystal's Dilate can raise a stone out of it. time: 5
<end>

Mary: The last water. The raft sleeps and the waterfall is solid as stone. You know what they need. time: 6
<end>

Mary: The summit's light is on the landing. Carry it in: the hearth has been cold a long time. time: 6
<end>

Mary: There. The world is awake, and the house is warm, and so are you.
Zyla: Will you stay? time: 6

Mary: I was only ever the light that woke you, Zyla. Keep it burning. Goodbye.
Zyla: Goodbye, Mary. time: 7
<end>
""")
    level.waypoint("Start", (0, 1.0, 5.5), ai="Start", camera="ShowTheWayHome")
    level.waypoint("AtTheRiver", (0, 1.0, -4.0), distance=1.5, ai="AtTheRiver")
    level.waypoint("AtTheLake", (0, 1.0, -11.8), distance=1.5, ai="AtTheLake", camera="ShowTheLake")
    level.waypoint("OnTheLanding", (0, 1.0, -24.3), distance=1.2, ai="OnTheLanding")
    level.waypoint("AtTheHearth", (0, 1.0, -29.6), distance=1.0, ai="AtTheHearth", camera="Farewell")
    level.ai_script("Start", """
Idle: 0.5
Dialog: Dialog4-31_1
MoveTime: AI | -1.6, 2.4, 1.5 | 4
Idle: 9
""")
    level.ai_script("AtTheRiver", """
MoveTime: AI | 1.4, 1.6, -6.6 | 1.5
Dialog: Dialog4-33_1
Idle: 5
""")
    level.ai_script("AtTheLake", """
MoveTime: AI | -1.6, 1.8, -15.0 | 2
Dialog: Dialog4-34_1
Idle: 6
""")
    level.ai_script("OnTheLanding", """
MoveTime: AI | -1.4, 1.8, -24.0 | 1.5
Dialog: Dialog4-35_1
Idle: 6
""")
    level.ai_script("AtTheHearth", """
MoveTime: AI | -1.2, 1.8, -29.8 | 2
Dialog: Dialog4-36_1
Idle: 14
MoveTime: AI | 0, 6, -34 | 4
""")
    # Over the garden, the river and the lake to the house; SPACE skips it.
    level.camera_script("ShowTheWayHome", """
Delay: 0.5
MoveLookPosition: 0, 0.5, -2 | 0, 1, -29 | 4, 4, 10 | 5, 6, -14 | 5
Idle: 1
""")
    level.camera_script("ShowTheLake", """
MoveLookPosition: 0, 0.5, -15 | 0, 0.8, -22 | 6, 3, -10 | 6, 3, -17 | 3
""")
    # The farewell: the camera turns to the guide by the hearth.
    level.camera_script("Farewell", """
MoveLookTarget: Baka | 0, 2.5, -25.0 | 3.5, 2.5, -26.0 | 4
Idle: 3
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 0, -14 | 0, 0, -14 | 12, 10, 2 | 12, 10, 2 | 30
""")

    level.journal(
        ("Homecoming",
         "The house was where I left it. The gate stuck, the river had risen, the lake had grown a waterfall. "
         "None of it stopped me: I know how the world works now, because I woke it.",
         "I carried the summit's light the last few steps myself and put it in the hearth."),
        ("Mary",
         "She did not come in. She said she had only ever been the light that woke me, and that I should keep it "
         "burning.",
         "The fire is warm. Outside, the whole world is awake. I think I will go and see it."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
