#!/usr/bin/env bash
# Shared by the end-to-end tests. Each test sources this file, calls e2e_setup, starts the game with e2e_start and
# checks its log, exit status and screenshots. The game runs in a fresh copy of Resources under a temporary working
# directory with its own HOME, so a test never touches the user's saves.
set -euo pipefail

: "${TOVALINE_BIN:?the e2e tests need TOVALINE_BIN (ctest sets it)}"
: "${TOVALINE_SOURCE_DIR:?the e2e tests need TOVALINE_SOURCE_DIR (ctest sets it)}"

E2E_DIR=""
GAME_PID=""
GAME_LOG=""

e2e_fail() {
  echo "FAIL: $*" >&2
  if [ -n "$GAME_LOG" ] && [ -f "$GAME_LOG" ]; then
    echo "--- game log (last 40 lines) ---" >&2
    tail -n 40 "$GAME_LOG" >&2
  fi
  exit 1
}

e2e_cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
    kill "$GAME_PID" 2>/dev/null || true
    sleep 0.2
    kill -9 "$GAME_PID" 2>/dev/null || true
  fi
  if [ -n "$E2E_DIR" ] && [ -z "${E2E_KEEP:-}" ]; then
    rm -rf "$E2E_DIR"
  fi
  # A screen of the test's own (no DISPLAY was given) goes with it; start_xvfb's own trap is replaced by this one.
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
  fi
}

# Makes the temporary working directory with a copy of Resources and a private HOME; cds into it.
e2e_setup() {
  if [ -z "${DISPLAY:-}" ]; then
    source "$TOVALINE_SOURCE_DIR/scripts/xvfb.sh"
    start_xvfb
  fi
  export ALSOFT_DRIVERS=null
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tovaline-e2e.XXXXXX")
  cp -r "$TOVALINE_SOURCE_DIR/Resources" "$E2E_DIR/Resources"
  mkdir -p "$E2E_DIR/home"
  export HOME="$E2E_DIR/home"
  export XDG_CONFIG_HOME="$HOME/.config"
  GAME_LOG="$E2E_DIR/game.log"
  trap e2e_cleanup EXIT
  cd "$E2E_DIR"
}

# Starts the game in the background; its standard output and error go to $GAME_LOG.
e2e_start() {
  "$TOVALINE_BIN" "$@" >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
}

# Waits until the log holds the text (a fixed string), or fails after the timeout in seconds (default 30).
e2e_wait_log() {
  local text=$1 timeout=${2:-30} i
  for i in $(seq 1 $((timeout * 10))); do
    grep -qF -- "$text" "$GAME_LOG" 2>/dev/null && return 0
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      grep -qF -- "$text" "$GAME_LOG" 2>/dev/null && return 0
      e2e_fail "the game ended before logging '$text'"
    fi
    sleep 0.1
  done
  e2e_fail "no '$text' in the log after ${timeout}s"
}

# Waits for the game to end and stores its exit status in E2E_STATUS; fails after the timeout in seconds (default
# 30). Call it directly, not in $(...): only this shell can collect the status of the game it started.
E2E_STATUS=""
e2e_wait_exit() {
  local timeout=${1:-30} i
  for i in $(seq 1 $((timeout * 10))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      set +e
      wait "$GAME_PID"
      E2E_STATUS=$?
      set -e
      GAME_PID=""
      return 0
    fi
    sleep 0.1
  done
  e2e_fail "the game did not exit within ${timeout}s"
}

# The title the helpers below look for; a test that drives another program sets it first.
E2E_TITLE=${E2E_TITLE:-Tovaline}

# The X window of the running game, found by its title (default $E2E_TITLE, "Tovaline" as in WinConfig.xml); waits
# up to 20 s for it to be mapped. GLUT does not mark its windows with their process id.
e2e_window() {
  local title=${1:-$E2E_TITLE}
  timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true
}

# A click at window-relative pixels. The button is held about 100 ms so that a panel sees both edges.
e2e_click() {
  local x=$1 y=$2 button=${3:-1} win
  win=$(e2e_window)
  [ -n "$win" ] || e2e_fail "no window titled '$E2E_TITLE' to click in"
  xdotool mousemove --window "$win" "$x" "$y"
  sleep 0.05
  xdotool mousedown "$button"
  sleep 0.1
  xdotool mouseup "$button"
}

# Closes the game's window as a window manager's close button would (WM_DELETE_WINDOW).
e2e_close() {
  local win
  win=$(e2e_window)
  [ -n "$win" ] || e2e_fail "no game window to close"
  "${X11_CLOSE_WINDOW_BIN:?the e2e tests need X11_CLOSE_WINDOW_BIN (ctest sets it)}" "$win"
}

# Counts the log lines that hold the text (a fixed string).
e2e_count_log() {
  grep -cF -- "$1" "$GAME_LOG" || true
}

e2e_key() {
  local win
  win=$(e2e_window)
  [ -n "$win" ] || e2e_fail "no window titled '$E2E_TITLE' to type in"
  xdotool key --window "$win" "$@"
}

# Saves a screenshot of the whole screen as PNG.
e2e_screenshot() {
  import -window root "$1"
}

# One pixel of a picture as "r,g,b" (0-255 each) and a line end, so that `read` takes it whole.
e2e_pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 -format "%[fx:int(255*r+0.5)],%[fx:int(255*g+0.5)],%[fx:int(255*b+0.5)]\n" info:
}

