#!/usr/bin/env python3
"""Makes the procedural content of the game world: the brushed-metal texture that objects made in the editor start
with (TEX_BMETAL). The output is committed under Resources; run this again, from the repository root, only to
change it.

    python3 tools/gen_world_content.py

Written with ImageMagick as 8-bit RGBA PNG (PNG32:), from a fixed seed so that a rerun gives the same file."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import convert  # noqa: E402

TEXTURES = os.path.join("Resources", "Textures")


def main():
    out = os.path.join(TEXTURES, "BrushedMetal.png")
    convert("-size", "64x64", "-seed", "9", "plasma:grey62-grey42", "-colorspace", "Gray", "-motion-blur", "0x6+0",
            "PNG32:" + out)


if __name__ == "__main__":
    main()
