#!/usr/bin/env bash
# Installs what is missing, builds with tests, and runs every test label. Every test that needs a display runs on a
# virtual screen of its own (scripts/own_display.sh), so the suite runs headless and side by side. A second tree,
# built with AddressSanitizer and UndefinedBehaviorSanitizer, runs the unit tests again. Both trees fail on any
# warning.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
# A lower layer that includes an upper one fails at once, before anything is built.
scripts/check_layers.sh
jobs=$(nproc)

scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DTOVALINE_TESTS=ON -DTOVALINE_WERROR=ON

# The sanitizer tree builds while the first tree's tests run, at the lowest priority: it takes the cores they leave
# idle and never the time of the e2e tests, which drive the programs by the wall clock.
mkdir -p build-asan
nice -n 19 scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DTOVALINE_SANITIZE=ON -DTOVALINE_TESTS=ON \
  -DTOVALINE_WERROR=ON >build-asan/build.log 2>&1 &
asan_build=$!

status=0
# Four e2e tests at a time (tests/ctest_resources.json), beside the others.
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 600 \
  --resource-spec-file "$PWD/tests/ctest_resources.json" || status=1
if wait $asan_build; then
  ctest --test-dir build-asan -L unit --output-on-failure -j "$jobs" --timeout 600 || status=1
else
  cat build-asan/build.log >&2
  echo "The sanitizer tree did not build." >&2
  status=1
fi
if [ $status -ne 0 ]; then
  echo "Some tests failed." >&2
fi
exit $status
