#!/usr/bin/env bash
# Sourced by run.sh, scripts/own_display.sh (each test's screen) and the e2e tests run by hand: start_xvfb starts one
# virtual screen and exports DISPLAY.
# The screen is killed when the sourcing shell exits.

start_xvfb() {
  # Xvfb picks a free display number itself and writes it to fd 3 once it accepts connections, so two scripts started
  # at the same moment never get the same one (a number chosen here could be taken by the other script's server
  # first, leaving this script on a display that goes away when the other script ends).
  local numfile
  numfile=$(mktemp)
  Xvfb -displayfd 3 -noreset -screen 0 1440x900x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
  XVFB_PID=$!
  trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
  local i n=""
  for i in $(seq 1 100); do
    n=$(tr -dc '0-9' <"$numfile")
    if [ -n "$n" ]; then
      rm -f "$numfile"
      export DISPLAY=":${n}"
      return 0
    fi
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then
      break
    fi
    sleep 0.1
  done
  rm -f "$numfile"
  echo "Xvfb did not start" >&2
  return 1
}
