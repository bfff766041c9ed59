#!/usr/bin/env python3
"""3-3 WINDS: islands in a strong wind, and stones that ride it. The wind is Motion, and there is only ever one of
it in hand: the player fetches the Vane's wind from its walkway (Ethereal from the Mist makes the walkway's
screen passable), gives it to the raft and rides across; on the far island one wind must turn two locks, so she gives
the Weathercock's wind to the Key, which slides into the east lock and lifts the shutter, takes it back, and gives
it to the Sail, which rises into the west lock and slides the bridge over the last gap.

    near island (z 8..-1): the Mist holds Ethereal, the Screen closes the Vane's walkway -> the raft Gust (z -1..-11)
    -> far island (z -11..-19.2, checkpoint): the Weathercock holds Motion; the Key and the EastLock lift the
    Shutter, the Sail and the WestLock slide the Bridge (z -19.2..-23.2) -> the last island, 0.6 up, with the
    journal page and the exit
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levelkit  # noqa: E402
from levelkit import ETHEREAL, MOTION, Level  # noqa: E402


def make():
    level = Level("3-3")
    level.player((0, 1.0, 6))
    level.companion((0.8, 1.8, 6.5))
    level.guide((-1.6, 2.0, 4.5))

    level.floor("NearIsland", -5, 4, -1, 8, texture="TEX_MOSS")
    level.floor("FarIsland", -4, 4, -19.2, -11, texture="TEX_MOSS")
    level.floor("LastIsland", -3, 3, -29, -23.2, top=0.6, depth=1.6, texture="TEX_MOSS")

    # The Vane stands out on a walkway off the near island's west end, round a corner, and the Screen, an
    # interactable as wide as the walkway, closes it. Ethereal from the Mist lets the player walk through; past
    # the corner nothing stands between the camera and the Vane.
    level.floor("Walkway", -9, -5, 2, 3.5)
    level.floor("Spur", -9, -7, 0, 2)
    level.interactable("Screen", (-5.3, 1.25, 2.75), (0.3, 2.5, 1.9))
    level.interactable("Vane", (-8.0, 0.5, 0.8), 0.8, abilities=MOTION)
    level.interactable("Mist", (1.8, 0.5, 3.0), 0.8, abilities=ETHEREAL)

    # The raft waits at the near island until it has the wind, then goes back and forth, resting at each shore.
    level.interactable("Gust", (0, -0.25, -2), (2.0, 0.5, 2.0), waypoints=((0, -0.25, -2), (0, -0.25, -10)),
                       rest=3.0, speed=1.5)

    # The far island: one wind, two locks.
    level.interactable("Weathercock", (-2.6, 0.5, -13), 0.8, abilities=MOTION)
    level.block("WallWest", (-2.5, 1.25, -19.0), (3.0, 2.5, 0.4))
    level.block("WallEast", (2.5, 1.25, -19.0), (3.0, 2.5, 0.4))
    level.prop("Shutter", (0, 1.25, -19.0), (2.0, 2.5, 0.35))
    # The Key slides along the east side into the lock at the foot of the wall and back.
    level.interactable("Key", (2.6, 0.45, -14.5), 0.8, waypoints=((2.6, 0.45, -14.5), (2.6, 0.45, -17.9)),
                       rest=1.5, speed=1.5)
    level.block("EastRune", (2.6, 1.2, -18.72), (0.8, 0.8, 0.1), "TEX_RUNE")
    level.trigger("EastLock", (2.6, 0.45, -18.3), (0.6, 0.6, 0.5),
                  "Condition: CollidedWithInteractable Key",
                  "Action: Move Shutter 0.3 1.5 0,4.2,-19",
                  "Action: PlaySFX SFX_CHECKPOINT 0.8 false",
                  "Action: EmitParticle Absorb")
    # The Sail rises into the lock in the sky over the west side.
    level.interactable("Sail", (-2.6, 0.45, -16.6), 0.8, waypoints=((-2.6, 0.45, -16.6), (-2.6, 3.0, -16.6)),
                       rest=1.5, speed=1.5)
    level.block("WestRune", (-2.6, 3.9, -16.6), (0.9, 0.1, 0.9), "TEX_RUNE")
    level.prop("Bridge", (-7.0, -0.25, -21.2), (2.4, 0.5, 4.0), "TEX_PLANKS")
    level.trigger("WestLock", (-2.6, 3.0, -16.6), (0.6, 0.6, 0.6),
                  "Condition: CollidedWithInteractable Sail",
                  "Action: Move Bridge 0.5 2.5 0,-0.25,-21.2",
                  "Action: PlaySFX SFX_CHECKPOINT 0.8 false",
                  "Action: EmitParticle Absorb")

    level.pit("Sky", -14, 14, -34, 12, bottom=-6)
    level.checkpoint("FarStone", (0, 0, -12.0), size=(8.0, 2.0, 0.8))
    level.journal_page("Winds", (0, 0.6, -25.0))
    level.exit("Exit", (0, 0.6, -27.2), "3-4")
    for i, (x, y, z) in enumerate(((3.6, 0, 7.6), (3.6, 0, -0.6), (-3.6, 0, -11.4), (2.6, 0.6, -28.6))):
        level.block("Post%d" % i, (x, y + 0.4, z), (0.35, 0.8, 0.35), "TEX_RUNE")

    level.ambient(0.32, 0.32, 0.34)
    level.sun((0.4, -0.8, -0.4), colour=(0.95, 0.95, 1.0), diffuse=0.7, ambient=0.08)
    level.lamp((-7.5, 2.2, 1.5), (0.8, 0.9, 1.0), 0.8)
    level.lamp((2.6, 2.2, -18), (1.0, 0.85, 0.5), 0.8)
    level.lamp((-2.6, 4.4, -16.6), (1.0, 0.85, 0.5), 0.8)
    level.lamp((0, 3.6, -27.2), (1.0, 0.9, 0.6), 1.2)

    level.dialog("""
