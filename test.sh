#!/usr/bin/env bash
# Installs what is missing, builds with tests, and runs every test label. Every test that needs a display runs on a
# virtual screen of its own (scripts/own_display.sh), so the suite runs headless and side by side. A second build
# with AddressSanitizer and UndefinedBehaviorSanitizer runs the unit tests again.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# A lower layer that includes an upper one fails at once, before anything is built.
scripts/check_layers.sh
jobs=$(nproc)

scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DTOVALINE_TESTS=ON
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTOVALINE_SANITIZE=ON -DTOVALINE_TESTS=ON

status=0
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600 || status=1
ctest --test-dir build-asan -L unit --output-on-failure -j "$jobs" --timeout 600 || status=1
if [ $status -ne 0 ]; then
  echo "Some tests failed." >&2
fi
exit $status
