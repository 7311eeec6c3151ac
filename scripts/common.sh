#!/usr/bin/env bash
# Shared by the two README commands and CI: install what is missing,
# configure once, build.
#   MARROWBY_BUILD     the build folder (build/ of the checkout)
#   MARROWBY_WERROR    ON: warnings in our own code are errors (CI)
#   MARROWBY_SANITIZE  ON: AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${MARROWBY_BUILD:-$ROOT/build}"

# eatmydata: the tests skip fsync (they check logic, not power cuts), which
# keeps a suite that makes hundreds of small databases quick. python3-dbf:
# a dbf reader that is not ours reads back the files the export writes.
# python3-html5lib: a browser-grade HTML parser reads back the generated web pages.
# xdg-utils: xdg-email hands a plant's message to the desktop's mail program.
PACKAGES=(build-essential cmake ninja-build ccache qt6-base-dev libqt6sql6-sqlite
  qt6-webengine-dev libsqlite3-dev libexiv2-dev libgtest-dev libgmock-dev
  libbenchmark-dev xvfb xauth libvips-tools qt6-pdf-dev eatmydata python3-dbf sqlite3 python3-html5lib
  xdg-utils)
# What CI needs besides: the format check.
CI_PACKAGES=(clang-format)

# install_missing [PACKAGE ...]: PACKAGES and the ones given.
install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The value of a cache entry of the build folder; empty when not configured.
cached_option() {
  sed -n "s/^$1:[A-Z]*=//p" "$BUILD/CMakeCache.txt" 2>/dev/null
}

# A fresh clone elsewhere still finds its objects in ccache: paths are hashed
# relative to the checkout, and the build folder's own path not at all.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"

# configure_and_build [TARGET ...]: everything, or only the targets given
# and what they link.
configure_and_build() {
  local werror="${MARROWBY_WERROR:-OFF}" sanitize="${MARROWBY_SANITIZE:-OFF}" targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  if [ ! -f "$BUILD/build.ninja" ] || [ "$(cached_option MB_WERROR)" != "$werror" ] ||
    [ "$(cached_option MB_SANITIZE)" != "$sanitize" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
      -DMB_WERROR="$werror" -DMB_SANITIZE="$sanitize"
  fi
  cmake --build "$BUILD" --parallel "$(nproc)" "${targets[@]}"
}

# slowest_tests JUNIT N: the N tests that took longest in a ctest JUnit report.
slowest_tests() {
  [ -f "$1" ] || return 0
  echo "Slowest $2 tests:"
  # awk reads to the end, so no step of the pipe dies of a closed pipe.
  sed -n 's/.*<testcase name="\([^"]*\)".* time="\([0-9.]*\)".*/\2 \1/p' "$1" |
    sort -g -r | awk -v n="$2" 'NR <= n { printf "  %8.2f s  %s\n", $1, $2 }'
}
