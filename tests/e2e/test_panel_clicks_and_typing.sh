#!/usr/bin/env bash
# A panel drawn in a window takes the clicks and keys meant for it and leaves the rest to the program behind it:
# its button runs on a click held ~100 ms, text typed into its string field reaches the bound string, a click
# beside it and a key outside the field reach the program, and a Yes/No/Cancel box answers each of its buttons.
source "$(dirname "$0")/lib.sh"
E2E_TITLE="Panel Demo"
e2e_setup
TOVALINE_BIN=${PANEL_DEMO_BIN:?the e2e tests need PANEL_DEMO_BIN (ctest sets it)}
e2e_start
e2e_wait_log "row Ask "

# "row <name> x y w h" in window pixels: the middle of the row, or its right end for the text field.
row_point() {
  grep -F "row $1 " "$GAME_LOG" | tail -n 1 | awk -v at="$2" '{n=NF; x=$(n-3); y=$(n-2); w=$(n-1); h=$n;
    if (at == "end") print int(x + w - 6), int(y + h / 2); else print int(x + w / 2), int(y + h / 2)}'
}
click_row() {
  local point
  point=$(row_point "$1" "${2:-middle}")
  [ -n "$point" ] || e2e_fail "no row $1 in the log"
  e2e_click $point
}

win=$(e2e_window)
[ -n "$win" ] || e2e_fail "no window"
sleep 0.3
e2e_screenshot "$E2E_DIR/panel.png"
# The panel's own colour is on screen where the panel stands, the window's clear colour beside it.
pixel() { convert "$E2E_DIR/panel.png" -crop "1x1+$1+$2" -format "%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]" info:; }
[ "$(pixel 200 200)" = "40,90,160" ] || e2e_fail "no panel at (200, 200): $(pixel 200 200)"
[ "$(pixel 500 400)" != "40,90,160" ] || e2e_fail "the panel reaches (500, 400)"

click_row "Create Trigger"
e2e_wait_log "button pressed" 10
grep -qF "game press" "$GAME_LOG" && e2e_fail "the click on the button reached the program"

e2e_click 500 400
e2e_wait_log "game press 500 400" 10
e2e_wait_log "game release 500 400" 10

click_row "Trigger Name" end
sleep 0.3
xdotool type --delay 80 "Door"
xdotool key Return
e2e_wait_log "string: NameDoor" 10
grep -qE "game key (D|o|r)" "$GAME_LOG" && e2e_fail "typing into the field reached the program"
xdotool key l
e2e_wait_log "game key l" 10

for answer in Yes No Cancel; do
  before=$(e2e_count_log "answer: ")
  click_row "Ask"
  e2e_wait_log "dialog button $answer " 10
  sleep 0.5 # the box settles in its place
  point=$(grep -F "dialog button $answer " "$GAME_LOG" | tail -n 1 |
    awk '{n=NF; print int($(n-3) + $(n-1) / 2), int($(n-2) + $n / 2)}')
  e2e_click $point
  for i in $(seq 1 100); do
    [ "$(e2e_count_log "answer: ")" -gt "$before" ] && break
    sleep 0.1
  done
  last=$(grep -F "answer: " "$GAME_LOG" | tail -n 1)
  [ "$last" = "answer: $answer" ] || e2e_fail "pressing $answer gave '$last'"
done
[ "$(e2e_count_log "game press")" = 1 ] || e2e_fail "a click on the panel or a dialog reached the program"

xdotool key q
e2e_wait_exit 10
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
echo PASS
