#!/usr/bin/env bash
# Cross-builds the release zivra.exe with MinGW-w64 and packs it with CPack: the installer
# zivra-VERSION-win64.exe (NSIS, from dist/windows/NSIS.template.in) and the plain
# zivra-VERSION-win64.zip, both with the program stripped, in BUILD/packages.
#
#   ZIVRA_WIN_PACKAGE_DIR   the release cross build (default: build-win-release)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${ZIVRA_WIN_PACKAGE_DIR:-$PWD/build-win-release}"
# zivra.exe is all the packages hold: CPack is kept from building every other target first.
# Built for size, as the windows preset builds it: the packages ship the lean program.
cmake --preset windows -B "$build_dir" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build_dir" --parallel --target zivra
# One time stamp for every copy of the program, so that the same sources pack the same bytes.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}"
(cd "$build_dir" && cpack >/dev/null)
ls "$build_dir"/packages/zivra-*-win64.exe "$build_dir"/packages/zivra-*-win64.zip
