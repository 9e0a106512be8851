#!/usr/bin/env bash
# Cross-builds the calculator's core, the replay tool and the Windows program zivra.exe with
# MinGW-w64, and runs the golden replay sessions under Wine: the Windows build must answer
# exactly as the Linux one. It also checks that zivra.exe is a windowed program with its
# manifest and version block, runs the backend's checks that need no display, and those on
# real windows on a virtual display of their own (Xvfb), on one monitor and on two.
# (tests/scripts/windows-gui-check.sh drives the real window on a virtual display.)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir="${ZIVRA_WIN_BUILD_DIR:-$PWD/build-win}"
. tools/lib/wine.sh
export WINEDEBUG=-all WINEPREFIX="${WINEPREFIX:-$build_dir/wineprefix}"

# A warning fails the check, as it does for the Linux build.
cmake --preset windows -B "$build_dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build_dir" --parallel

failed=0
passed=0
for session in tests/golden/*.golden; do
  if bash tests/golden.sh "$session" "$wine" "$build_dir/bin/zivra-replay.exe"; then
    passed=$((passed + 1))
  else
    echo "windows: golden $(basename "$session" .golden) differs"
    failed=$((failed + 1))
  fi
done
echo "windows build: $passed golden sessions the same, $failed different"

exe="$build_dir/bin/zivra.exe"
if [ ! -f "$exe" ]; then
  echo "windows: zivra.exe was not built"
  failed=$((failed + 1))
else
  # Subsystem 2 is the windowed one: no console opens beside the calculator.
  if ! x86_64-w64-mingw32-objdump -p "$exe" | grep -E '^Subsystem[[:space:]]+0*2[[:space:]]' >/dev/null; then
    echo "windows: zivra.exe is not a windowed (GUI subsystem) program"
    failed=$((failed + 1))
  fi
  version=$(sed -n 's/^project(Zivra VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  if ! python3 - "$exe" "$version" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
# The manifest is stored as it is written; the version block's texts in UTF-16.
ok = b"Microsoft.Windows.Common-Controls" in data and b"PerMonitorV2" in data
for text in ("FileVersion", sys.argv[2] + "\0"):
    ok = ok and text.encode("utf-16-le") in data
sys.exit(0 if ok else 1)
PY
  then
    echo "windows: zivra.exe lacks its manifest or its version block $version"
    failed=$((failed + 1))
  fi
fi
if ! env -u DISPLAY "$wine" "$build_dir/bin/win32_backend_test.exe" 2>/dev/null | tr -d '\r'; then
  echo "windows: the backend checks failed"
  failed=$((failed + 1))
fi
# The checks on real windows need a display: a virtual one of their own, and a Wine session
# started on it, not the one that the checks above had without a display.
"$wineserver" -w 2>/dev/null || true
. tools/lib/virtual-display.sh
# Runs a Windows check program on a virtual display of its own, which ends with the program's
# Wine session. The helper's display number is one that no other server holds, also when other
# checks start theirs at the same time. The screen is 1024 x 768 unless screen_size says.
on_virtual_display() (
  folder=$(mktemp -d)
  trap 'kill "$virtual_display_pid" 2>/dev/null; rm -rf "$folder"' EXIT
  start_virtual_display "$folder" "${screen_size:-1024x768x24}" || exit 1
  "$wine" "$@" 2>/dev/null | tr -d '\r'
  status=${PIPESTATUS[0]}
  "$wineserver" -w 2>/dev/null || true
  exit "$status"
)
# The same on two monitors of 1024 x 768 side by side: one 2048 x 768 screen that the X server
# splits into two monitors (RandR), which it reports to Xinerama clients as two screens. Wine
# reads the monitors from Xinerama when told not to use RandR, which would give it the one
# screen; the setting is taken back afterwards. (Xvfb's own +xinerama puts every screen at 0, 0.)
on_two_monitors() (
  folder=$(mktemp -d)
  key='HKCU\Software\Wine\X11 Driver'
  trap '"$wine" reg delete "$key" /v UseXRandR /f >/dev/null 2>&1; "$wineserver" -w 2>/dev/null
        kill "$virtual_display_pid" 2>/dev/null; rm -rf "$folder"' EXIT
  start_virtual_display "$folder" 2048x768x24 || exit 1
  xrandr --setmonitor left 1024/270x768/203+0+0 screen >/dev/null &&
    xrandr --setmonitor right 1024/270x768/203+1024+0 none >/dev/null || exit 1
  "$wine" reg add "$key" /v UseXRandR /t REG_SZ /d N /f >/dev/null 2>&1
  "$wineserver" -w 2>/dev/null || true
  "$wine" "$@" 2>/dev/null | tr -d '\r'
  status=${PIPESTATUS[0]}
  "$wineserver" -w 2>/dev/null || true
  exit "$status"
)
if ! command -v Xvfb >/dev/null; then
  echo "windows: Xvfb is missing (apt-get install xvfb); the window checks did not run"
  failed=$((failed + 1))
else
  if ! on_virtual_display "$build_dir/bin/win32_window_test.exe"; then
    echo "windows: the window checks failed"
    failed=$((failed + 1))
  fi
  # Copying and screen readers, on a virtual display as well.
  if ! on_virtual_display "$build_dir/bin/win32_access_test.exe"; then
    echo "windows: the access checks failed"
    failed=$((failed + 1))
  fi
  if ! on_two_monitors "$build_dir/bin/win32_window_test.exe" two-monitors; then
    echo "windows: the window checks on two monitors failed"
    failed=$((failed + 1))
  fi
  # The calculator's strip on its real window at each resolution a user may set (Wine's
  # LogPixels, read when its session starts), in a prefix of its own; the screen is large
  # enough for the window at 48 points and 192 DPI.
  (
    export WINEPREFIX="$build_dir/wineprefix-dpi" screen_size=2400x1800x24
    prepare_wine_prefix
    for dpi in 96 120 144 192; do
      for key in 'HKCU\Control Panel\Desktop' 'HKCC\Software\Fonts'; do
        "$wine" reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
      done
      "$wine" reg delete 'HKCU\Software\VELMO Zivra' /f >/dev/null 2>&1 || true
      "$wineserver" -w 2>/dev/null || true
      if ! on_virtual_display "$build_dir/bin/win32_strip_test.exe" "$dpi"; then
        echo "windows: the strip checks at $dpi DPI failed"
        exit 1
      fi
    done
  ) || failed=$((failed + 1))
fi
[ "$failed" -eq 0 ]
