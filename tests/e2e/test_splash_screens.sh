#!/usr/bin/env bash
# From start-up through both splash screens to the main menu on the game's own content: the logo on white while
# the first texture list loads, the team picture on black while the second list, the manifest, the models and the
# sounds load, then state 2, with the log showing each step in order.
source "$(dirname "$0")/lib.sh"
e2e_setup
export TOVALINE_TRACE_STATES=1
# A first list long enough (each font sheet takes a moment to load) that the logo is still up for the picture.
list1=Resources/Config/Texture2DFileList1.txt
for i in $(seq 1 20); do echo "TEX_SPLASH_TEST$i Resources\\Textures\\UI\\Font2.png"; done >>"$list1"

e2e_start
e2e_wait_log "GameStateMgr: state 0 Init"
e2e_window >/dev/null
sleep 0.5
grep -qF "GameStateMgr: state 1 Load" "$GAME_LOG" && e2e_fail "the logo splash was already over"
e2e_screenshot logo.png
read -r w h < <(identify -format '%w %h\n' logo.png)
cx=$((w / 2)) cy=$((h / 2))
[ "$(e2e_pixel logo.png 20 20)" = "255,255,255" ] || e2e_fail "no white background: $(e2e_pixel logo.png 20 20)"
# The logo's disc is dark blue, left of the centre.
IFS=, read -r r g b < <(e2e_pixel logo.png $((cx - 314)) "$cy")
[ "$b" -gt 60 ] && [ "$r" -lt 80 ] && [ "$b" -gt "$r" ] || e2e_fail "no logo left of the centre: $r,$g,$b"

e2e_wait_log "GameStateMgr: state 1 Init"
sleep 0.6
e2e_screenshot team.png
[ "$(e2e_pixel team.png 20 20)" = "0,0,0" ] || e2e_fail "no black around the team picture: $(e2e_pixel team.png 20 20)"
lit=$(convert team.png -crop "600x200+$((cx - 300))+$((cy - 100))" -threshold 50% -format "%[fx:int(mean*w*h)]" info:)
[ "$lit" -gt 500 ] || e2e_fail "the team picture is not at the centre ($lit light pixels)"

# (How long the team splash lasts is timed in test_splash_skip.sh, where no screenshot delays the clock.)
e2e_wait_log "GameStateMgr: state 2 Init" 20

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
