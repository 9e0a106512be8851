#!/usr/bin/env bash
# Start-up and footprint of Zivra against the calculators Debian ships and two floors (a
# minimal Qt Widgets window with Zivra's widgets and a bare Xlib window): time from exec to
# the first frame painted, resident and private dirty memory once settled, shared libraries
# mapped and CPU while idle. Each round starts every program once, in an order that turns
# from round to round; a warm-up round is not counted. Prints medians with min and max, and
# each median's ratio to Zivra's.
#
#   bash bench/startup.sh [--runs N] [--only "zivra minimal_qt ..."] [--raw FILE]
#                         [--program NAME=COMMAND]...
#
# --program adds a program of its own to every round, such as an earlier build of Zivra, so
# that a change is measured side by side with what it replaces.
#
# Its setup installs what it needs (the peers, Xvfb, openbox, xprop, the X headers of the
# meter) and builds the programs in build/ (ZIVRA_BUILD_DIR). Without DISPLAY, or with
# ZIVRA_BENCH_OWN_DISPLAY=1, it runs on its own Xvfb with openbox.
set -euo pipefail

cd "$(dirname "$0")/.."
. tools/lib/virtual-display.sh
. tools/lib/packages.sh
build_dir="${ZIVRA_BUILD_DIR:-build}"
runs=11
only=""
raw=""
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --only) only=$2; shift 2 ;;
    --raw) raw=$2; shift 2 ;;
    --program) extra+=("$2"); shift 2 ;;
    *)
      echo "usage: bash bench/startup.sh [--runs N] [--only \"names\"] [--raw FILE]" \
           "[--program NAME=COMMAND]..." >&2
      exit 2
      ;;
  esac
done

bench_packages=(xvfb openbox x11-utils dbus dbus-x11 libxdamage-dev libxres-dev python3
                x11-apps galculator gnome-calculator kcalc speedcrunch qalculate-gtk)
install_missing_packages "${bench_packages[@]}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target zivra minimal_qt bare_xlib zivra-firstpaint >/dev/null
# A program just linked has its pages dirty in the page cache until they are written out, and
# /proc counts them as the process's private dirty memory.
sync
bin="$PWD/$build_dir/bin"

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ] || [ "${ZIVRA_BENCH_OWN_DISPLAY:-0}" = 1 ]; then
  start_virtual_desktop "$work" 1280x1024x24 ||
    { echo "bench/startup.sh: the virtual display did not start" >&2; exit 1; }
  pids+=("${virtual_desktop_pids[@]}")
fi

# One home for all programs, with a session bus as a desktop has one.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
eval "$(dbus-launch --sh-syntax)"
pids+=("$DBUS_SESSION_BUS_PID")

declare -A command=(
  [zivra]="$bin/zivra"
  [minimal_qt]="$bin/minimal_qt"
  [bare_xlib]="$bin/bare_xlib"
  [xcalc]=xcalc
  [galculator]=galculator
  [gnome-calculator]=gnome-calculator
  [kcalc]=kcalc
  [speedcrunch]=speedcrunch
  [qalculate-gtk]=qalculate-gtk
)
names=(${only:-zivra minimal_qt bare_xlib xcalc galculator gnome-calculator kcalc speedcrunch qalculate-gtk})
for program in "${extra[@]}"; do
  name=${program%%=*}
  if [ "$name" = "$program" ] || [ -z "$name" ]; then
    echo "--program takes NAME=COMMAND, not $program" >&2
    exit 2
  fi
  command[$name]=${program#*=}
  names+=("$name")
done
for name in "${names[@]}"; do
  if [ -z "${command[$name]:-}" ] || ! command -v "${command[$name]}" >/dev/null; then
    echo "no program $name" >&2
    exit 2
  fi
done

results="${raw:-$work/results}"
: > "$results"
for round in $(seq 0 "$runs"); do
  count=${#names[@]}
  for ((k = 0; k < count; ++k)); do
    name=${names[$(((k + round) % count))]}
    if line=$("$bin/zivra-firstpaint" --settle-ms 1000 --idle-ms 2000 -- ${command[$name]} \
              2>/dev/null); then
      # Round 0 is the warm-up.
      [ "$round" -gt 0 ] && echo "$name $line" >> "$results"
    else
      echo "$name: run $round failed" >&2
    fi
  done
done

{
  echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), $runs rounds"
  python3 bench/startup_summary.py zivra < "$results"
}
