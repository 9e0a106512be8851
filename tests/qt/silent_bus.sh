#!/usr/bin/env bash
# A session bus that takes connections and never answers holds Qt's start-up back (its
# accessibility bridge waits for the bus), so the window never shows. SIGTERM, SIGINT and
# SIGHUP must still end the program at once: nothing has changed yet that a save would keep.
# Runs the real program on a virtual X display with such a bus.
#   silent_bus.sh ZIVRA_PROGRAM
set -uo pipefail
. "$(dirname "$0")/../../tools/lib/x-check.sh"
program=$1
begin_x_check --no-bus

# The bus: accepts every connection, keeps it open, reads nothing and writes nothing.
/usr/bin/python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(64)
open(sys.argv[2], "w").close()
held = []
while True:
    held.append(server.accept()[0])
' "$scratch/bus" "$scratch/bus-ready" &
bus=$!
for _ in $(seq 100); do [ -e "$scratch/bus-ready" ] && break; sleep 0.05; done
export DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/bus
export XDG_CONFIG_HOME=$scratch/config
failures=0

for signal in TERM INT HUP; do
  "$program" >"$scratch/out" 2>&1 &
  pid=$!
  # Long enough for a window to show were the bus not holding it back (it shows in well under
  # a second on an idle machine); the check is meaningless if one does.
  sleep 3
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL SIG$signal: the program ended by itself:"; cat "$scratch/out"
    failures=$((failures + 1)); continue
  fi
  if xwininfo -root -tree 2>/dev/null | grep -q '"Zivra"'; then
    echo "FAIL SIG$signal: the window showed; the bus did not hold the start back"
    kill -KILL "$pid"; wait "$pid" 2>/dev/null; failures=$((failures + 1)); continue
  fi
  kill "-$signal" "$pid"
  status=running
  for _ in $(seq 60); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" 2>/dev/null
      status=$?
      break
    fi
    sleep 0.05
  done
  expected=$((128 + $(kill -l "$signal")))
  if [ "$status" = running ]; then
    echo "FAIL SIG$signal: still running 3 s after the signal"
    kill -KILL "$pid"; wait "$pid" 2>/dev/null; failures=$((failures + 1))
  elif [ "$status" -ne "$expected" ]; then
    echo "FAIL SIG$signal: exit status $status, not $expected (ended by the signal)"
    failures=$((failures + 1))
  else
    echo "ok SIG$signal before the window showed: ended at once"
  fi
  [ -e "$XDG_CONFIG_HOME/VELMO Zivra.conf" ] &&
    { echo "FAIL SIG$signal: settings were written"; failures=$((failures + 1)); }
done

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
