#!/usr/bin/env python3
"""Makes the procedural content of the game world: the brushed-metal texture that objects made in the editor start
with (TEX_BMETAL). The output is committed under Resources; run this again only to change it.

    python3 tools/gen_world_content.py [repository root]

Written with ImageMagick as 8-bit RGBA PNG (PNG32:), from a fixed seed so that a rerun gives the same file."""
import os
import subprocess
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
TEXTURES = os.path.join(ROOT, "Resources", "Textures")


def main():
    out = os.path.join(TEXTURES, "BrushedMetal.png")
    subprocess.run(["convert", "-size", "64x64", "-seed", "9", "plasma:grey62-grey42", "-colorspace", "Gray",
                    "-motion-blur", "0x6+0", "-define", "png:exclude-chunks=date,time", "-strip", "PNG32:" + out],
                   check=True)


if __name__ == "__main__":
    main()
