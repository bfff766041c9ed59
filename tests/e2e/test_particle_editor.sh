#!/usr/bin/env bash
# The particle-effect editor, in two runs of the game. The first reaches it from the main menu with F6, picks the
# orange burst "ExplodeDilate", makes it emit for ever (so that it shows whenever a picture is taken), types its start
# and end colours to pure red in its panel and saves the list. The second picks the same effect: it plays red, where
# the first run's picture of it showed orange.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"
e2e_setup
export TOVALINE_TRACE_STATES=1 TOVALINE_TRACE_PANELS=1
EFFECTS=Resources/XML/particleEffects.txt

# The value lines of the named effect in the list file (the name is the first line of its block).
effect_lines() {
  awk -v name="$1" '$0 == "<Effect>" { getline; on = ($0 == name); n = 0 } on { n++; print }' "$EFFECTS"
}
# colorStart and colorEnd: lines 33-35 and 36-38 of a block, counted from its name.
colours_of() { effect_lines "$1" | sed -n '33,38p' | paste -sd' '; }

# Into state 7 from the main menu, and the effect picked from the "Effect" list (among the nine it shows at first).
open_effect() {
  local mark
  e2e_wait_log "GameStateMgr: state 2 Init" 30
  win=$(e2e_window)
  [ -n "$win" ] || e2e_fail "no game window"
  sleep 1.5
  xdotool mousemove --window "$win" 700 850
  mark=$(log_lines)
  hold_key F6
  e2e_wait_log "GameStateMgr: state 7 Init" 10
  wait_trace "panel row ParticleSystem|Effect" "$mark"
  sleep 0.3
  mark=$(log_lines)
  click_at "$(value_point "panel row ParticleSystem|Effect" end)" "the Effect list"
  wait_trace "panel item ParticleSystem|Effect|$1" "$mark"
  sleep 0.3
  click_at "$(point_of "panel item ParticleSystem|Effect|$1" "$mark")" "the effect $1"
  sleep 0.5
}
# The reddest and the greenest pixel around the effect (the window's middle), as "red green blue" of each.
shot_colours() {
  local w h
  e2e_window_shot "$1"
  read -r w h < <(identify -format '%w %h\n' "$1")
  convert "$1" -crop "200x200+$((w / 2 - 100))+$((h / 2 - 100))" +repage -depth 8 txt:- |
    sed -nE 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/p' |
    awk '{ if ($1 > maxr) maxr = $1; if ($2 > maxg) maxg = $2 } END { print maxr + 0, maxg + 0 }'
}

# ---- First run: ExplodeDilate made red, saved --------------------------------------------------------------------
[ "$(colours_of ExplodeDilate)" = "1 0.55 0.15 1 0.2 0.05" ] || e2e_fail "ExplodeDilate is $(colours_of ExplodeDilate)"
e2e_start
open_effect ExplodeDilate
type_at "$(value_point "panel row Particle Effect2|emissionMode" end)" 0
xdotool key Return
sleep 1.5
read -r red green < <(shot_colours before.png)
[ "$red" -gt 150 ] && [ "$green" -gt 80 ] || e2e_fail "ExplodeDilate does not play orange (red $red, green $green)"

# speedOffset, then acceleration's three numbers, then colorStart's and colorEnd's: red, green and blue each.
type_at "$(value_point "panel row Particle Effect2|speedOffset" end)" ""
tab_through "" "" "" 1 0 0 1 0 0
sleep 0.5
click_at "$(point_of "panel row ParticleSystem|Save Effects List")" "Save Effects List"
e2e_wait_log "Particle Effects List Saved" 10
[ "$(colours_of ExplodeDilate)" = "1 0 0 1 0 0" ] || e2e_fail "ExplodeDilate was saved as $(colours_of ExplodeDilate)"
[ "$(grep -c '^<Effect>$' "$EFFECTS")" = 15 ] || e2e_fail "the saved list does not hold the fifteen effects"
# F6 leads back to the menu, and the list stays as it was saved.
hold_key F6
e2e_wait_log "GameStateMgr: state 7 Free" 10
e2e_close
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "the first run's exit status is $E2E_STATUS"
[ "$(colours_of ExplodeDilate)" = "1 0 0 1 0 0" ] || e2e_fail "leaving the editor changed ExplodeDilate"

# ---- Second run: ExplodeDilate plays red -------------------------------------------------------------------------
mv "$GAME_LOG" first-run.log
e2e_start
open_effect ExplodeDilate
sleep 1
read -r red green < <(shot_colours after.png)
[ "$red" -gt 150 ] && [ "$green" -lt $((red / 3)) ] ||
  e2e_fail "ExplodeDilate does not play red (red $red, green $green)"
e2e_close
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "the second run's exit status is $E2E_STATUS"
echo PASS
