#!/usr/bin/env bash
# Key-to-paint latency and CPU per key in the real Qt window, at 16 and at 48 points: each
# run types 10,000 keys of the engine benchmarks' mix through XTest, one key after the repaint
# of the one before. Each round types on Zivra and on the toolkit's floor (a bare Qt window of
# two line edits that take each key's text) at both sizes, alternated.
#
#   bash bench/keys.sh [--runs N] [--keys N]
#
# Its setup installs Xvfb, openbox, xprop and the XTest headers and builds zivra_key_latency in
# build/ (ZIVRA_BUILD_DIR). Without DISPLAY, or with ZIVRA_BENCH_OWN_DISPLAY=1, it runs on its
# own Xvfb with openbox.
set -euo pipefail

cd "$(dirname "$0")/.."
. tools/lib/virtual-display.sh
. tools/lib/packages.sh
build_dir="${ZIVRA_BUILD_DIR:-build}"
runs=3
keys=10000
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --keys) keys=$2; shift 2 ;;
    *) echo "usage: bash bench/keys.sh [--runs N] [--keys N]" >&2; exit 2 ;;
  esac
done

bench_packages=(xvfb openbox x11-utils libxtst-dev)
install_missing_packages "${bench_packages[@]}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build_dir" --target zivra_key_latency >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ] || [ "${ZIVRA_BENCH_OWN_DISPLAY:-0}" = 1 ]; then
  start_virtual_desktop "$work" 1280x1024x24 ||
    { echo "bench/keys.sh: the virtual display did not start" >&2; exit 1; }
  pids+=("${virtual_desktop_pids[@]}")
fi
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
echo "| window | points | run | keys | repainted | p50 µs | p99 µs | max µs | CPU µs per key |"
echo "|---|---|---|---|---|---|---|---|---|"
for run in $(seq "$runs"); do
  for points in 16 48; do
    for window in zivra floor; do
      option=()
      [ "$window" = floor ] && option=(--floor)
      read -r p k painted p50 p99 max cpu < <("$build_dir/bin/zivra_key_latency" --keys "$keys" \
                                               --points "$points" "${option[@]}")
      echo "| $window | $p | $run | $k | $painted | $p50 | $p99 | $max | $cpu |"
    done
  done
done
