#!/usr/bin/env bash
# Every file the game reads before its first frames, damaged the ways a player who edits or breaks them would:
# emptied, cut in half, random bytes, NUL bytes, one huge line, huge numbers, renamed elements, nested very deep, a
# folder or a named pipe in its place. Each start-up must end cleanly within its few frames: status 0, or (for the
# window file, without which there is no window) the error box and status 1. Never a signal, never a hang. A folder
# or a pipe is named in the log. The readers that run later (the level's files, the sound list, the manifest, the
# effects) get the same damages in process, in the unit test DamagedFiles.
source "$(dirname "$0")/lib.sh"
e2e_setup

# The error box before the window exists is xmessage: a stand-in answers "OK" at once, as a player would.
mkdir -p bin
printf '#!/bin/sh\nexit 1\n' > bin/xmessage
chmod +x bin/xmessage
export PATH="$PWD/bin:$PATH"

cp -r Resources pristine
xml_files="XML/WinConfig.xml XML/CamConfig.xml"
other_files="Config/ShaderFileList.txt Shaders/Main.vert Shaders/Main.frag Config/StartupTextureFileList.txt
  Textures/White.png Config/ModelFileList_Primitives.txt Models/Cube.obj Models/DebugSphere.obj
  Config/TextureDemandList.txt Config/Texture2DFileList1.txt"
common_damages="empty cut random nul hugeline hugenumbers folder pipe"

repeat() { # text count
  local out="" i
  for ((i = 0; i < $2; i++)); do out+=$1; done
  printf '%s' "$out"
}

damage() { # file damage
  local f="Resources/$1"
  rm -rf "$f"
  cp "pristine/$1" "$f"
  case $2 in
    empty) : >"$f" ;;
    cut) head -c $(($(stat -c %s "pristine/$1") / 2)) "pristine/$1" >"$f" ;;
    random) head -c 4096 /dev/urandom >"$f" ;;
    nul) head -c 4096 /dev/zero >"$f" ;;
    hugeline) head -c 4000000 /dev/zero | tr '\0' 'A' >"$f" ;;
    hugenumbers) sed -E 's/[0-9]+/99999999999999999999999999/g' "pristine/$1" >"$f" ;;
    renamed) sed -E 's/<([A-Za-z_]+)/<\1Renamed/g' "pristine/$1" >"$f" ;;
    deep) { repeat '<a>' 100000; repeat '</a>' 100000; } >"$f" ;;
    folder) rm -f "$f" && mkdir "$f" ;;
    pipe) rm -f "$f" && mkfifo "$f" ;;
  esac
}

runs=0
check() { # file damage
  damage "$1" "$2"
  TOVALINE_QUIT_AFTER_FRAMES=3 e2e_start
  e2e_wait_exit 30
  local status=$E2E_STATUS what="$1 $2"
  runs=$((runs + 1))
  if [ "$1" = XML/WinConfig.xml ] && [ "$status" = 1 ]; then
    grep -qF "GLUTWindow:Init() - Error Detected!" "$GAME_LOG" || e2e_fail "$what: status 1 without the error box"
    grep -qF "Resources/XML/WinConfig.xml: " "$GAME_LOG" || e2e_fail "$what: the error box does not name the file"
  elif [ "$status" != 0 ]; then
    e2e_fail "$what: the game ended with status $status"
  fi
  case $2 in
    folder) grep -qF "Resources/$1\" is a folder" "$GAME_LOG" || e2e_fail "$what: the folder is not named" ;;
    pipe) grep -qF "Resources/$1\" is a named pipe" "$GAME_LOG" || e2e_fail "$what: the pipe is not named" ;;
  esac
  rm -rf "Resources/$1"
  cp "pristine/$1" "Resources/$1"
}

for file in $xml_files; do
  for kind in $common_damages renamed deep; do
    check "$file" "$kind"
  done
done
for file in $other_files; do
  for kind in $common_damages; do
    check "$file" "$kind"
  done
done

# The numbers of the window file are sizes: beyond the desktop they are limited to it, and said.
damage XML/WinConfig.xml hugenumbers
TOVALINE_QUIT_AFTER_FRAMES=3 e2e_start
e2e_wait_exit 30
[ "$E2E_STATUS" = 0 ] || e2e_fail "huge window numbers: status $E2E_STATUS"
grep -qF 'WinWidth="99999999999999999999999999" is too large a number' "$GAME_LOG" ||
  e2e_fail "huge window numbers are not reported"

echo "PASS ($runs damaged start-ups)"
