#!/usr/bin/env bash
# From start-up through both splash screens to the main menu on the game's own content: the logo splash while the
# first texture list loads, the team splash while the second list, the manifest, the models and the sounds load,
# then state 2, with the log showing each step in order. What the screens look like is drawn and checked in
# tests/gl/flow/SplashDrawTest.cpp, and when each one leaves in tests/unit/flow/SplashStatesTest.cpp, where no
# clock or load time decides the outcome.
source "$(dirname "$0")/lib.sh"
e2e_setup
export TOVALINE_TRACE_STATES=1

e2e_start
e2e_wait_log "GameStateMgr: state 2 Init" 30

# Every step, in order.
steps=(
  "GameStateMgr: state 0 Load"
  "setDemandList(Resources\\Config\\TextureDemandList.txt)"
  "setInterweaveList(Resources\\Config\\Texture2DFileList1.txt)"
  "GameStateMgr: state 0 Init"
  "Interweave loading time: "
  "GameStateMgr: state 1 Load"
  "setInterweaveList(Resources\\Config\\Texture2DFileList2.txt)"
  "Audio init successfully."
  "Audios loaded successfully."
  "GameStateMgr: state 1 Init"
  "GameStateMgr: state 1 Free"
  "GameStateMgr: state 2 Load"
  "GameStateMgr: state 2 Init"
)
previous=0
for step in "${steps[@]}"; do
  line=$(grep -m 1 -nF -- "$step" "$GAME_LOG" | cut -d: -f1 || true)
  [ -n "$line" ] || e2e_fail "no '$step' in the log"
  [ "$line" -gt "$previous" ] || e2e_fail "'$step' is out of order"
  previous=$line
done
# The manifest's load is reported as a success only when it loaded.
if [ -f Resources/XML/LevelDataManifest.xml ]; then
  grep -qF "Levels manifest loaded successfully." "$GAME_LOG" || e2e_fail "the manifest's load is not reported"
else
  grep -qF "Levels manifest loaded successfully." "$GAME_LOG" && e2e_fail "a missing manifest was reported as loaded"
fi
# What the splash screens name, up to the menu's own loading.
splash_lines=$(grep -m 1 -nF "GameStateMgr: state 2 Load" "$GAME_LOG" | cut -d: -f1)
head -n "$splash_lines" "$GAME_LOG" | grep -qF "can't find texture file" && e2e_fail "a texture the splash screens use is missing"

e2e_close
e2e_wait_exit
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS"
echo PASS
