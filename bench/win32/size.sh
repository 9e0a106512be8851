#!/usr/bin/env bash
# The size of zivra.exe as it ships (stripped) against its budget of 334 KB and against the
# minimal static MinGW C++ Win32 program beside it (bench/win32/minimal_win32.cpp), and where
# the bytes of each go, from the linker's map: per library and per object file.
#
#   bash bench/win32/size.sh [ROWS]
#
# Builds both for size in build-windows (ZIVRA_WIN_BUILD_DIR), as bench/win32/startup.sh does.
set -euo pipefail

cd "$(dirname "$0")/../.."
win_dir="${ZIVRA_WIN_BUILD_DIR:-$PWD/build-windows}"
rows=${1:-15}
cmake --preset windows -B "$win_dir" -DZIVRA_BENCH=ON >/dev/null
cmake --build "$win_dir" --target zivra minimal_win32 >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in zivra minimal_win32; do
  x86_64-w64-mingw32-strip -o "$work/$name.exe" "$win_dir/bin/$name.exe"
done
zivra=$(stat -c %s "$work/zivra.exe")
floor=$(stat -c %s "$work/minimal_win32.exe")
budget=$((334 * 1024))
echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(x86_64-w64-mingw32-g++-posix --version | head -n1)"
echo
echo "| program | stripped size, bytes | to the budget of 334 KB | to minimal_win32.exe |"
echo "|---|---|---|---|"
for name in zivra minimal_win32; do
  size=$(stat -c %s "$work/$name.exe")
  echo "| $name.exe | $size | $(python3 -c "print(f'{$size / $budget:.2f}')") |" \
       "$(python3 -c "print(f'{$size / $floor:.2f}')") |"
done
for name in zivra minimal_win32; do
  echo
  echo "## $name.exe"
  echo
  python3 bench/win32/size_summary.py "$win_dir/bin/$name.map" "$rows"
done
[ "$zivra" -le "$budget" ] || echo "zivra.exe is over its budget" >&2
