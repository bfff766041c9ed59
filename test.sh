#!/usr/bin/env bash
# Installs what is missing, builds with tests, and runs every test label; headless under Xvfb when there is no
# display. A second build with AddressSanitizer and UndefinedBehaviorSanitizer runs the unit tests again.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# A lower layer that includes an upper one fails at once, before anything is built.
scripts/check_layers.sh
jobs=$(nproc)

scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DTOVALINE_TESTS=ON
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTOVALINE_SANITIZE=ON -DTOVALINE_TESTS=ON

if [ -z "${DISPLAY:-}" ]; then
  source scripts/xvfb.sh
  start_xvfb
fi
# No sound card is assumed: OpenAL's null driver opens everywhere.
export ALSOFT_DRIVERS=null

status=0
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600 || status=1
ctest --test-dir build-asan -L unit --output-on-failure -j "$jobs" --timeout 600 || status=1
if [ $status -ne 0 ]; then
  echo "Some tests failed." >&2
fi
exit $status
