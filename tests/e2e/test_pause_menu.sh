#!/usr/bin/env bash
# A level's pause menu as a player uses it: into the first level from the main menu, Esc pauses, and each button
# does what it says: RESUME plays on, CONTROLS and OPTIONS open their panels over it (one Esc closes the panel and
# leaves the game paused), RESTART and MAINMENU ask first (No stays), Yes restarts the level or goes to the main
# menu, and QUIT with Yes ends the game with 0 and the unlocked count saved. A picture of each screen is taken.
source "$(dirname "$0")/lib.sh"
: "${STAGE_TEST_LEVEL_BIN:?ctest sets STAGE_TEST_LEVEL_BIN}"
e2e_setup
"$STAGE_TEST_LEVEL_BIN" Resources "$TOVALINE_FIXTURES_DIR/level/FirstLevelAsTestLevel.xml" ||
  e2e_fail "the test level could not be staged"
export TOVALINE_TRACE_STATES=1 TOVALINE_TRACE_AUDIO=1

# The pause menu's buttons and the question's answers on the reference layout.
RESUME="465 450" RESTART="720 450" CONTROLS="976 450" OPTIONS="465 730" MAINMENU="720 730" QUIT="976 730"
YES="544 526" NO="898 526" BACK="1296 738" AWAY="720 880"
CENTRE="720 450 300 200"
inits() { e2e_count_log "GS_Level_Init() success!"; }

press() { e2e_ref_press "$@"; }
escape() { e2e_hold_key Escape 0.5; }

# From the main menu into level 1-1 as a player goes: START, the level's button, the intro skipped, START on the
# title card, and the fade from black.
enter_level() {
  local levels intros
  e2e_ref_point $AWAY
  sleep 1.5 # the menu's buttons fade in
  levels=$(inits)
  intros=$(e2e_count_log "GameStateMgr: state 4 Init")
  press 340 519
  press 62 790
  e2e_wait_count "GameStateMgr: state 4 Init" $((intros + 1)) 20
  e2e_hold_key space 0.5
  e2e_wait_count "GS_Level_Init() success!" $((levels + 1)) 30
  press_start
}
# START on the title card sits at (0.43, -0.35) of the window from its centre: (1339, 765) on the reference. It
# makes no click sound of its own.
press_start() {
  e2e_ref_press 1339 765 silent
  sleep 3 # the 2 s fade from black
  e2e_ref_point $AWAY
}
shot() {
  e2e_ref_point $AWAY
  sleep 0.5
  e2e_window_shot "$1"
}

e2e_start
e2e_wait_log "GameStateMgr: state 2 Init" 30
enter_level
shot level.png
awk -v b="$(e2e_brightness level.png)" 'BEGIN { exit !(b > 0.05) }' || e2e_fail "the level is black"

escape
shot paused.png
e2e_differs level.png paused.png "$(e2e_ref_region $CENTRE)" || e2e_fail "Esc showed no pause menu"

# RESUME plays on; Esc pauses again.
press $RESUME
shot resumed.png
e2e_differs paused.png resumed.png "$(e2e_ref_region $CENTRE)" || e2e_fail "RESUME left the pause menu up"
escape
shot paused2.png
e2e_alike paused.png paused2.png "$(e2e_ref_region $CENTRE)" || e2e_fail "Esc after RESUME did not pause again"

# CONTROLS and OPTIONS open over the menu; one Esc closes the panel and the game stays paused; BACK does the same.
for button in CONTROLS OPTIONS; do
  for close in escape back; do
    press ${!button}
    shot "${button,,}.png"
    e2e_differs paused.png "${button,,}.png" "$(e2e_ref_region $CENTRE)" || e2e_fail "$button opened no panel"
    if [ $close = escape ]; then escape; else press $BACK; fi
    shot after.png
    e2e_alike paused.png after.png "$(e2e_ref_region $CENTRE)" ||
      e2e_fail "closing $button with $close did not leave the paused menu"
  done
done

# RESTART asks; No stays paused, Yes builds the level again from its start, with its title card.
press $RESTART
shot restart.png
e2e_differs paused.png restart.png "$(e2e_ref_region 720 450 200 120)" || e2e_fail "RESTART asked nothing"
press $NO
shot after.png
e2e_alike paused.png after.png "$(e2e_ref_region $CENTRE)" || e2e_fail "No did not go back to the pause menu"
[ "$(inits)" = 1 ] || e2e_fail "No restarted the level"
press $RESTART
press $YES
e2e_wait_count "GS_Level_Init() success!" 2
grep -qF "BTN RR GAME" "$GAME_LOG" || e2e_fail "the restart is not logged"
press_start

# MAINMENU asks too, and Yes goes to the main menu.
escape
press $MAINMENU
press $YES
e2e_wait_count "GameStateMgr: state 2 Init" 2 20
shot menu.png
e2e_differs paused.png menu.png "$(e2e_ref_region $CENTRE)" || e2e_fail "MAINMENU did not leave the level"

# Back in a level, QUIT with Yes ends the game and has saved the unlocked count.
enter_level
escape
press $QUIT
press $YES
e2e_wait_exit 20
[ "$E2E_STATUS" = 0 ] || e2e_fail "QUIT and Yes ended the game with $E2E_STATUS"
[ -f "$HOME/Documents/Morvane/Tovaline/saves/LevelLocking.txt" ] || e2e_fail "QUIT saved no unlocked count"
echo PASS
