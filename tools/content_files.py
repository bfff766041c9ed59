"""How the content generators write their files. Every generator writes under the current folder: the repository
root when it makes the game's content, a temporary folder when tools/build_content.py --check compares what the
generators make with what is committed. What a generator reads (the level descriptions, world/LevelNames.h, the
built Quillet) is found beside it in the repository, wherever it writes. Images are written without time stamps or
other metadata, so the same run writes the same bytes. Imported by the generators; not a program of its own."""
import os
import subprocess

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))


def convert(*args):
    """Runs ImageMagick's convert; the last argument is the output (a format prefix such as PNG32: may lead it),
    whose folder is made when missing."""
    *options, output = args
    folder = os.path.dirname(output.split(":", 1)[-1])
    if folder:
        os.makedirs(folder, exist_ok=True)
    subprocess.run(["convert", *options, "-strip", "-define", "png:exclude-chunks=date,time", output], check=True)
