#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game from the repository root, where Resources is.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# A warning stays a warning here; ./test.sh's builds fail on one.
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DTOVALINE_WERROR=OFF -- tovaline quillet
if [ -z "${DISPLAY:-}" ]; then
  echo "No display found: running the game under Xvfb (nothing will be seen; the log below shows its start-up)."
  source scripts/xvfb.sh
  start_xvfb
  build/tovaline "$@"
else
  exec build/tovaline "$@"
fi