comment: 3-3: one wind in hand, carried from stone to stone.
Zyla: The wind is so strong up here.
Mary: Strong enough to carry stones, and you. That raft only needs the wind. time: 6
<end>

Mary: The Vane out on the walkway holds the wind, but a screen shuts it off. Make it passable first. time: 7
<end>

Zyla: Two locks, and only one wind.
Mary: Give it to a key, and take it back once its lock has turned. time: 6
<end>

Mary: The winds are with you. The way on is over the bridge. time: 4
<end>
""")
    level.waypoint("Gale", (0, 1.0, 5.5), ai="Gale", camera="ShowTheWinds")
    level.waypoint("AtThePen", (-1.0, 1.0, 3.5), distance=2.0, ai="AtThePen")
    level.waypoint("FarShore", (0, 1.0, -12.4), distance=1.2, ai="FarShore", camera="ShowTheLocks")
    level.waypoint("OnTheBridge", (0, 1.0, -21.2), distance=1.5, ai="OnTheBridge")
    level.ai_script("Gale", """
Idle: 0.5
Dialog: Dialog3-31_1
MoveTime: AI | 1.4, 2.0, 2.5 | 4
Idle: 4
""")
    level.ai_script("AtThePen", """
MoveTime: AI | -4.0, 2.6, 1.2 | 1.5
Dialog: Dialog3-32_1
Idle: 8
""")
    level.ai_script("FarShore", """
MoveTime: AI | 0.8, 2.6, -14 | 1.5
Dialog: Dialog3-33_1
Idle: 8
""")
    level.ai_script("OnTheBridge", """
MoveTime: AI | 1.2, 2.4, -25 | 2
Dialog: Dialog3-34_1
Idle: 3
""")
    # Over the raft's way to the far island and its shut wall, then back to the near island.
    level.camera_script("ShowTheWinds", """
Delay: 0.5
MoveLookPosition: 0, 0, -2 | 0, 1, -18 | 0, 4, 10 | 6, 6, -6 | 4
Idle: 1
MoveLookPosition: 0, 1, -18 | -6.5, 1, 2.0 | 6, 6, -6 | 3, 4, 9 | 2
""")
    # The two locks and what they turn.
    level.camera_script("ShowTheLocks", """
Delay: 0.3
MoveLookPosition: 2.6, 0.5, -18 | -2.6, 2.5, -17 | 5, 4, -11 | -5, 5, -11 | 3
Idle: 1
""")
    level.camera_script("Thumbnail", """
MoveLookPosition: 0, 0, -9 | 0, 0, -9 | 9, 8, 4 | 9, 8, 4 | 30
""")

    level.journal(
        ("Winds",
         "Up here the wind never stops. Mary says it is the oldest thing in the world, older than the stones, and "
         "that the stones learned to move by riding it.",
         "I fetched the Vane's wind from its walkway and lent it to a raft. It carried me over the gap like a leaf."),
        ("One wind, two locks",
         "I had only one wind to give. I gave it to the Key, and when its lock had turned I took it back and gave "
         "it to the Sail.",
         "Nothing I take is lost. It only waits in my hand for the next stone that needs it."))
    return level


if __name__ == "__main__":
    levelkit.main(make)
