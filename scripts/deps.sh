#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
#   bash scripts/deps.sh [--web]     (--web: also what the browser edition and its test need)
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libfontconfig-dev fonts-vlgothic libvorbis-dev libogg-dev libcairo2-dev
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  desktop-file-utils appstream dpkg-dev lintian
)
if [ "${1:-}" = "--web" ]; then
  # Emscripten, the library sources' unpacker, the font packed with the data, and a browser for the test.
  packages+=(emscripten dpkg-dev fonts-vlgothic chromium python3)
fi
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
