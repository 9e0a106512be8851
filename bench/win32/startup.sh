#!/usr/bin/env bash
# Start-up of zivra.exe under Wine against the minimal Win32 window beside it
# (bench/win32/minimal_win32.cpp): time from exec to the first frame painted, resident and
# private dirty memory once settled, shared libraries mapped and CPU while idle, measured by
# zivra-firstpaint as for the Linux programs. One Wine prefix and one wineserver, kept
# running, serve every run, so that neither Wine's first start nor the server's start is
# counted; each round starts both programs, in an order that turns from round to round, and a
# warm-up round is not counted. Prints medians with min and max, each with its ratio to the
# minimal window's, and the stripped sizes of the two programs.
#
#   bash bench/win32/startup.sh [--runs N] [--raw FILE] [--also NAME=PROGRAM.exe ...]
#
# --also adds a program of one's own to the rounds, another build of zivra.exe for example.
#
# Builds the two programs for size in build-windows (ZIVRA_WIN_BUILD_DIR) and the meter in
# build (ZIVRA_BUILD_DIR); runs on its own Xvfb with openbox unless DISPLAY is set and
# ZIVRA_BENCH_OWN_DISPLAY is not 1. Needs what bench/startup.sh installs, and wine64.
set -euo pipefail

cd "$(dirname "$0")/../.."
. tools/lib/virtual-display.sh
build_dir="${ZIVRA_BUILD_DIR:-build}"
win_dir="${ZIVRA_WIN_BUILD_DIR:-$PWD/build-windows}"
runs=11
raw=""
also=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --raw) raw=$2; shift 2 ;;
    --also) also+=("$2"); shift 2 ;;
    *) echo "usage: bash bench/win32/startup.sh [--runs N] [--raw FILE] [--also NAME=PROGRAM.exe]" >&2
       exit 2 ;;
  esac
done

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target zivra-firstpaint >/dev/null
cmake --preset windows -B "$win_dir" -DZIVRA_BENCH=ON >/dev/null
cmake --build "$win_dir" --target zivra minimal_win32 >/dev/null
meter="$PWD/$build_dir/bin/zivra-firstpaint"
. tools/lib/wine.sh

work=$(mktemp -d)
pids=()
cleanup() {
  exec 5>&- 2>/dev/null || true
  "$wineserver" -k 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The programs as they ship: stripped.
names=(zivra minimal_win32)
for name in "${names[@]}"; do
  x86_64-w64-mingw32-strip -o "$work/$name.exe" "$win_dir/bin/$name.exe"
done
for extra in "${also[@]}"; do
  name=${extra%%=*}
  program=${extra#*=}
  [ -f "$program" ] && [ "$name" != "$extra" ] || { echo "no program: $extra" >&2; exit 2; }
  x86_64-w64-mingw32-strip -o "$work/$name.exe" "$program"
  names+=("$name")
done

if [ -z "${DISPLAY:-}" ] || [ "${ZIVRA_BENCH_OWN_DISPLAY:-0}" = 1 ]; then
  start_virtual_desktop "$work" 1280x1024x24 ||
    { echo "bench/win32/startup.sh: the virtual display did not start" >&2; exit 1; }
  pids+=("${virtual_desktop_pids[@]}")
fi

export WINEDEBUG=-all WINEPREFIX="$work/prefix" WINEDLLOVERRIDES="winemenubuilder.exe=d"
prepare_wine_prefix
"$wineserver" -w
# The server and the desktop (explorer.exe) stay up between runs, as in a Windows session: a
# command prompt waiting for input keeps them. Without it the desktop would end after each
# run and start again with the next program, in the middle of its start-up.
mkfifo "$work/keepalive"
"$wine" cmd.exe < "$work/keepalive" >/dev/null 2>&1 &
pids+=($!)
exec 5> "$work/keepalive"
sleep 2

results="${raw:-$work/results}"
: > "$results"
count=${#names[@]}
for round in $(seq 0 "$runs"); do
  for ((k = 0; k < count; ++k)); do
    name=${names[$(((k + round) % count))]}
    if line=$("$meter" --settle-ms 1000 --idle-ms 2000 -- "$wine" "$work/$name.exe" \
              2>/dev/null); then
      # Round 0 is the warm-up.
      [ "$round" -gt 0 ] && echo "$name.exe $line" >> "$results"
    else
      echo "$name.exe: run $round failed" >&2
    fi
    # A run ends with its program killed; what it left in the server goes before the next.
    sleep 0.2
  done
done

{
  echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $runs rounds, $("$wine" --version)"
  python3 bench/startup_summary.py minimal_win32.exe < "$results"
  echo
  echo "| program | stripped size, bytes |"
  echo "|---|---|"
  for name in "${names[@]}"; do
    echo "| $name.exe | $(stat -c %s "$work/$name.exe") |"
  done
}