# Waits for a log text like e2e_wait_log and prints the moment it was seen, in seconds ($EPOCHREALTIME).
e2e_wait_log_time() {
  e2e_wait_log "$@" >/dev/null
  echo "$EPOCHREALTIME"
}

# Waits until the log holds the text (a fixed string) at least n times, or fails after the timeout in seconds
# (default 10).
e2e_wait_count() {
  local text=$1 n=$2 timeout=${3:-10} i
  for i in $(seq 1 $((timeout * 10))); do
    [ "$(e2e_count_log "$text")" -ge "$n" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended before logging '$text' $n times"
    sleep 0.1
  done
  e2e_fail "'$text' is in the log $(e2e_count_log "$text") times after ${timeout}s, not $n"
}

# A picture of the game's window alone (window-relative pixels).
e2e_window_shot() {
  local win
  win=$(e2e_window)
  [ -n "$win" ] || e2e_fail "no window titled '$E2E_TITLE' for a picture"
  import -window "$win" "$1"
}

# How different two pictures are inside a region (WxH+X+Y): the RMSE from 0 (the same) to 1. Both cut-outs are
# shrunk to a quarter first, so a pixel's shift or a passing spark counts for little.
e2e_region_diff() {
  local a=$1 b=$2 region=$3 cut
  # ImageMagick's policy refuses /dev/fd paths, so the cut-outs go through files.
  cut=$(mktemp -d)
  convert "$a" -crop "$region" +repage -resize 25% "$cut/a.png"
  convert "$b" -crop "$region" +repage -resize 25% "$cut/b.png"
  compare -metric RMSE "$cut/a.png" "$cut/b.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
  rm -rf "$cut"
}

# The mean brightness of a picture, from 0 (black) to 1.
e2e_brightness() {
  convert "$1" -colorspace Gray -format "%[fx:mean]\n" info:
}

# --- The screens' reference layout ---------------------------------------------------------------------------------
# The 2D screens are laid out on a 1440 x 900 reference window and stretched to the real one; these helpers take
# points and regions of that layout.

# The game window's size as "WxH".
e2e_window_size() {
  xdotool getwindowgeometry "$(e2e_window)" | sed -n 's/.*Geometry: //p'
}
# A reference point in the window as it is now: "x y".
e2e_ref_to_window() {
  local w h
  IFS=x read -r w h < <(e2e_window_size)
  echo "$(($1 * w / 1440)) $(($2 * h / 900))"
}
# A region around a reference point (half-width and half-height in reference pixels) as WxH+X+Y of the window.
e2e_ref_region() {
  local w h
  IFS=x read -r w h < <(e2e_window_size)
  echo "$((2 * $3 * w / 1440))x$((2 * $4 * h / 900))+$((($1 - $3) * w / 1440))+$((($2 - $4) * h / 900))"
}
# The pointer to a reference point, with time for the game to see it there.
e2e_ref_point() {
  local x y
  read -r x y < <(e2e_ref_to_window "$1" "$2")
  xdotool mousemove --window "$(e2e_window)" "$x" "$y"
  sleep 0.3
}
# A click at a reference point. The pointer arrives first: a button takes only a click it is already under.
e2e_ref_click() {
  local x y
  e2e_ref_point "$1" "$2"
  read -r x y < <(e2e_ref_to_window "$1" "$2")
  e2e_click "$x" "$y"
  sleep 0.3
}
# A press of a menu button at a reference point, for a game run with TOVALINE_TRACE_AUDIO=1. Frames can be slow (a
# level draws slower than a menu), so nothing here trusts a fixed pause: the pointer leaves for an empty spot at the
# bottom and comes over the button, the button's hover sound says it has seen the pointer, the left button is held
# over a few frames, and the click sound says the press was taken.
e2e_ref_press() {
  local hovers clicks x y
  e2e_ref_point 720 880
  hovers=$(e2e_count_log "AudioMgr: play SFX_MOUSEOVER")
  clicks=$(e2e_count_log "AudioMgr: play SFX_MOUSECLICK")
  read -r x y < <(e2e_ref_to_window "$1" "$2")
  xdotool mousemove --window "$(e2e_window)" "$x" "$y"
  e2e_wait_count "AudioMgr: play SFX_MOUSEOVER" $((hovers + 1))
  xdotool mousedown 1
  sleep 0.4
  xdotool mouseup 1
  [ "${3:-}" = silent ] || e2e_wait_count "AudioMgr: play SFX_MOUSECLICK" $((clicks + 1))
  sleep 0.3
}
# A key held for a few frames, as a player presses it (down and up inside one frame would be no press); the second
# argument is how long in seconds (default 0.15; a level's frames are slower than a menu's).
e2e_hold_key() {
  local win
  win=$(e2e_window)
  xdotool keydown --window "$win" "$1"
  sleep "${2:-0.15}"
  xdotool keyup --window "$win" "$1"
  sleep 0.3
}
# A region of two pictures differs (another picture lies there: RMSE above 0.12) or is alike (the same picture, up
# to sparks and a pixel's shift: below 0.1).
e2e_differs() { awk -v d="$(e2e_region_diff "$1" "$2" "$3")" 'BEGIN { exit !(d > 0.12) }'; }
e2e_alike() { awk -v d="$(e2e_region_diff "$1" "$2" "$3")" 'BEGIN { exit !(d < 0.1) }'; }
