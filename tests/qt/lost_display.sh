#!/usr/bin/env bash
# The X server ends, or cuts the program's connection, while the main window, the About box or
# the colour dialog is open: Qt ends the process at once with status 1. What the window showed
# must be saved all the same (a font size chosen in the session, the position the window
# stands at, not the place off the screen where it waits during the About box), and the exit
# status must stay non-zero. Each case on a virtual X display of its own, typed with xdotool.
#   lost_display.sh ZIVRA_PROGRAM
set -uo pipefail
. "$(dirname "$0")/../../tools/lib/x-check.sh"
. "$(dirname "$0")/../../tools/lib/processes.sh"
program=$1
begin_x_check --no-display
export XDG_CONFIG_HOME=$scratch/config
settings="$XDG_CONFIG_HOME/VELMO Zivra.conf"
failures=0

window_named() {
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}

# One case: its name, the keys that open the window to wait in ("" for none) and its name,
# and how the connection goes: "server" (Xvfb killed) or "cut" (xkill on the main window).
run_case() {
  local what=$1 keys=$2 modal=$3 how=$4
  rm -rf "$XDG_CONFIG_HOME"; mkdir -p "$XDG_CONFIG_HOME"
  printf '[Licenser]\nKLeft=1500\nKTop=900\nTStrl=16\nVPBer=False\n' >"$settings"
  if ! start_virtual_display "$scratch" 1280x1024x24; then
    echo "FAIL $what: the virtual display did not start"; failures=$((failures + 1)); return
  fi
  xvfb=$virtual_display_pid
  "$program" >"$scratch/out" 2>&1 &
  local pid=$! main
  main=$(window_named Zivra)
  if [ -z "$main" ]; then
    echo "FAIL $what: the window did not open"; kill -KILL "$pid"; failures=$((failures + 1))
    return
  fi
  # The font size "Stor" (32) and the strip shown, chosen in this session.
  xdotool windowfocus --sync "$main" 2>/dev/null
  xdotool key --delay 150 alt+i t s
  xdotool key --delay 150 alt+i v p
  if [ -n "$keys" ]; then
    xdotool key --delay 150 $keys
    if [ -z "$(window_named "$modal")" ]; then
      echo "FAIL $what: \"$modal\" did not open"; kill -KILL "$pid"; failures=$((failures + 1))
      return
    fi
  fi
  sleep 0.3
  if [ "$how" = server ]; then
    kill -KILL "$xvfb"
  else
    xkill -id "$main" >/dev/null
  fi
  local status=running
  if ended_within "$pid" 10; then
    wait "$pid"
    status=$?
  fi
  kill -KILL "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  xvfb=
  if [ "$status" = running ]; then
    echo "FAIL $what: still running 10 s later"; kill -KILL "$pid"; failures=$((failures + 1))
    return
  fi
  local ok=true
  [ "$status" -ne 0 ] || { echo "FAIL $what: exit status 0, as if it had closed normally"; ok=false; }
  for line in TStrl=32 VPBer=True KLeft=1500 KTop=900; do
    grep -qx "$line" "$settings" || ok=false
  done
  if $ok; then
    echo "ok $what (exit status $status)"
  else
    echo "FAIL $what: exit status $status; saved:"; cat "$settings"; cat "$scratch/out"
    failures=$((failures + 1))
  fi
}

run_case "X server ended, main window" "" "" server
run_case "X server ended, About box" "alt+o Return" "Om Zivra" server
run_case "X server ended, colour dialog" "alt+i b Return" "Färg" server
run_case "connection cut, main window" "" "" cut
run_case "connection cut, About box" "alt+o Return" "Om Zivra" cut

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
