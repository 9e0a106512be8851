#!/usr/bin/env bash
# Cross-builds the calculator's core and the replay tool for Windows with MinGW-w64, and runs
# the golden replay sessions under Wine: the Windows build must answer exactly as the Linux one.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${ZIVRA_WIN_BUILD_DIR:-$PWD/build-win}"
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
export WINEDEBUG=-all WINEPREFIX="${WINEPREFIX:-$build_dir/wineprefix}"

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DZIVRA_QT=OFF -DZIVRA_TESTS=OFF -DZIVRA_BENCH=OFF >/dev/null
cmake --build "$build_dir" --parallel

failed=0
passed=0
for input in tests/golden/*.in; do
  name=$(basename "$input" .in)
  args=$(head -n1 "$input" | sed -n 's/^#!//p')
  # shellcheck disable=SC2086
  actual=$(grep -v '^#!' "$input" | "$wine" "$build_dir/bin/zivra-replay.exe" $args 2>/dev/null \
           | tr -d '\r')
  if [ "$actual" == "$(cat "tests/golden/$name.out")" ]; then
    passed=$((passed + 1))
  else
    echo "windows: golden $name differs"
    failed=$((failed + 1))
  fi
done
echo "windows build: $passed golden sessions the same, $failed different"
[ "$failed" -eq 0 ]
