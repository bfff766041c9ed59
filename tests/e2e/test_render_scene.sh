#!/usr/bin/env bash
# A lit, textured cube in front of the day sky, drawn from the shipped Resources in a window of the game's kind: the
# picture shows the sunlit side brighter than the shaded one and the sky in every corner.
source "$(dirname "$0")/lib.sh"
: "${RENDER_SCENE_WINDOW_BIN:?ctest sets RENDER_SCENE_WINDOW_BIN}"
e2e_setup

"$RENDER_SCENE_WINDOW_BIN" >"$GAME_LOG" 2>&1 &
GAME_PID=$!
e2e_wait_log "Scene drawn"
sleep 0.5
# GLUT names no process on its window, so it is found by its title.
win=$(timeout 10 xdotool search --sync --onlyvisible --name "Tovaline scene" | head -n 1)
[ -n "$win" ] || e2e_fail "no window"
timeout 20 import -window "$win" scene.png || e2e_fail "no picture of the window"

# Sum of red, green and blue (0-765) and the blue and red parts of one pixel of the picture.
pixel() {
  convert scene.png -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 |
    sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}
brightness() { local p; p=$(pixel "$1" "$2"); set -- $p; echo $(($1 + $2 + $3)); }

read -r w h < <(identify -format '%w %h\n' scene.png)
lit=$(brightness $((w / 2 + 60)) $((h / 2)))
shaded=$(brightness $((w / 2 - 60)) $((h / 2)))
[ "$lit" -gt $((shaded + 60)) ] || e2e_fail "the sunlit side ($lit) is not brighter than the shaded side ($shaded)"
for corner in "2 2" "$((w - 3)) 2" "2 $((h - 3))" "$((w - 3)) $((h - 3))"; do
  set -- $(pixel $corner)
  [ $(($1 + $2 + $3)) -gt 100 ] || e2e_fail "corner $corner is dark ($*): no sky"
done
set -- $(pixel 2 2)
[ "$3" -gt "$1" ] || e2e_fail "the sky above is not blue ($*)"
echo "sunlit $lit, shaded $shaded"
