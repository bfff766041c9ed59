#!/usr/bin/env bash
# The game starts, reports its OpenGL context, opens its 1440 x 900 window, and closing the window runs the
# current state's Free and Unload once each before the process ends with status 0.
source "$(dirname "$0")/lib.sh"
e2e_setup
export TOVALINE_TRACE_STATES=1
e2e_start
e2e_wait_log "OpenGL version: "
e2e_wait_log "GLSL version  : "
e2e_wait_log "GameStateMgr: state 0 Init"

win=$(e2e_window)
[ -n "$win" ] || e2e_fail "no window"
geometry=$(xdotool getwindowgeometry "$win")
echo "$geometry" | grep -q "Geometry: 1440x900" || e2e_fail "window is not 1440x900: $geometry"

sleep 1 # a few hundred frames
e2e_close
e2e_wait_exit
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "exit status $status after closing the window"
[ "$(e2e_count_log "GameStateMgr: state 0 Free")" = 1 ] || e2e_fail "Free did not run exactly once"
[ "$(e2e_count_log "GameStateMgr: state 0 Unload")" = 1 ] || e2e_fail "Unload did not run exactly once"
# Free comes before Unload.
free_line=$(grep -nF "GameStateMgr: state 0 Free" "$GAME_LOG" | cut -d: -f1)
unload_line=$(grep -nF "GameStateMgr: state 0 Unload" "$GAME_LOG" | cut -d: -f1)
[ "$free_line" -lt "$unload_line" ] || e2e_fail "Unload ran before Free"
echo PASS
