#!/usr/bin/env bash
# Two calculators closed at the same moment, as a logoff closes them, must leave the settings
# of one of them whole: never one's font size beside the other's position or colours. Under
# Wine, round after round: one zivra.exe starts on settings A, a second on settings B, and
# both are closed together (WM_CLOSE posted to each window right after the other, by
# zivra-close-together.exe); the seven values left
# must be exactly those that either one leaves when it is closed alone. Runs on a virtual
# display of its own, in a Wine prefix of its own.
#   ZIVRA_WIN_BUILD_DIR   the cross build with zivra.exe, zivra-probe.exe and
#                         zivra-close-together.exe (default: build-win)
#   ZIVRA_WIN_EXE         the zivra.exe to check (default: the build's)
#   ZIVRA_ROUNDS          how many rounds (default 40)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir="${ZIVRA_WIN_BUILD_DIR:-$PWD/build-win}"
exe="${ZIVRA_WIN_EXE:-$build_dir/bin/zivra.exe}"
probe="$build_dir/bin/zivra-probe.exe"
closer="$build_dir/bin/zivra-close-together.exe"
rounds="${ZIVRA_ROUNDS:-40}"
. tools/lib/wine.sh
export WINEDEBUG=-all WINEPREFIX="$build_dir/wineprefix-two-closes"
for f in "$exe" "$probe" "$closer"; do
  [ -f "$f" ] || { echo "two closes: $f is missing"; exit 1; }
done
begin_wine_check "two closes"

key='HKCU\Software\VELMO Zivra\Licenser'
# Two sets of settings that differ in every value.
settings_file() {
  printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\VELMO Zivra\\Licenser]\r\n'
  printf '"TStrl"="%s"\r\n"KLeft"="%s"\r\n"KTop"="%s"\r\n"VPBer"="%s"\r\n' "$1" "$2" "$3" "$4"
  printf '"KBkg"="%s"\r\n"KSBkg"="%s"\r\n"KOBkg"="%s"\r\n\r\n' "$5" "$6" "$7"
}
settings_file 24 1500 900 True 255 65280 16711680 >"$work/a.reg"
settings_file 32 4500 2700 False 16776960 65535 16711935 >"$work/b.reg"
store() { "$wine" regedit /s "$(winepath_of "$1")" >/dev/null 2>&1; }
winepath_of() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
stored() {
  "$wine" reg query "$key" 2>/dev/null | tr -d '\r' |
    awk 'NF >= 2 && $2 ~ /^REG_/ {print $1 "=" $3}' | sort | paste -sd ' '
}
windows_open() { "$wine" "$probe" 2>/dev/null | tr -d '\r' | grep -c '^0 ZivraForm ' || true; }
# Up to 60 s, for a machine busy with a parallel test run.
wait_windows() {
  for _ in $(seq 300); do
    [ "$(windows_open)" -eq "$1" ] && return 0
    sleep 0.2
  done
  return 1
}
pids=()
start() {
  "$wine" "$exe" >/dev/null 2>&1 &
  pids+=($!)
  wait_windows "$1" || { echo "two closes: window $1 did not open in 60 s ($step)"; exit 1; }
}
close_all() {
  "$wine" "$closer" >/dev/null 2>&1 || true
  for pid in "${pids[@]}"; do
    for _ in $(seq 600); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
      echo "two closes: a calculator did not close in 60 s ($step)"; exit 1
    fi
    wait "$pid" 2>/dev/null || true
  done
  pids=()
}

# What each leaves when it is closed alone.
step="A alone"
store "$work/a.reg"; start 1; close_all; whole_a=$(stored)
step="B alone"
store "$work/b.reg"; start 1; close_all; whole_b=$(stored)
[ "$whole_a" != "$whole_b" ] || { echo "two closes: A and B save the same: $whole_a"; exit 1; }
echo "alone, A leaves: $whole_a"
echo "alone, B leaves: $whole_b"

mixed=0
for round in $(seq "$rounds"); do
  step="round $round"
  store "$work/a.reg"; start 1
  store "$work/b.reg"; start 2
  close_all
  left=$(stored)
  if [ "$left" != "$whole_a" ] && [ "$left" != "$whole_b" ]; then
    echo "two closes: round $round left a mix: $left"
    mixed=$((mixed + 1))
  fi
done
if [ "$mixed" -ne 0 ]; then
  echo "two closes: $mixed of $rounds rounds left the settings of neither calculator whole"
  exit 1
fi
echo "two closes: $rounds rounds, each left one calculator's settings whole"
