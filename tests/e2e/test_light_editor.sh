#!/usr/bin/env bash
# The light bar, in two runs of the game. The first takes a picture of the test level as the player sees it, then in
# editor mode makes a spot light from "Choose Light", types it green, moves it above the floor before the player and
# widens its cone, and saves the level. The second plays the level: the lights file holds the spot light where it was
# put, and the same view is greener where it shines.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/editor_lib.sh"
e2e_editor_setup
LIGHTS=Resources/XML/Lights/TestLevelLights.xml

# The level as the player sees it once the title card has gone, pictured into the file.
play_and_picture() {
  e2e_wait_log "GS_Level_Init() success!" 60
  win=$(e2e_window)
  [ -n "$win" ] || e2e_fail "no game window"
  read -r WW WH < <(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
  sleep 0.5
  e2e_click $((WW * 93 / 100)) $((WH * 85 / 100)) # START
  sleep 3                                          # the fade from black
  xdotool mousemove --window "$win" $((WW / 2)) $((WH - 5))
  sleep 0.5
  e2e_window_shot "$1"
}
# How much greener than red the floor before the player is (where the spot light shines), in thousandths.
green_excess() {
  local w h
  read -r w h < <(identify -format '%w %h\n' "$1")
  convert "$1" -crop "$((w * 28 / 100))x$((h * 18 / 100))+$((w * 36 / 100))+$((h * 37 / 100))" +repage \
    -format "%[fx:int(1000 * (mean.g - mean.r))]\n" info:
}

# ---- First run: a spot light made, coloured, moved and saved -----------------------------------------------------
grep -q 'LightType="1"' "$LIGHTS" && e2e_fail "the test level has a spot light already"
e2e_start
play_and_picture unlit.png
enter_editor
wait_trace "panel row Light Manager Controls|Choose Light" 0
sleep 0.3
mark=$(log_lines)
click_at "$(value_point "panel row Light Manager Controls|Choose Light" end)" "the Choose Light list"
wait_trace "panel item Light Manager Controls|Choose Light|Spot Light" "$mark"
sleep 0.5 # the list settles in its place
click_at "$(point_of "panel item Light Manager Controls|Choose Light|Spot Light" "$mark")" "Spot Light"
mark=$(log_lines)
wait_trace "panel row Light Manager Controls|SpotLight Color 0" "$mark"
sleep 0.5
# Colour, then direction (kept: straight down), position and the cone's angle in degrees.
type_at "$(value_point "panel row Light Manager Controls|SpotLight Color 0" first)" 0
tab_through 1 0 "" "" "" 0 3 2 40
save_level

spot=$(grep 'LightType="1"' "$LIGHTS") || e2e_fail "no spot light was saved"
for attribute in 'LightColorX="0"' 'LightColorY="1"' 'LightColorZ="0"' 'PosX="0"' 'PosY="3"' 'PosZ="2"'; do
  case "$spot" in *" $attribute"*) ;; *) e2e_fail "the saved spot light lacks $attribute: $spot" ;; esac
done
e2e_close
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "the first run's exit status is $E2E_STATUS"

# ---- Second run: the spot light is there and lights the floor ----------------------------------------------------
mv "$GAME_LOG" first-run.log
e2e_start
play_and_picture lit.png
unlit=$(green_excess unlit.png)
lit=$(green_excess lit.png)
[ "$lit" -gt $((unlit + 30)) ] || e2e_fail "the spot light does not show: green over red $unlit before, $lit after"
e2e_close
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "the second run's exit status is $E2E_STATUS"
echo "green over red: $unlit unlit, $lit lit"
echo PASS
