#!/usr/bin/env bash
# Without WinConfig.xml the game cannot make its window: it shows the error box, which names the file and what is
# wrong with it, and once it is answered ends with status 1, without a game window.
source "$(dirname "$0")/lib.sh"
e2e_setup
rm Resources/XML/WinConfig.xml
e2e_start
e2e_wait_log "Resources/XML/WinConfig.xml: no such file"

box=$(timeout 20 xdotool search --sync --name "SYSTEM ERROR." | head -n 1) || true
[ -n "$box" ] || e2e_fail "no message box window"
# Answer it as a player would: the pointer over the box, Return for its default button.
xdotool mousemove --window "$box" 10 10
sleep 0.2
xdotool key Return
e2e_wait_exit 20
status=$E2E_STATUS
[ "$status" = 1 ] || e2e_fail "exit status $status without a window configuration"
grep -qF "OpenGL version: " "$GAME_LOG" && e2e_fail "the game went on past the window set-up"
echo PASS
