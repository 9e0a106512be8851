#!/usr/bin/env bash
# Started with standard input, output or error closed (`<&-`, `>&-`, `2>&-`), the program opens
# /dev/null there before anything else can take the number. Otherwise its X connection became
# descriptor 2, and the message of a failed save went into the X stream: the program then hung
# for good. For each descriptor: the window opens with /dev/null on it, the save fails (a file
# stands where the settings folder should be), and two SIGTERMs (the second for the box that
# says so) end the program. Runs the real program on a virtual X display.
#   closed_standard_files.sh ZIVRA_PROGRAM
set -uo pipefail
. "$(dirname "$0")/../../tools/lib/x-check.sh"
program=$(readlink -f "$1")
begin_x_check
: >"$scratch/blocker"
export XDG_CONFIG_HOME=$scratch/blocker/config
failures=0

# Waits up to 10 s until process $1 has taken SIGTERM over, which it does as its window shows.
window_shown() {
  for _ in $(seq 200); do
    [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$program" ] &&
      (( (16#$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0) >> 14) & 1 )) &&
      return 0
    sleep 0.05
  done
  return 1
}

ended_within() {
  for _ in $(seq $(($2 * 20))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.05
  done
  return 1
}

for fd in 0 1 2; do
  case $fd in
    0) "$program" <&- >"$scratch/out" 2>&1 & ;;
    1) "$program" >&- 2>"$scratch/out" & ;;
    2) "$program" 2>&- >"$scratch/out" & ;;
  esac
  pid=$!
  what="descriptor $fd closed"
  if ! window_shown "$pid"; then
    echo "FAIL $what: no window after 10 s"; kill -KILL "$pid"; wait "$pid" 2>/dev/null
    failures=$((failures + 1)); continue
  fi
  on=$(readlink "/proc/$pid/fd/$fd")
  held=true
  [ "$on" = /dev/null ] || { echo "FAIL $what: it holds $on, not /dev/null"; held=false; }
  # The save fails and says so on stderr and in a box; the second signal ends the box.
  kill -TERM "$pid"
  sleep 1
  kill -TERM "$pid" 2>/dev/null
  if ! ended_within "$pid" 10; then
    echo "FAIL $what: still running 10 s after two SIGTERMs"
    kill -KILL "$pid"; wait "$pid" 2>/dev/null; failures=$((failures + 1)); continue
  fi
  wait "$pid"
  status=$?
  if ! $held; then
    failures=$((failures + 1))
  elif [ "$status" -ne 0 ]; then
    echo "FAIL $what: exit status $status"; cat "$scratch/out"; failures=$((failures + 1))
  elif [ "$fd" -ne 2 ] && ! grep -q "could not be saved" "$scratch/out"; then
    echo "FAIL $what: the save did not fail as the case needs:"; cat "$scratch/out"
    failures=$((failures + 1))
  else
    echo "ok $what: /dev/null there, and it ended"
  fi
done

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
