#!/usr/bin/env bash
# Builds Zivra and either starts it or runs every test. Installs the Debian packages it needs
# when they are missing.
#   bash build.sh run    build, then start the calculator
#   bash build.sh test   build, then run every test
set -euo pipefail

cd "$(dirname "$0")"
mode="${1:-run}"
build_dir="${ZIVRA_BUILD_DIR:-build}"

# What building and running need: the compiler, Qt, the X11 library for the window states that
# Qt has no flag for, fonts, Qt's Swedish texts for the standard buttons and Qt's Wayland
# platform.
packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libxcb1-dev fonts-liberation
          fonts-dejavu-core qt6-translations-l10n qt6-wayland)
# What the tests add: the test and benchmark libraries, the source checkers, the Windows
# cross-compiler and Wine.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang-format clang-tidy
               g++-mingw-w64-x86-64-posix wine64)
# The fuzz targets: clang with its libFuzzer and sanitizer runtimes, and llvm for
# llvm-symbolizer, by which a finding's stack trace names its functions and lines (clang only
# recommends it).
fuzz_packages=(clang libclang-rt-14-dev llvm)
# The Windows backend's checks on real windows run on a virtual display.
window_check_packages=(xvfb)
# The program's own windows on X11, under a window manager; under others as well, and on two
# monitors that xrandr sets up.
window_check_packages+=(openbox x11-utils xdotool icewm x11-xserver-utils)
# Tools that the test command's checks call, and the locales that they start the program in
# (sv_SE.UTF-8 is generated below).
check_packages=(python3 locales)
# What a screen reader sees: the accessibility bus on a virtual display, read over AT-SPI.
accessibility_check_packages=(xvfb xdotool dbus at-spi2-core python3-pyatspi)
check_packages+=("${accessibility_check_packages[@]}")
# The load test types into the real window through the X test extension and reads the display
# back from the clipboard.
check_packages+=(xvfb xdotool libxtst6 xclip)
# The packaging and desktop checks: the validators of the launcher entry and the metainfo,
# weston with XWayland for the Wayland checks, the Debian package tools (the package is built
# from debian/ with debhelper, and dpkg-buildpackage insists on build-essential), NSIS for the
# Windows installer, and git, from which the packages take their file list and time stamp.
ship_test_packages=(desktop-file-utils appstream weston xwayland x11-utils dpkg-dev build-essential
                    debhelper file lintian nsis unzip git)

. tools/lib/packages.sh

build() {
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$build_dir" --parallel
}

case "$mode" in
  run)
    install_missing_packages "${packages[@]}"
    # `run` has not installed the test and benchmark libraries.
    build -DZIVRA_TESTS=OFF -DZIVRA_BENCH=OFF
    exec "$build_dir/bin/zivra"
    ;;
  test)
    packages+=("${test_packages[@]}" "${window_check_packages[@]}" "${check_packages[@]}"
               "${ship_test_packages[@]}" "${fuzz_packages[@]}")
    install_missing_packages "${packages[@]}"
    # The checks start the program in the Swedish locale too, which a fresh system has not
    # generated.
    if ! locale -a 2>/dev/null | grep -qix 'sv_SE\.utf-\?8'; then
      sudo=()
      [ "$(id -u)" -ne 0 ] && sudo=(sudo)
      "${sudo[@]}" localedef -i sv_SE -f UTF-8 sv_SE.UTF-8
    fi
    # As in CI, a compiler warning fails the build.
    build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DZIVRA_TESTS=ON -DZIVRA_BENCH=ON
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" --timeout 300
    # The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer (the
    # asan preset), the every-float sample included: undefined behaviour in the number text
    # shows there first. The key storm plays fewer sequences.
    cmake --preset asan -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    cmake --build --preset asan --parallel
    ZIVRA_STORM_SEQUENCES=10000 ctest --preset asan --parallel "$(nproc)"
    ;;
  *)
    echo "usage: bash build.sh run|test" >&2
    exit 2
    ;;
esac
