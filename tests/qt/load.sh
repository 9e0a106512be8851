#!/usr/bin/env bash
# Types KEYS random keys into the real Qt window on a virtual X display of its own, as fast as
# the X server takes them, and compares what the window shows with the replay tool (load.py).
# The settings go to a folder of its own. Needs Xvfb, xdotool, xclip and the X test extension.
#   load.sh ZIVRA_PROGRAM REPLAY_TOOL [KEYS] [SEED]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tools/lib/virtual-display.sh"
program=$1 replay=$2
shift 2
work=$(mktemp -d)
zivra="" xvfb="" bus=""
cleanup() {
  [ -n "$zivra" ] && kill "$zivra" 2>/dev/null || true
  [ -n "$bus" ] && kill "$bus" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_virtual_display "$work" 1024x768x24 || { echo "load: Xvfb did not start"; exit 1; }
xvfb=$virtual_display_pid
start_session_bus "$work" || { echo "load: the session bus did not start"; exit 1; }
bus=$session_bus_pid
export XDG_CONFIG_HOME="$work" QT_QPA_PLATFORM=xcb
# The Swedish locale, whose decimal comma the replay tool shows.
LC_ALL=sv_SE.UTF-8 LANG=sv_SE.UTF-8 "$program" &
zivra=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Zivra$' windowfocus --sync >/dev/null
status=0
/usr/bin/python3 "$here/load.py" "$replay" "$@" || status=$?
# The window is still there and closes as asked.
kill -TERM "$zivra"
exit_status=0
wait "$zivra" || exit_status=$?
zivra=""
if [ "$exit_status" -ne 0 ]; then
  echo "load: the program ended with status $exit_status"
  status=1
fi
exit "$status"
