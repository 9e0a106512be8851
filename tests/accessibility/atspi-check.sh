#!/usr/bin/env bash
# Starts the Qt calculator with the accessibility bus on a virtual display, lists its
# accessible tree over AT-SPI and types 12 + 3 = and 1 / 0 =, logging what a screen reader is
# told (atspi-tree.py). Needs what with-a11y-bus.sh needs, xdotool and python3-pyatspi.
#   atspi-check.sh ZIVRA_PROGRAM [--check]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
shift
exec bash "$here/with-a11y-bus.sh" bash -c '
  "$1" &
  zivra=$!
  status=0
  /usr/bin/python3 "$2" "${@:3}" || status=$?
  kill "$zivra" 2>/dev/null || true
  wait "$zivra" 2>/dev/null || true
  exit "$status"
' atspi-check "$program" "$here/atspi-tree.py" "$@"
