#!/usr/bin/env bash
# Asking for the quit state (-1) ends the game through the normal shut-down: the window goes, the current state's
# Free and Unload run once each, and the exit status is 0.
source "$(dirname "$0")/lib.sh"
e2e_setup
export TOVALINE_TRACE_STATES=1
export TOVALINE_QUIT_AFTER_FRAMES=30
e2e_start
e2e_wait_exit
status=$E2E_STATUS
[ "$status" = 0 ] || e2e_fail "exit status $status after the quit state"
grep -qF "OpenGL version: " "$GAME_LOG" || e2e_fail "the game did not start"
[ "$(e2e_count_log "GameStateMgr: state 0 Free")" = 1 ] || e2e_fail "Free did not run exactly once"
[ "$(e2e_count_log "GameStateMgr: state 0 Unload")" = 1 ] || e2e_fail "Unload did not run exactly once"
echo PASS
