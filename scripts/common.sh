#!/usr/bin/env bash
# Shared by the two README commands: install what is missing, configure once, build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${MARROWBY_BUILD:-$ROOT/build}"

PACKAGES=(build-essential cmake ninja-build ccache qt6-base-dev libqt6sql6-sqlite
  qt6-webengine-dev libsqlite3-dev libexiv2-dev libgtest-dev libgmock-dev
  libbenchmark-dev xvfb xauth libvips-tools qt6-pdf-dev)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure_and_build() {
  if [ ! -f "$BUILD/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
  fi
  cmake --build "$BUILD" --parallel "$(nproc)"
}
