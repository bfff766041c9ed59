#!/usr/bin/env python3
"""Draws the scenery textures the levels build with: stone and mossy stone for floors and walls, planks, iron for
gates and doors, pressure pads (off and lit), the exit's glow, the checkpoint rune, dark water for pit floors, and
the floating page that opens a level's journal. Each is a 128 x 128 RGBA PNG under Resources/Textures/Level, listed
in Resources/Config/Texture3DFileList.txt. The cube model maps a whole texture onto each face, so the pictures read
well stretched over a large block: broad shapes, soft grain.

    python3 tools/gen_level_textures.py    (from the repository root)

Needs ImageMagick's convert. Seeds are fixed, so a rerun writes the same files.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ui_style import check_tools, save  # noqa: E402

OUT = os.path.join("Resources", "Textures", "Level")
S = 128


def grain(seed, low, high, blur=1.2):
    """A soft ground between two colours: plasma noise, made grey, then mapped onto the colours (plasma alone adds
    colours of its own)."""
    return ["-size", "%dx%d" % (S, S), "-seed", str(seed), "plasma:", "-colorspace", "Gray", "-blur", "0x%g" % blur,
            "-auto-level", "-colorspace", "sRGB", "+level-colors", "%s,%s" % (high, low)]


def tiles(colour, width, step):
    """Joints of square tiles, drawn over the picture on the stack."""
    draws = []
    for k in range(0, S + 1, step):
        draws += ["-draw", "line %d,0 %d,%d" % (k, k, S), "-draw", "line 0,%d %d,%d" % (k, S, k)]
    return ["-stroke", colour, "-strokewidth", str(width), "-fill", "none"] + draws + ["-stroke", "none"]


def texture(name, *ops):
    save(*ops, os.path.join(OUT, name))


def main():
    check_tools()
    texture("Stone.png", *grain(3, "#8a8780", "#5f5c57"), *tiles("#3f3d3a", 2, 64))
    texture("Moss.png", *grain(5, "#6f7a5a", "#3f4f35"), *tiles("#2c3326", 2, 64),
            "(", *grain(6, "#5f8a3a", "#1d2a14", 3), ")", "-compose", "Overlay", "-composite")
    planks = ["-stroke", "#3b2614", "-strokewidth", "2"]
    for y in range(0, S + 1, 32):
        planks += ["-draw", "line 0,%d %d,%d" % (y, S, y)]
    texture("Planks.png", *grain(7, "#9a6b3f", "#6e4626"), "-motion-blur", "0x8+0", *planks)
    bars = ["-stroke", "#1a1c22", "-strokewidth", "6"]
    for x in range(16, S, 32):
        bars += ["-draw", "line %d,0 %d,%d" % (x, x, S)]
    texture("Gate.png", *grain(9, "#4a4f5c", "#2c2f38"), *bars, "-stroke", "#8f7340", "-strokewidth", "4",
            "-fill", "none", "-draw", "rectangle 4,4 %d,%d" % (S - 5, S - 5), "-draw", "line 0,64 %d,64" % S)
    for name, rim, core in (("Pad.png", "#8f7340", "#4a3b22"), ("PadOn.png", "#ffdc92", "#e0b45c")):
        texture(name, *grain(11, "#6a6760", "#4a4843"), "-fill", core, "-stroke", rim, "-strokewidth", "8",
                "-draw", "circle 64,64 64,14", "-stroke", "none", "-fill", rim, "-draw", "circle 64,64 64,50")
    texture("Exit.png", "-size", "%dx%d" % (S, S), "radial-gradient:#fff6d8-#d99a2b", "(",
            *grain(13, "#ffffff", "#e0b45c", 4), ")", "-compose", "Multiply", "-composite")
    texture("Rune.png", *grain(15, "#4f5a6a", "#2e3540"), "-stroke", "#9fe3ff", "-strokewidth", "6", "-fill",
            "none", "-draw", "line 64,18 64,110", "-draw", "line 34,44 94,84", "-draw", "line 94,44 34,84",
            "-draw", "circle 64,64 64,30", "(", "+clone", "-blur", "0x3", ")", "-compose", "Screen", "-composite")
    texture("Water.png", *grain(17, "#061422", "#1a4566", 2.5))
    texture("Page.png", "-size", "%dx%d" % (S, S), "gradient:#f6eedb-#e0cfa6", "-stroke", "#8f7340",
            "-strokewidth", "3", "-fill", "none", "-draw", "rectangle 8,8 %d,%d" % (S - 9, S - 9), "-stroke",
            "#2a2640", "-strokewidth", "2", *sum((["-draw", "line 24,%d 104,%d" % (y, y)]
                                                   for y in range(30, 110, 14)), []))


if __name__ == "__main__":
    main()
