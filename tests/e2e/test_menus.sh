#!/usr/bin/env bash
# The main menu as a player meets it, with the mouse and with Esc, in a window smaller than the screen so that full
# screen shows: each button's hover and click, the options (mute, full screen and back), the controls and credits
# panels, the level select, and quit with No and with Yes. A picture of each screen is taken.
source "$(dirname "$0")/lib.sh"
e2e_setup
export TOVALINE_TRACE_STATES=1 TOVALINE_TRACE_AUDIO=1
sed -i 's/WinWidth="1440"/WinWidth="1024"/; s/WinHeight="900"/WinHeight="640"/' Resources/XML/WinConfig.xml

window_size() { e2e_window_size; }
point() { e2e_ref_point "$@"; }
click() { e2e_ref_press "$@"; }
region() { e2e_ref_region "$@"; }
escape() { e2e_hold_key Escape; }
clicks() { e2e_count_log "AudioMgr: play SFX_MOUSECLICK"; }
hovers() { e2e_count_log "AudioMgr: play SFX_MOUSEOVER"; }
differs() { e2e_differs "$@"; }
alike() { e2e_alike "$@"; }

e2e_start
e2e_wait_log "GameStateMgr: state 2 Init" 30
e2e_wait_log "AudioMgr: play BGM_MENU1"
point 720 860 # away from every button
sleep 1.5     # the buttons fade in over a second
[ "$(window_size)" = "1024x640" ] || e2e_fail "the window is $(window_size), not the configured 1024x640"
e2e_window_shot menu.png
awk -v b="$(e2e_brightness menu.png)" 'BEGIN { exit !(b > 0.05) }' || e2e_fail "the main menu is black"

# Each button sounds when the pointer comes over it and shows its hover picture.
buttons=("340 519" "594 519" "848 519" "1106 519" "1296 738")
for b in "${buttons[@]}"; do
  before=$(hovers)
  point $b
  e2e_wait_count "AudioMgr: play SFX_MOUSEOVER" $((before + 1))
  e2e_window_shot hover.png
  differs menu.png hover.png "$(region $b 60 40)" || e2e_fail "the button at $b shows no hover picture"
  point 720 860
done

# OPTIONS: the panel opens over the menu.
n=$(clicks)
click 848 519
e2e_wait_count "AudioMgr: play SFX_MOUSECLICK" $((n + 1))
point 720 860
e2e_window_shot options.png
differs menu.png options.png "$(region 720 450 300 200)" || e2e_fail "OPTIONS opened no panel"

# Mute silences the audio layer, and the panel shows it muted when it opens again.
click 594 685
e2e_wait_log "AudioMgr: all muted"
point 720 860
e2e_window_shot muted.png
differs options.png muted.png "$(region 594 685 60 60)" || e2e_fail "the mute toggle does not look muted"
click 1296 738
point 720 860
e2e_window_shot closed.png
differs options.png closed.png "$(region 720 450 300 200)" || e2e_fail "BACK did not close the options"
click 848 519
point 720 860
e2e_window_shot reopened.png
alike muted.png reopened.png "$(region 594 685 60 60)" || e2e_fail "the options opened again forget the mute"
grep -qF "AudioMgr: all unmuted" "$GAME_LOG" && e2e_fail "the audio came back without a click"
click 594 685
e2e_wait_log "AudioMgr: all unmuted"

# Full screen at the screen's size, and back to the configured window.
click 848 685
e2e_wait_log "ToggleFullScreen(): 1"
sleep 0.5
[ "$(window_size)" = "1440x900" ] || e2e_fail "full screen made the window $(window_size)"
e2e_window_shot fullscreen.png
click 848 685
e2e_wait_count "ToggleFullScreen(): 0" 2
sleep 0.5
[ "$(window_size)" = "1024x640" ] || e2e_fail "leaving full screen made the window $(window_size)"

# One Esc closes the options with one click sound; with nothing open, Esc does nothing.
n=$(clicks)
escape
e2e_wait_count "AudioMgr: play SFX_MOUSECLICK" $((n + 1))
point 720 860
e2e_window_shot menu_again.png
alike menu.png menu_again.png "$(region 340 519 60 40)" || e2e_fail "Esc left the options over the menu"
escape
[ "$(clicks)" = $((n + 1)) ] || e2e_fail "Esc with nothing open ran a back action"

# CONTROLS closes with its back button, CREDITS with Esc.
for panel in "594 519 controls back" "1106 519 credits esc"; do
  read -r x y name how <<<"$panel"
  click "$x" "$y"
  point 720 860
  e2e_window_shot "$name.png"
  differs menu.png "$name.png" "$(region 720 450 300 200)" || e2e_fail "$name opened no panel"
  if [ "$how" = back ]; then click 1296 738; else escape; fi
  point 720 860
  e2e_window_shot after.png
  alike menu.png after.png "$(region 340 519 60 40)" || e2e_fail "the $name panel did not close"
done

# START: the level select shows the first level; its picture follows the pointer; Esc goes back.
click 340 519
point 720 860
e2e_window_shot level_select.png
differs menu.png level_select.png "$(region 720 450 300 200)" || e2e_fail "START opened no level select"
point 62 790
e2e_window_shot level_hover.png
differs level_select.png level_hover.png "$(region 720 398 100 60)" || e2e_fail "no picture of level 1-1"
point 720 860
escape

# QUIT asks; No stays, Yes ends the game with 0 and the unlocked count saved.
click 1296 738
point 720 860
e2e_window_shot quit.png
differs menu.png quit.png "$(region 720 450 200 120)" || e2e_fail "QUIT asked nothing"
click 898 526
sleep 0.5
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "No ended the game"
grep -qF "GameStateMgr: state -1" "$GAME_LOG" && e2e_fail "No asked to quit"
click 1296 738
click 544 526
e2e_wait_exit 20
[ "$E2E_STATUS" = 0 ] || e2e_fail "Yes ended the game with $E2E_STATUS"
[ -f "$HOME/Documents/Morvane/Tovaline/saves/LevelLocking.txt" ] || e2e_fail "QUIT saved no unlocked count"
echo PASS
