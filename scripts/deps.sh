#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; does nothing when all are present.
set -euo pipefail

PACKAGES=(
  # building
  cmake g++ make ninja-build pkg-config git libgtest-dev libgmock-dev libbenchmark-dev
  # libraries the game links (freeglut's CMake file names Xxf86vm and Xi as well, Assimp's names zlib)
  freeglut3-dev libassimp-dev libtinyxml-dev libtinyxml2-dev libsoil-dev libglm-dev libimgui-dev
  libopenal-dev libsndfile1-dev libstb-dev libgl-dev libx11-dev libxxf86vm-dev libxi-dev zlib1g-dev
  # Mesa's software renderer, so that the game draws without a GPU
  libgl1-mesa-dri libglx-mesa0
  # running headless and driving the game in tests
  xvfb xauth xdotool x11-utils imagemagick sox
  # the content generators that a test runs again (tools/build_content.py): Python, the fonts, sox's Vorbis
  python3 fonts-dejavu-core libsox-fmt-base
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "These packages are missing and sudo is not available: ${missing[*]}" >&2
    echo "Install them as root (apt-get install ${missing[*]}) and run this again." >&2
    exit 1
  fi
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
