#!/usr/bin/env bash
# Runs one command on a virtual screen of its own, which goes when the command ends. ctest runs every test that needs
# a display through this, so tests side by side never share windows, the pointer or the input focus. Usage:
# scripts/own_display.sh <command> [arguments...]
set -uo pipefail
source "$(dirname "$0")/xvfb.sh"
start_xvfb || exit 1
# Mesa's software renderer starts one thread per core for every context; a few are enough for one test of many.
export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
"$@"
