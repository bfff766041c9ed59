#!/usr/bin/env python3
"""Launch-to-main-menu time of the real game, and the time of each step on the way.

Usage: tests/bench/startup_time.py [--runs N] BUILD_DIR [BUILD_DIR ...]

Each run starts BUILD_DIR/tovaline with TOVALINE_TRACE_STATES=1 in a fresh working directory (a copy of the
Resources of the tree the build was configured from, a HOME of its own), notes when each state callback is logged,
and ends the game once the main menu's Init is logged. With several builds the runs take turns (A, B, A, B, ...), so
a machine that other work keeps busy weighs on each build alike; the medians are printed per build.

Steps, in seconds: "start-up" is launch to the logo splash's Init (window, shaders, the start-up textures and
primitive models); "logo" the logo splash's frames up to the team splash's Load; "team" the team splash from its
Load (manifest, models, sounds) to the main menu's Load; "menu load" the main menu's Load (the 3D and particle
texture lists); "to menu" launch to the main menu's Init, after which its first frame is drawn.

The game needs a display: DISPLAY is used when set, else the script starts an Xvfb of its own (1440 x 900).
Run it by hand on a quiet machine; it is no test.
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MARKS = [
    ("0 Init", "GameStateMgr: state 0 Init"),
    ("1 Load", "GameStateMgr: state 1 Load"),
    ("2 Load", "GameStateMgr: state 2 Load"),
    ("2 Init", "GameStateMgr: state 2 Init"),
]
STEPS = [
    ("start-up", None, "0 Init"),
    ("logo", "0 Init", "1 Load"),
    ("team", "1 Load", "2 Load"),
    ("menu load", "2 Load", "2 Init"),
    ("to menu", None, "2 Init"),
]
TIMEOUT = 60.0


def source_dir(build):
    """The tree a build was configured from, whose Resources its game reads."""
    with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8", errors="replace") as cache:
        for line in cache:
            m = re.match(r"CMAKE_HOME_DIRECTORY:INTERNAL=(.*)", line.strip())
            if m:
                return m.group(1)
    sys.exit(f"{build}: no CMAKE_HOME_DIRECTORY in CMakeCache.txt")


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0", "1440x900x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                break
            number += chunk
    if not number.strip():
        server.kill()
        sys.exit("Xvfb did not start")
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    return server


def one_run(build, resources):
    """The seconds from launch to each mark, or None when the game did not reach the menu."""
    work = tempfile.mkdtemp(prefix="tovaline-startup.")
    try:
        shutil.copytree(resources, os.path.join(work, "Resources"))
        home = os.path.join(work, "home")
        os.makedirs(home)
        env = dict(os.environ, TOVALINE_TRACE_STATES="1", ALSOFT_DRIVERS="null", HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"))
        times = {}
        launch = time.monotonic()
        game = subprocess.Popen([os.path.join(os.path.abspath(build), "tovaline")], cwd=work, env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
        try:
            for raw in game.stdout:
                now = time.monotonic() - launch
                line = raw.decode(errors="replace")
                for name, text in MARKS:
                    if name not in times and text in line:
                        times[name] = now
                if "2 Init" in times or now > TIMEOUT:
                    break
        finally:
            os.killpg(game.pid, signal.SIGKILL)
            game.wait()
        return times if len(times) == len(MARKS) else None
    finally:
        shutil.rmtree(work, ignore_errors=True)


def steps_of(times):
    return [times[end] - (times[begin] if begin else 0.0) for _, begin, end in STEPS]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=7, help="runs of each build (default 7)")
    parser.add_argument("builds", nargs="+", help="build directories, each holding a tovaline binary")
    args = parser.parse_args()

    server = start_xvfb() if not os.environ.get("DISPLAY") else None
    try:
        results = {build: [] for build in args.builds}
        resources = {build: os.path.join(source_dir(build), "Resources") for build in args.builds}
        for run in range(args.runs):
            for build in args.builds:
                times = one_run(build, resources[build])
                if times is None:
                    print(f"{build} run {run + 1}: the main menu did not come within {TIMEOUT:.0f} s",
                          file=sys.stderr)
                    continue
                results[build].append(steps_of(times))
                print(f"{build} run {run + 1}: " +
                      "  ".join(f"{name} {value:.3f}" for (name, _, _), value in zip(STEPS, results[build][-1])),
                      flush=True)
    finally:
        if server:
            server.kill()

    width = max(len(build) for build in args.builds)
    print()
    print(f"medians in seconds ({args.runs} runs each)")
    print(" " * width + "".join(f"{name:>11}" for name, _, _ in STEPS))
    for build in args.builds:
        rows = results[build]
        if not rows:
            print(f"{build:<{width}}  no run reached the menu")
            continue
        medians = [statistics.median(column) for column in zip(*rows)]
        print(f"{build:<{width}}" + "".join(f"{value:>11.3f}" for value in medians))


if __name__ == "__main__":
    main()
