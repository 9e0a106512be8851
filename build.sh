#!/usr/bin/env bash
# Builds Zivra and either starts it or runs every test. Installs the Debian packages it needs
# when they are missing.
#   bash build.sh run    build, then start the calculator
#   bash build.sh test   build, then run every test
set -euo pipefail

cd "$(dirname "$0")"
mode="${1:-run}"
build_dir="${ZIVRA_BUILD_DIR:-build}"

packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev clang-format clang-tidy fonts-liberation fonts-dejavu-core
          g++-mingw-w64-x86-64-posix wine64)
# The Windows backend's checks on real windows run on a virtual display.
window_check_packages=(xvfb)
packages+=("${window_check_packages[@]}")
# Tools that the test command's checks call.
check_packages=(python3)
# What a screen reader sees: the accessibility bus on a virtual display, read over AT-SPI.
accessibility_check_packages=(xvfb xdotool dbus at-spi2-core python3-pyatspi)
check_packages+=("${accessibility_check_packages[@]}")

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

build() {
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$build_dir" --parallel
}

case "$mode" in
  run)
    install_missing
    build
    exec "$build_dir/bin/zivra"
    ;;
  test)
    packages+=("${check_packages[@]}")
    install_missing
    # As in CI, a compiler warning fails the build.
    build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 300
    ;;
  *)
    echo "usage: bash build.sh run|test" >&2
    exit 2
    ;;
esac
