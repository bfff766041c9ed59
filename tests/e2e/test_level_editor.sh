#!/usr/bin/env bash
# A designer's session in the test level, in two runs of the game. The first enters editor mode (F5), picks the
# crate from the object list, puts the camera before it (Shift), clicks it, drags it to the right and saves (Ctrl+S,
# Yes). The second run loads the crate where it was dropped, creates an object from the create bar, pastes a copy
# of it, deletes the copy (No first, then Yes) and saves again: the layout holds the moved crate and the new object,
# and not the copy.
source "$(dirname "$0")/lib.sh"
: "${STAGE_TEST_LEVEL_BIN:?ctest sets STAGE_TEST_LEVEL_BIN}"
e2e_setup
"$STAGE_TEST_LEVEL_BIN" Resources || e2e_fail "the test level could not be staged"
export TOVALINE_START_LEVEL="TEST LEVEL"
export TOVALINE_TRACE_PANELS=1
LAYOUT=Resources/XML/Levels/TestLevel.xml

# The attribute of the named object in the layout file.
attribute() {
  grep -F "GO_ID=\"$1\"" "$LAYOUT" | sed -n "s/.* $2=\"\([^\"]*\)\".*/\1/p"
}
# The middle of a panel row or a dialog button as the panel trace last logged it (after the mark, when given).
point_of() {
  local text=$1 from=${2:-0}
  tail -n +"$((from + 1))" "$GAME_LOG" | grep -F "$text " | tail -n 1 |
    awk '{n=NF; print int($(n-3) + $(n-1) / 2), int($(n-2) + $n / 2)}'
}
log_lines() { wc -l <"$GAME_LOG"; }
click_at() {
  local point=$1
  [ -n "$point" ] || e2e_fail "nothing to click: $2"
  # shellcheck disable=SC2086
  e2e_click $point
}
# A key held over a few frames, so the game sees it down and then released. Keys go where the pointer is (over
# the game's window), as a keyboard's do, so the game reads the modifiers held with them.
hold_key() {
  xdotool keydown "$1"
  sleep 0.25
  xdotool keyup "$1"
  sleep 0.25
}
ctrl_key() {
  xdotool keydown ctrl
  sleep 0.1
  hold_key "$1"
  xdotool keyup ctrl
  sleep 0.2
}
# Answers the message box that the last action opened with one of its buttons.
answer() {
  local mark=$1 button=$2 i
  for i in $(seq 1 100); do
    [ -n "$(point_of "dialog button $button" "$mark")" ] && break
    sleep 0.1
  done
  sleep 0.3 # the box settles in its place
  click_at "$(point_of "dialog button $button" "$mark")" "the $button button"
  sleep 0.5
}
# Into the level and past its title card, then into editor mode with the object list showing.
enter_editor() {
  e2e_wait_log "GS_Level_Init() success!" 60
  win=$(e2e_window)
  [ -n "$win" ] || e2e_fail "no game window"
  read -r WW WH < <(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  sleep 0.5
  e2e_click $((WW * 93 / 100)) $((WH * 85 / 100)) # START
  sleep 3                                          # the fade from black
  hold_key F5
  e2e_wait_log "Editor mode on" 10
  hold_key i
  e2e_wait_log "panel row Edit Existing Objects|Crate " 10
}
save_level() {
  local mark
  mark=$(log_lines)
  ctrl_key s
  e2e_wait_log "LevelEditor::Save()" 10
  answer "$mark" Yes
  e2e_wait_log "Data saved." 10
  sleep 0.3
  xdotool key Return
  sleep 0.5
}

# ---- First run: move the crate and save ------------------------------------------------------------------------
[ "$(attribute Crate PosX)" = "2.5" ] || e2e_fail "the test level's crate does not start at x = 2.5"
e2e_start
enter_editor
click_at "$(point_of "panel row Edit Existing Objects|Crate")" "the crate's button"
e2e_wait_log "panel row Interactable|Close Interactable " 10
hold_key shift
centre_x=$((WW / 2))
centre_y=$((WH / 2))
e2e_window_shot before.png
xdotool mousemove --window "$win" "$centre_x" "$centre_y"
sleep 0.1
xdotool mousedown 1
sleep 0.2
for step in $(seq 1 12); do
  xdotool mousemove --window "$win" $((centre_x + step * 10)) "$centre_y"
  sleep 0.05
done
sleep 0.2
xdotool mouseup 1
sleep 0.5
e2e_window_shot after.png
moved=$(e2e_region_diff before.png after.png "$((WW / 2))x$((WH / 2))+$((WW / 4))+$((WH / 4))")
awk -v d="$moved" 'BEGIN { exit !(d > 0.01) }' || e2e_fail "nothing moved on screen (difference $moved)"
save_level
dropped=$(attribute Crate PosX)
[ -n "$dropped" ] && [ "$dropped" != "2.5" ] || e2e_fail "the saved crate stands at x = '$dropped'"
awk -v x="$dropped" 'BEGIN { exit !(x > 2.5) }' || e2e_fail "the crate went left, to x = $dropped"
# Snapping is on: the crate stands on the grid of 0.5.
awk -v x="$dropped" 'BEGIN { r = x * 2; exit !(r == int(r)) }' || e2e_fail "the crate is off the grid: x = $dropped"
e2e_close
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "the first run's exit status is $E2E_STATUS"

# ---- Second run: the crate is where it was dropped; create, paste, delete ----------------------------------------
mv "$GAME_LOG" first-run.log
e2e_start
enter_editor
# The create bar is short: make an object of the first class whose button shows without scrolling.
sleep 0.5
class=""
for candidate in Interactable Prop Environment Trigger AIWaypoint AI; do
  if grep -qF "panel row Create New Objects|$candidate " "$GAME_LOG"; then
    class=$candidate
    break
  fi
done
[ -n "$class" ] || e2e_fail "no class button shows in the create bar"
count_of() { grep -c "ClassName=\"$1\"" "$LAYOUT" || true; }
before_count=$(count_of "$class")
click_at "$(point_of "panel row Create New Objects|$class")" "the create button of $class"
e2e_wait_log "panel row $class|Close $class " 10
ctrl_key c
ctrl_key v
sleep 0.5
for reply in No Yes; do
  mark=$(log_lines)
  hold_key Delete
  answer "$mark" "$reply"
done
save_level
[ "$(attribute Crate PosX)" = "$dropped" ] || e2e_fail "the crate moved from x = $dropped to $(attribute Crate PosX)"
[ "$(count_of "$class")" = $((before_count + 1)) ] ||
  e2e_fail "$(count_of "$class") objects of $class saved, not $((before_count + 1)): the new one, without its deleted copy"
e2e_close
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "the second run's exit status is $E2E_STATUS"
echo PASS
