#!/usr/bin/env bash
# The program on Wayland, with weston's headless compositor: with XWayland it runs on X11 (where
# it can stay on top and place itself) unless the user chose a platform; without XWayland it
# runs natively, names its launcher entry as its app id, and keeps the stored position instead
# of the 0, 0 that Wayland reports.
set -euo pipefail
program=$1 app_id=$2
work=$(mktemp -d)
pids=()
. "$(dirname "$0")/../../tools/lib/processes.sh"
# Whatever still runs is ended, the compositors and any program left by a failed step, so that
# none of them outlives the check and keeps it waiting.
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do ended_within "$pid" 10 || kill -KILL "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR" && mkdir "$XDG_CONFIG_HOME"
unset QT_QPA_PLATFORM DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE
settings="$XDG_CONFIG_HOME/VELMO Zivra.conf"

# Starts weston on the socket $1 with more options; waits for the socket.
compositor() {
  local socket=$1
  shift
  weston --backend=headless-backend.so --socket="$socket" --idle-time=0 "$@" \
    >"$work/$socket.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && return 0; sleep 0.1; done
  echo "weston did not start:"; cat "$work/$socket.log"; exit 1
}

# Waits until the program's Wayland window is configured (its protocol trace in file $1).
wait_configured() {
  for _ in $(seq 100); do grep -q "ack_configure" "$1" 2>/dev/null && return 0; sleep 0.1; done
  echo "the window was never configured"; exit 1
}

# Ends the program $1 (its messages in file $2) as a session would, and checks that it closed
# normally within 30 s (it takes well under a second): one that never ends is told with where
# its threads wait, one that fails with its last messages.
terminate() {
  kill -TERM "$1"
  if ! ended_within "$1" 30; then
    echo "the program did not end within 30 s of SIGTERM; its threads wait in:"
    for task in /proc/"$1"/task/*; do echo "  $(cat "$task/comm"): $(cat "$task/wchan")"; done
    exit 1
  fi
  local status=0
  wait "$1" || status=$?
  if [ "$status" -ne 0 ]; then
    # What it said besides the protocol trace, as an abort's message.
    echo "exit status $status; its last messages:"
    grep -v '^\[' "$2" | tail -n 10
    exit 1
  fi
}

# Native Wayland: the stored position survives a session.
compositor zivra-native
printf '[Licenser]\nKLeft=1500\nKTop=1200\n' >"$settings"
WAYLAND_DISPLAY=zivra-native XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client "$program" \
  2>"$work/native.trace" &
pid=$!
pids+=("$pid")
wait_configured "$work/native.trace"
terminate "$pid" "$work/native.trace"
# The window names its launcher entry, so that the desktop shows it under that name and icon.
grep -q "set_app_id(\"$app_id\")" "$work/native.trace" ||
  { echo "native Wayland: the window's app id is not $app_id"; exit 1; }
for kept in KLeft=1500 KTop=1200; do
  grep -qx "$kept" "$settings" || { echo "native Wayland: $kept was not kept:"; cat "$settings"; exit 1; }
done

# Wayland with XWayland: the window is an X11 window, unless QT_QPA_PLATFORM says Wayland.
compositor zivra-x11 --xwayland
display=""
for _ in $(seq 100); do
  display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/zivra-x11.log")
  [ -n "$display" ] && break
  sleep 0.1
done
[ -n "$display" ] || { echo "XWayland did not start"; exit 1; }
# An X server that takes the connection and never answers does not hold the check up.
on_x11() {
  timeout 10 xwininfo -display "$display" -root -tree 2>/dev/null | grep -q '"Zivra": ("zivra"'
}

WAYLAND_DISPLAY=zivra-x11 XDG_SESSION_TYPE=wayland DISPLAY=$display "$program" 2>"$work/x11.log" &
pid=$!
pids+=("$pid")
for _ in $(seq 150); do on_x11 && break; sleep 0.1; done
on_x11 || { echo "with XWayland the window is not on X11"; exit 1; }
terminate "$pid" "$work/x11.log"

QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=zivra-x11 XDG_SESSION_TYPE=wayland DISPLAY=$display \
  WAYLAND_DEBUG=client "$program" 2>"$work/chosen.trace" &
pid=$!
pids+=("$pid")
wait_configured "$work/chosen.trace"
if on_x11; then echo "QT_QPA_PLATFORM=wayland was overridden"; exit 1; fi
terminate "$pid" "$work/chosen.trace"
echo "wayland: native keeps the stored position; XWayland preferred unless chosen"
