#!/usr/bin/env bash
# An interactable edited from its panels, in two runs of the game. The first opens the crate's panel in editor mode,
# switches Motion on, opens m_AbilityData, then MD, then the waypoint list, adds two waypoints and types their x,
# picks another model and another texture, and saves. The second run plays the level with what was saved: the crate
# leaves its place and travels between its waypoints with the model picked for it.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"
e2e_editor_setup

# Types a number into a number row; Enter writes the value.
type_number() {
  type_at "$(value_point "$1" end "${3:-0}")" "$2"
  xdotool key Return
  sleep 0.4
}
# Picks an item other than the current one from a choice row; prints the item's name.
pick_other() {
  local row=$1 current=$2 mark item i
  mark=$(log_lines)
  click_at "$(value_point "panel row $row" end)" "the list $row"
  for i in $(seq 1 100); do
    tail -n +"$((mark + 1))" "$GAME_LOG" | grep -qF "panel item $row|" && break
    sleep 0.1
  done
  sleep 0.3 # the list settles in its place
  item=$(tail -n +"$((mark + 1))" "$GAME_LOG" | grep -F "panel item $row|" | sed "s/^panel item [^|]*|[^|]*|//" |
    awk '{NF -= 4; print}' | grep -vxF "$current" | head -n 1)
  [ -n "$item" ] || e2e_fail "the list $row offers nothing but $current"
  click_at "$(point_of "panel item $row|$item" "$mark")" "the item $item"
  sleep 0.5
  echo "$item"
}
# Opens the folded operations group of the waypoint list and adds a waypoint; waits for the rebuilt list.
add_waypoint() {
  local index=$1 mark
  click_at "$(point_of "panel group Waypt List|Waypt List operations")" "the waypoint list's operations"
  sleep 0.5
  mark=$(log_lines)
  wait_trace "panel row Waypt List|Waypt List Add Index" 0
  click_at "$(point_of "panel row Waypt List|Waypt List Add Index")" "Add Index"
  wait_trace "panel row Waypt List|Waypt List $index Waypt x" "$mark"
  sleep 0.3
}

# ---- First run: edit the crate and save --------------------------------------------------------------------------
[ "$(attribute Crate Model_ID)" = "MODEL_CUBE" ] || e2e_fail "the test level's crate is not a cube"
[ "$(attribute Crate NumOfWaypoint)" = "0" ] || e2e_fail "the test level's crate has waypoints already"
e2e_start
enter_editor
click_at "$(point_of "panel row Edit Existing Objects|Crate")" "the crate's button"
wait_trace "panel row Interactable|Motion" 0
sleep 0.3
click_at "$(value_point "panel row Interactable|Motion" box)" "the Motion switch"
sleep 0.5

for step in "Interactable|m_AbilityData:m_AbilityData |MD" "m_AbilityData |MD:MD |Waypt List"; do
  button=${step%%:*}
  next=${step#*:}
  click_at "$(point_of "panel row $button")" "the button $button"
  wait_trace "panel row $next" 0
  sleep 0.3
done
mark=$(log_lines)
click_at "$(point_of "panel row MD |Waypt List")" "the waypoint list's button"
wait_trace "panel group Waypt List|Waypt List operations" "$mark"
sleep 0.3

# A waypoint is added where the crate stands; each one is moved along x by typing, so the crate has a way to go.
add_waypoint 0
type_number "panel row Waypt List|Waypt List 0 Waypt x" "-1.5"
add_waypoint 1
type_number "panel row Waypt List|Waypt List 1 Waypt x" "-3.5"

model=$(pick_other "Interactable|Models" MODEL_CUBE)
texture=$(pick_other "Interactable|Textures" "$(attribute Crate Tex_ID)")
save_level

abilities=$(attribute Crate ActiveAbilities)
[ $((abilities & 16)) = 16 ] || e2e_fail "Motion is not among the saved abilities ($abilities)"
[ "$(attribute Crate NumOfWaypoint)" = 2 ] || e2e_fail "$(attribute Crate NumOfWaypoint) waypoints saved, not 2"
[ "$(attribute Crate Waypoint1X)" = "-1.5" ] || e2e_fail "the first waypoint is at x = $(attribute Crate Waypoint1X)"
[ "$(attribute Crate Waypoint2X)" = "-3.5" ] || e2e_fail "the second waypoint is at x = $(attribute Crate Waypoint2X)"
[ "$(attribute Crate Model_ID)" = "$model" ] || e2e_fail "the crate was saved with $(attribute Crate Model_ID), not $model"
[ "$(attribute Crate Tex_ID)" = "$texture" ] || e2e_fail "the crate was saved with $(attribute Crate Tex_ID), not $texture"
e2e_close
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "the first run's exit status is $E2E_STATUS"

# ---- Second run: the crate patrols its waypoints -----------------------------------------------------------------
# At speed 2 the crate reaches the first waypoint, 4 away, in 2 s, waits there 1.5 s and goes on to the second; it
# never comes back to its first place. Where it stands once the level has played a while is saved to be read. An
# interactable loaded from a layout wears the texture of its current ability, so the picked texture is checked in the
# first run's file only.
mv "$GAME_LOG" first-run.log
e2e_start
enter_editor 4
save_level
x=$(attribute Crate PosX)
awk -v x="$x" 'BEGIN { exit !(x >= -3.55 && x <= -1.45) }' ||
  e2e_fail "the crate stands at x = $x, not between its waypoints"
[ "$(attribute Crate PosZ)" = "2" ] || e2e_fail "the crate left its line: z = $(attribute Crate PosZ)"
[ "$(attribute Crate Model_ID)" = "$model" ] || e2e_fail "the crate came back as $(attribute Crate Model_ID), not $model"
e2e_close
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "the second run's exit status is $E2E_STATUS"
echo PASS
