#!/usr/bin/env bash
# Shared by the end-to-end tests of the level editor, sourced after lib.sh. e2e_editor_setup stages the test level
# into the working copy and has the game start in it with the panel trace on: panel rows and dialog buttons are found
# by where the trace last logged them.

: "${STAGE_TEST_LEVEL_BIN:?ctest sets STAGE_TEST_LEVEL_BIN}"
LAYOUT=Resources/XML/Levels/TestLevel.xml

e2e_editor_setup() {
  e2e_setup
  "$STAGE_TEST_LEVEL_BIN" Resources || e2e_fail "the test level could not be staged"
  export TOVALINE_START_LEVEL="TEST LEVEL"
  export TOVALINE_TRACE_PANELS=1
}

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
# Into the level and past its title card, then, after the seconds of play given (none by default), into editor mode
# with the object list showing. A START click that comes before the card can take it leaves the level paused and F5
# refused: the card is clicked again.
enter_editor() {
  local attempt mark i
  e2e_wait_log "GS_Level_Init() success!" 60
  win=$(e2e_window)
  [ -n "$win" ] || e2e_fail "no game window"
  read -r WW WH < <(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  sleep 0.5
  for attempt in 1 2 3 4 5; do
    mark=$(log_lines)
    e2e_click $((WW * 93 / 100)) $((WH * 85 / 100)) # START
    sleep 3                                          # the fade from black
    sleep "${1:-0}"
    hold_key F5
    for i in $(seq 1 100); do
      tail -n +"$((mark + 1))" "$GAME_LOG" | grep -qF "Editor mode on" && break 2
      tail -n +"$((mark + 1))" "$GAME_LOG" | grep -qF "Editor mode is entered from a level that is playing." && break
      sleep 0.1
    done
  done
  e2e_wait_log "Editor mode on" 1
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
# Where to click in a row's value (right of its label, which takes 45 % of the row): "box" for a switch, "end" for
# a number or a list, "first" for the first of a row's numbers (a position, a direction or a colour).
value_point() {
  local text=$1 at=$2 from=${3:-0}
  tail -n +"$((from + 1))" "$GAME_LOG" | grep -F "$text " | tail -n 1 |
    awk -v at="$at" '{n=NF; x=$(n-3); y=$(n-2); w=$(n-1); h=$n; v=x + int(w * 0.45);
      if (at == "box") print int(v + h / 2), int(y + h / 2);
      else if (at == "first") print v + 12, int(y + h / 2);
      else print int(x + w - 12), int(y + h / 2)}'
}
# Waits until the trace logs the text after the mark.
wait_trace() {
  local text=$1 from=$2 i
  for i in $(seq 1 100); do
    [ -n "$(point_of "$text" "$from")" ] && return 0
    sleep 0.1
  done
  e2e_fail "the trace shows no '$text'"
}
# Double-clicks a number at the point, which turns it into a text field, and types the value over it (nothing when
# the value is empty); the typing goes on until Enter, or Tab, which goes on to the next number.
type_at() {
  [ -n "$1" ] || e2e_fail "no number to type into"
  # shellcheck disable=SC2086
  xdotool mousemove --window "$win" $1
  sleep 0.1
  # The clicks are held and spaced so that every edge lands in a frame of its own, and both fall within a double
  # click's time.
  xdotool mousedown 1 sleep 0.08 mouseup 1 sleep 0.06 mousedown 1 sleep 0.08 mouseup 1
  sleep 0.4
  [ -z "$2" ] || xdotool type --delay 80 -- "$2"
  sleep 0.2
}
# The values typed into the numbers that follow the one being typed into, each reached by Tab (which scrolls the
# panel to it; "" keeps a number as it is), then Enter.
tab_through() {
  local value
  for value in "$@"; do
    xdotool key Tab
    sleep 0.3
    [ -z "$value" ] || xdotool type --delay 80 -- "$value"
    sleep 0.2
  done
  xdotool key Return
  sleep 0.4
}
