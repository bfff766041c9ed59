#!/usr/bin/env python3
"""Makes the game's generated content in one go: every generator under tools/, in the order below, writing into the
repository (each writes under the current folder, see content_files.py).

    python3 tools/build_content.py                 every step
    python3 tools/build_content.py menus levels    the steps named, in the order below
    python3 tools/build_content.py --check         every step into a temporary folder, compared with the committed
                                                   files byte for byte; exit status 1 when any differs
    python3 tools/build_content.py --no-window     leaves out the steps that need the game's window (the thumbnails)
    python3 tools/build_content.py --list          the steps' names (with --no-window, those that need no window)

A check lists each file that differs from the committed one (for a picture, how many pixels differ, so that a
difference of metadata alone shows as such) and each file the generators make that is not committed; with --keep it
leaves the temporary folder for a closer look. Run it from anywhere: the steps run in the repository or in the
check's folder as they need.

The levels need the built Quillet (build/quillet, or the path in QUILLET), the thumbnails the game built with tests
and a display (tools/levels/thumbnails.sh starts Xvfb without one). The effect list (Resources/XML/particleEffects.txt,
gen_particle_effects.py) is left out: once the particle editor saves it, the saved list is the one that counts. The
GL entry points (gen_gl_functions.py) are code made from the system's headers, not content.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import REPO  # noqa: E402

PY = sys.executable


def tool(*parts):
    return os.path.join(REPO, "tools", *parts)


class Step:
    def __init__(self, name, what, command, window=False, seeds=()):
        self.name = name
        self.what = what
        self.command = command
        self.window = window  # needs the game's window
        self.seeds = seeds  # committed files the step updates in place: a check starts from them


STEPS = [
    Step("render", "the primitive models, the plain textures and the skyboxes", [PY, tool("gen_render_content.py")]),
    Step("world", "the brushed metal of objects made in the editor", [PY, tool("gen_world_content.py")]),
    Step("player", "the player's model and texture", [PY, tool("gen_player_content.py")]),
    Step("abilities", "the ability textures and icons, the guide and the companion",
         [PY, tool("gen_ability_content.py")]),
    Step("scenery", "the levels' scenery textures", [PY, tool("gen_level_textures.py")]),
    Step("ui", "the fonts, the menu cursor, the splash screens and the particles", [PY, tool("gen_ui_textures.py")]),
    Step("menus", "the menus, their buttons and the level select", [PY, tool("gen_menu_textures.py")]),
    Step("hud", "the HUD, the journal's buttons and the editor's trigger red", [PY, tool("gen_hud_textures.py")]),
    Step("screens", "the loading, intro and credits screens and the title cards", [PY, tool("gen_screen_textures.py")]),
    Step("sounds", "the sound effects and the audio test fixtures", ["bash", tool("gen_audio.sh")]),
    Step("music", "the three pieces of music", [PY, tool("gen_music.py")]),
    Step("levels", "every level's files, its dialog through Quillet and its journal pages",
         [PY, tool("levels", "build.py")], seeds=[os.path.join("Resources", "XML", "LevelDataManifest.xml")]),
    Step("thumbnails", "the level select's pictures of the levels, rendered by the game",
         ["bash", tool("levels", "thumbnails.sh")], window=True),
]


def run(step, folder, quiet):
    """Runs one step in the folder; its output is shown at once, or only when it fails (quiet)."""
    print("%s: %s" % (step.name, step.what), flush=True)
    result = subprocess.run(step.command, cwd=folder, stdout=subprocess.PIPE if quiet else None,
                            stderr=subprocess.STDOUT if quiet else None, text=True)
    if result.returncode != 0:
        if quiet:
            sys.stdout.write(result.stdout)
        sys.exit("%s failed (exit status %d)" % (step.name, result.returncode))


def pixels_apart(made, committed):
    """How many pixels of two pictures differ, as ImageMagick's compare counts them; None when it cannot say."""
    result = subprocess.run(["compare", "-metric", "AE", made, committed, "null:"], capture_output=True, text=True)
    try:
        return int(float(result.stderr.split()[0]))
    except (IndexError, ValueError):
        return None


def compare(folder):
    """The files under the folder that are not the repository's byte for byte, each with what is wrong."""
    problems = []
    for top, _, files in os.walk(folder):
        for name in sorted(files):
            made = os.path.join(top, name)
            path = os.path.relpath(made, folder)
            committed = os.path.join(REPO, path)
            if not os.path.isfile(committed):
                problems.append("%s: made, but not committed" % path)
                continue
            with open(made, "rb") as a, open(committed, "rb") as b:
                if a.read() == b.read():
                    continue
            note = ""
            if name.endswith(".png"):
                apart = pixels_apart(made, committed)
                note = " (pixels the same: only the file's metadata differs)" if apart == 0 else \
                    " (%s pixels differ)" % ("some" if apart is None else apart)
            problems.append("%s: differs from the committed file%s" % (path, note))
    return sorted(problems)


def check(steps, keep):
    folder = tempfile.mkdtemp(prefix="tovaline-content-")
    try:
        for step in steps:
            for seed in step.seeds:
                os.makedirs(os.path.join(folder, os.path.dirname(seed)), exist_ok=True)
                shutil.copyfile(os.path.join(REPO, seed), os.path.join(folder, seed))
        for step in steps:
            run(step, folder, quiet=True)
        problems = compare(folder)
    finally:
        if not keep:
            shutil.rmtree(folder, ignore_errors=True)
    for problem in problems:
        print(problem)
    if keep:
        print("what the steps made is in %s" % folder)
    if problems:
        sys.exit("%d file(s) are not what the generators make: run the steps again and commit what they write"
                 % len(problems))
    print("the committed content is what the generators make")


def main(argv):
    parser = argparse.ArgumentParser(description="Makes, or checks, the generated content.")
    parser.add_argument("steps", nargs="*", help="steps to run (default: every step)")
    parser.add_argument("--check", action="store_true", help="compare with the committed files instead of writing")
    parser.add_argument("--no-window", action="store_true", help="leave out the steps that need the game's window")
    parser.add_argument("--keep", action="store_true", help="with --check: keep the temporary folder")
    parser.add_argument("--list", action="store_true", help="print the steps' names")
    args = parser.parse_args(argv)
    known = [s.name for s in STEPS]
    unknown = [name for name in args.steps if name not in known]
    if unknown:
        parser.error("no step %s (the steps: %s)" % (", ".join(unknown), ", ".join(known)))
    steps = [s for s in STEPS if (not args.steps or s.name in args.steps) and not (args.no_window and s.window)]
    if args.list:
        print("\n".join(s.name for s in steps))
    elif args.check:
        check(steps, args.keep)
    else:
        for step in steps:
            run(step, REPO, quiet=False)


if __name__ == "__main__":
    main(sys.argv[1:])
