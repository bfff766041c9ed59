#!/usr/bin/env bash
# Lists every #include that runs against the layering of DESIGN.md section 5 and fails when there is one. The order
# is platform, reflection, engine, world, then flow and editor side by side, then the composition root (game) on
# top: a folder may include its own and any lower layer, and flow and editor may not include each other.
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
echo "includes against the layering: $n"
[ "$n" = 0 ]
