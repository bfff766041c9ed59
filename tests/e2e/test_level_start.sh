#!/usr/bin/env bash
# From the main menu into a level, as a player gets there: the level named on the command line (the first level,
# staged to be the test level in its place) goes through the intro and the loading screen,
# shows its title card over black with START, and after a click on START and the fade from black the lit level shows (the
# first level's sky is black: the lit floor is what shows).
source "$(dirname "$0")/lib.sh"
: "${STAGE_TEST_LEVEL_BIN:?ctest sets STAGE_TEST_LEVEL_BIN}"
e2e_setup
"$STAGE_TEST_LEVEL_BIN" Resources "$TOVALINE_FIXTURES_DIR/level/FirstLevelAsTestLevel.xml" ||
  e2e_fail "the test level could not be staged"
export TOVALINE_TRACE_STATES=1
export TOVALINE_START_LEVEL=1-1

e2e_start
e2e_wait_log "GameStateMgr: state 2 Init" 30
e2e_wait_log "GameStateMgr: state 4 Init" 10
e2e_wait_log "GameStateMgr: state 3 Init" 20
e2e_wait_log "GS_Level_Init() success!" 20
grep -qF "TOVALINE_START_LEVEL: starting \"1-1 " "$GAME_LOG" || e2e_fail "the level start is not logged"
sleep 0.5
e2e_screenshot card.png
win=$(e2e_window)
[ -n "$win" ] || e2e_fail "no game window"
# The mean brightness of a picture, 0 to 100.
brightness() { convert "$1" -colorspace Gray -format "%[fx:int(100*mean+0.5)]" info:; }
card=$(brightness card.png)
# The black screen behind the card covers the level up to the window's edges, and START shows at its place.
read -r w h < <(identify -format '%w %h\n' card.png)
IFS=, read -r r g b < <(e2e_pixel card.png $((w / 50)) $((h / 50)))
[ $((r + g + b)) -lt 30 ] || e2e_fail "the level shows around the title card: $r,$g,$b"
start=$(convert card.png -crop "$((w / 20))x$((h / 20))+$((w * 93 / 100 - w / 40))+$((h * 85 / 100 - h / 40))" \
  -colorspace Gray -format "%[fx:int(100*mean+0.5)]" info:)
[ "$start" -gt 5 ] || e2e_fail "no START button on the title card (brightness $start there)"

# START sits at (0.43, -0.35) of the window from its centre, y up.
read -r ww wh < <(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
e2e_click $((ww * 93 / 100)) $((wh * 85 / 100))
sleep 0.3
e2e_click $((ww * 93 / 100)) $((wh * 85 / 100))
sleep 3 # the 2 s fade from black
e2e_screenshot level.png
lit=$(brightness level.png)
[ "$lit" -ge 15 ] && [ "$lit" -gt $((card + 5)) ] || e2e_fail "no lit level after START (brightness $lit, the card's $card)"
[ "$(e2e_count_log "GS_Level_Init() success!")" = 1 ] || e2e_fail "the level was built more than once"

e2e_close
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
grep -qF "   ***   GS_Level_Free()end   ***   " "$GAME_LOG" || e2e_fail "the level was not freed at the close"
echo PASS
