#!/usr/bin/env python3
"""Draws what a player reads while playing into Resources/Textures/UI: the HUD's half rings around the crosshair
(grey at rest, white when the mouse button's action applies, a gold glow while the button is held and a red glow
when it is refused), the give, extract and cycle labels, the aiming cross, the too-far sign, the crosshair of the
first levels, the journal's buttons and its blank page; and the deep red of trigger volumes in the editor. The PNGs
are committed; the game never runs this.

Needs python3, ImageMagick's convert and the DejaVu fonts (Debian: imagemagick, fonts-dejavu-core). Run from the
repository root:
    python3 tools/gen_hud_textures.py

The HUD's images all lie on the window centre at a fixed 0.1225 x 0.1633 of the window (the labels a little larger
and offset), 176 x 147 pixels on 1440 x 900. They are drawn at twice that, in that shape, so circles stay round.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_style import *  # noqa: E402,F401,F403
from gen_journal_page import draw_page  # noqa: E402
from gen_menu_textures import icon_play  # noqa: E402,F401

HUD = os.path.join(UI, "HUD")
JOURNAL = os.path.join(UI, "Journal")
W, H = 352, 294  # twice 176 x 147
CX, CY = W // 2, H // 2
RING_R = 124  # the ring's middle line; the crosshair's icons fit inside it
WHITE = "#ffffff"


def ring(path, side, colour, width, halo=None, halo_radius=0):
    """A half ring on the left or the right of the crosshair, open at the top and the bottom."""
    start, end = (112, 248) if side == "left" else (-68, 68)
    # Short segments: ImageMagick 6 closes an open arc with its chord.
    points = [(CX + RING_R * math.cos(math.radians(a)), CY + RING_R * math.sin(math.radians(a)))
              for a in range(start, end + 1, 4)]
    segments = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        segments += ["-draw", "line %.1f,%.1f %.1f,%.1f" % (x0, y0, x1, y1)]
    layer = ["(", "-size", "%dx%d" % (W, H), "xc:none", "-fill", "none", "-stroke", colour, "-strokewidth",
             str(width), *segments, ")"]
    if halo:
        layer = haloed(layer, halo, halo_radius, "75%")
    else:
        layer = shadowed(layer, 3, "60%")
    save("-size", "%dx%d" % (W, H), "xc:none", *layer, *over(), path)


def rings():
    for side in ("left", "right"):
        name = "LeftOuter" if side == "left" else "RightOuter"
        ring(os.path.join(HUD, name + "Gray.png"), side, "rgba(170,180,205,0.55)", 8)
        ring(os.path.join(HUD, name + "White.png"), side, WHITE, 10, "rgba(255,255,255,0.9)", 5)
        ring(os.path.join(HUD, name + "Glow.png"), side, GOLD_LIGHT, 14, GOLD, 12)
        ring(os.path.join(HUD, name + "GlowRefused.png"), side, "#ff8a78", 14, RED, 12)


def label(path, word, centre):
    """A label 468 x 402 (twice 234 x 201). centre: where the word's middle lies in it; the crosshair's centre is
    at (211, 183) in the give and extract labels and at (257, 219) in the cycle label, so the left button's words
    sit under the left ring and the right button's over the right one."""
    w, h = 468, 402
    x, y = centre
    layer = text_layer(w, h, word, SANS_BOLD, 34, WHITE, gravity="Center", x=x - w // 2, y=y - h // 2, kerning=2)
    save("-size", "%dx%d" % (w, h), "xc:none", *shadowed(layer, 4, "95%"), *over(), path)


def labels():
    label(os.path.join(HUD, "LTextGive.png"), "GIVE", (150, 346))
    label(os.path.join(HUD, "LTextExtract.png"), "EXTRACT", (160, 346))
    label(os.path.join(HUD, "RTextCycle.png"), "CYCLE", (318, 58))


def marks():
    # The aiming cross at the centre, over the held ability's icon.
    arms = []
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        arms += ["-draw", "line %d,%d %d,%d" % (CX + 8 * dx, CY + 8 * dy, CX + 26 * dx, CY + 26 * dy)]
    save("-size", "%dx%d" % (W, H), "xc:none",
         *shadowed(["(", "-size", "%dx%d" % (W, H), "xc:none", *stroke(WHITE, 4), *arms, ")"], 3, "90%"),
         *over(), os.path.join(HUD, "Cross.png"))
    # Refused: a red sign of "not this", a ring with a bar across, inside the HUD's rings.
    r = 92
    sign = ["(", "-size", "%dx%d" % (W, H), "xc:none", *stroke("#ff6a58", 10),
            "-draw", "circle %d,%d %d,%d" % (CX, CY, CX + r, CY),
            "-draw", "line %d,%d %d,%d" % (CX - 65, CY + 65, CX + 65, CY - 65), ")"]
    save("-size", "%dx%d" % (W, H), "xc:none", *haloed(sign, RED, 6, "70%"), *over(), os.path.join(HUD, "TooFar.png"))
    # The crosshair of the first levels: a fine gold ring with four ticks and a dot.
    ticks = []
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        ticks += ["-draw", "line %d,%d %d,%d" % (CX + 40 * dx, CY + 40 * dy, CX + 62 * dx, CY + 62 * dy)]
    cross = ["(", "-size", "%dx%d" % (W, H), "xc:none", *stroke(GOLD_LIGHT, 5),
             "-draw", "circle %d,%d %d,%d" % (CX, CY, CX + 50, CY), *ticks,
             *solid(WHITE), "-draw", "circle %d,%d %d,%d" % (CX, CY, CX + 5, CY), ")"]
    save("-size", "%dx%d" % (W, H), "xc:none", *shadowed(cross, 3, "85%"), *over(),
         os.path.join(HUD, "CrosshairNth.png"))


# --- the journal ----------------------------------------------------------------------------------------------------
def icon_arrow(direction):
    def draw(c):
        d = 1 if direction == "right" else -1
        tip = 120 + 32 * d
        return stroke(c, 12) + ["-draw", "line %d,92 %d,92" % (120 - 30 * d, tip - 6 * d)] + solid(c) + [
            "-draw", "polygon %d,92 %d,66 %d,118" % (tip + 4 * d, tip - 26 * d, tip - 26 * d)]
    return draw


def icon_onwards(c):
    # Two chevrons: on to the next level.
    args = stroke(c, 10)
    for x in (92, 124):
        args += ["-draw", "line %d,56 %d,84" % (x, x + 26), "-draw", "line %d,84 %d,112" % (x + 26, x)]
    return args


def journal():
    # Back and next sit over the page's edges at 0.1675 x 0.25 of the window (241 x 225 on 1440 x 900): round
    # buttons on a clear frame, whose word goes under the disc.
    for key, word, direction in (("BACK", "BACK", "left"), ("NEXT", "NEXT", "right")):
        for state in ("off", "on", "reject"):
            disc_button(os.path.join(JOURNAL, camel("TEX_BTN_%s_%s" % (key, state.upper())) + ".png"), word,
                        icon_arrow(direction), state)
    for state in ("off", "on"):
        tile(os.path.join(JOURNAL, "BtnNextLevel%s.png" % state.capitalize()), "NEXT LEVEL", icon_onwards, state,
             label_size=27)
    problem = draw_page(os.path.join(JOURNAL, "MemChk1.png"), "Journal",
                        ["Nothing is written here yet.",
                         "What you find along the way will fill these pages: keep walking, and look again later."])
    if problem:
        sys.exit(problem)


def deep_red():
    # Trigger volumes in the editor: half see-through boxes of deep red, their edges a little lighter.
    save("-size", "64x64", "xc:#7a1020", "-fill", "none", "-stroke", "#c8404c", "-strokewidth", "3",
         "-draw", "rectangle 1,1 62,62", os.path.join("Resources", "Textures", "DeepRed.png"))


def main():
    check_tools()
    rings()
    labels()
    marks()
    journal()
    deep_red()


if __name__ == "__main__":
    main()
