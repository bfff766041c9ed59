#!/usr/bin/env bash
# A designer's session in the test level, in two runs of the game. The first enters editor mode (F5), picks the
# crate from the object list, puts the camera before it (Shift), clicks it, drags it to the right and saves (Ctrl+S,
# Yes). The second run loads the crate where it was dropped, creates an object from the create bar, pastes a copy
# of it, deletes the copy (No first, then Yes) and saves again: the layout holds the moved crate and the new object,
# and not the copy. The create bar shows a button for every class without scrolling, and the wheel scrolls the
# light bar under the pointer.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"
e2e_editor_setup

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
# The create bar shows every one of its rows, a button for each class, and stands clear of the object list below.
sleep 0.5
for row in AI AIWaypoint Baka Environment Interactable Prop Trigger "Update All Props"; do
  [ -n "$(point_of "panel row Create New Objects|$row")" ] || e2e_fail "the create bar hides its row '$row'"
done
create_bottom=$(grep -F "panel row Create New Objects|" "$GAME_LOG" | awk '{b = $(NF-2) + $NF; if (b > m) m = b} END {print m}')
list_top=$(grep -F "panel row Edit Existing Objects|" "$GAME_LOG" | awk 'NR == 1 || $(NF-2) < m {m = $(NF-2)} END {print m}')
[ "$create_bottom" -lt "$list_top" ] ||
  e2e_fail "the create bar's rows reach down to y = $create_bottom, over the object list from y = $list_top"
class=Interactable
# The wheel over a panel scrolls that panel: the light bar's last rows, below its edge, come into sight.
wait_trace "panel row Light Manager Controls|Diffuse Intensity " 0
last_row="panel row Light Manager Controls|Specular Intensity "
[ -z "$(point_of "$last_row")" ] || e2e_fail "the light bar shows its last row unscrolled: the wheel has nothing to do"
mark=$(log_lines)
# shellcheck disable=SC2086
xdotool mousemove --window "$win" $(point_of "panel row Light Manager Controls|Remove All Light")
sleep 0.3
for notch in 1 2 3; do
  xdotool click 5
  sleep 0.2
done
wait_trace "$last_row" "$mark"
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
