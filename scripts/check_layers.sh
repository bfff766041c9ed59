#!/usr/bin/env bash
# Lists every #include that runs against the layering (README.md, Layout) and fails when there is one. The order
# is platform, reflection, engine, world, then flow and editor side by side, then the composition root (game) on
# top: a folder may include its own and any lower layer, and flow and editor may not include each other. Inside flow
# the same holds for its rooms, from the bottom: level, hud, story, triggers, menus, states.
set -u
cd "$(dirname "$0")/.."
rank() {
  case "$1" in
    platform) echo 1 ;; reflection) echo 2 ;; engine) echo 3 ;; world) echo 4 ;; flow | editor) echo 5 ;;
    game) echo 6 ;; *) echo 0 ;;
  esac
}
n=0
for from in platform reflection engine world flow editor game; do
  [ -d "$from" ] || continue
  rf=$(rank "$from")
  while IFS= read -r line; do
    file=${line%%:*}
    rest=${line#*:}
    lineno=${rest%%:*}
    inc=$(sed -n 's/.*#include "\([^"/]*\)\/.*/\1/p' <<<"$rest")
    ri=$(rank "$inc")
    [ "$ri" = 0 ] && continue
    if [ "$ri" -gt "$rf" ] || { [ "$ri" = 5 ] && [ "$rf" = 5 ] && [ "$inc" != "$from" ]; }; then
      echo "$file:$lineno: $from includes $inc"
      n=$((n + 1))
    fi
  done < <(grep -rn '#include "' "$from" --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inc' 2>/dev/null)
done
room_rank() {
  case "$1" in
    level) echo 1 ;; hud) echo 2 ;; story) echo 3 ;; triggers) echo 4 ;; menus) echo 5 ;; states) echo 6 ;; *) echo 0 ;;
  esac
}
while IFS= read -r line; do
  file=${line%%:*}
  rest=${line#*:}
  lineno=${rest%%:*}
  from=$(cut -d/ -f2 <<<"$file")
  inc=$(sed -n 's/.*#include "flow\/\([^"/]*\)\/.*/\1/p' <<<"$rest")
  rf=$(room_rank "$from")
  ri=$(room_rank "$inc")
  if [ "$rf" = 0 ] || [ -z "$inc" ] || [ "$ri" = 0 ]; then
    # A file straight under flow/, or an include of one, belongs to no room.
    echo "$file:$lineno: flow/$from or flow/$inc is in no room of flow"
    n=$((n + 1))
  elif [ "$ri" -gt "$rf" ]; then
    echo "$file:$lineno: flow/$from includes flow/$inc"
    n=$((n + 1))
  fi
done < <(grep -rn '#include "flow/' flow --include='*.h' --include='*.cpp' 2>/dev/null)
echo "includes against the layering: $n"
[ "$n" = 0 ]
