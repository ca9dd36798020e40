#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# As root it runs apt-get itself (after an update); otherwise it prints the line to run and fails.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  libgles-dev libglfw3-dev libsqlite3-dev nlohmann-json3-dev libstb-dev libopenal-dev
  libgtest-dev googletest libbenchmark-dev
  emscripten node-acorn nodejs
  clang libfuzzer-14-dev
  fonts-dejavu-core fonts-bebas-neue fonts-font-awesome xvfb xauth xdotool
  fonttools chromium
)
# Some node builds bring npm along; Debian's comes apart.
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run: sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
