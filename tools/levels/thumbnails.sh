#!/usr/bin/env bash
# Renders the level select's thumbnails: each level as the game draws it, through the frame driver, from the level's
# "Thumbnail" camera script (its start view without one), scaled to 448 x 252, into the level's thumbnail file
# (Resources/Textures/UI/LevelThumbnails/) under the current folder, like every content generator (the game itself
# runs in the repository, on the levels committed there). Needs the build with tests (build/tests/tovaline_thumbnail)
# and a display; without one it starts Xvfb.
#   tools/levels/thumbnails.sh            every level that is made (placeholders keep their placeholder picture)
#   tools/levels/thumbnails.sh 1-2 1-3    the levels named
set -euo pipefail
out=$PWD
cd "$(dirname "$0")/../.."
tool=${THUMBNAIL_BIN:-build/tests/tovaline_thumbnail}
if [ ! -x "$tool" ]; then
  echo "$tool is not built: cmake -S . -B build -DTOVALINE_TESTS=ON && cmake --build build" >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
  source scripts/xvfb.sh
  start_xvfb
fi
export ALSOFT_DRIVERS=null
codes=("$@")
if [ ${#codes[@]} -eq 0 ]; then
  for description in tools/levels/[0-9]-[0-9].py; do
    grep -q "levelkit.placeholder(" "$description" || codes+=("$(basename "$description" .py)")
  done
fi
for code in "${codes[@]}"; do
  "$tool" "$code" --root "$out" > /dev/null
  echo "thumbnail of $code"
done
