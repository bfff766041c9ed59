#!/usr/bin/env bash
# The team splash lasts 3 s; space or a mouse click skips it once its textures are loaded; a key pressed while
# they still load does nothing, and the splash then runs its 3 s.
source "$(dirname "$0")/lib.sh"
e2e_setup
export TOVALINE_TRACE_STATES=1
list2=Resources/Config/Texture2DFileList2.txt
cp "$list2" list2.shipped

# A key held for a few frames, as a player presses it (press and release inside one frame would be no press).
hold_key() {
  local win; win=$(e2e_window)
  xdotool keydown --window "$win" "$1"
  sleep 0.2
  xdotool keyup --window "$win" "$1"
}

# How long state 1 ran in this start of the game, in seconds; $1 is what the player does and when.
team_splash_seconds() {
  local action=$1 t1 t2
  e2e_start
  t1=$(e2e_wait_log_time "GameStateMgr: state 1 Init")
  case $action in
    space-after-loading) sleep 0.6; hold_key space ;;
    click-after-loading)
      sleep 0.6
      local win; win=$(e2e_window)
      xdotool mousemove --window "$win" 700 400 mousedown 1
      sleep 0.2
      xdotool mouseup 1
      ;;
    space-while-loading) hold_key space ;;
  esac
  t2=$(e2e_wait_log_time "GameStateMgr: state 2 Init" 20)
  e2e_close
  e2e_wait_exit
  [ "$E2E_STATUS" = 0 ] || e2e_fail "exit status $E2E_STATUS after '$action'"
  awk -v a="$t1" -v b="$t2" 'BEGIN { printf "%.2f\n", b - a }'
}

# The splash counts the frame times it is given, and its first one also holds the frame in which it was loaded:
# seen from outside, it can leave a little before 3 s have passed since its Init.
s=$(team_splash_seconds none)
awk -v s="$s" 'BEGIN { exit !(s >= 2.5 && s < 6) }' || e2e_fail "left alone, the team splash lasted $s s"

for action in space-after-loading click-after-loading; do
  s=$(team_splash_seconds $action)
  awk -v s="$s" 'BEGIN { exit !(s < 2.0) }' || e2e_fail "'$action' did not skip the team splash ($s s)"
done

# Enough textures that they are still loading when the key arrives.
for i in $(seq 1 14); do echo "TEX_SKIP_TEST$i Resources\\Textures\\UI\\Font2.png"; done >>"$list2"
s=$(team_splash_seconds space-while-loading)
awk -v s="$s" 'BEGIN { exit !(s >= 2.5) }' || e2e_fail "a key pressed while loading skipped the team splash ($s s)"
echo PASS
