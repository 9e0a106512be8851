#!/usr/bin/env bash
# The virtual display helper that the X checks and benchmarks source: a number left in the file
# by a run before is not taken for the new display's, an Xvfb that ends or never answers is
# reported (and the one that never answers is ended) instead of leaving DISPLAY unusable, the
# server does not reset when its last client leaves, openbox is reported only once it manages
# the screen, a desktop whose openbox cannot start leaves no display running, and a session bus
# of the script's own answers.
set -uo pipefail
. "$(dirname "$0")/../../tools/lib/virtual-display.sh"
work=$(mktemp -d)
started=()
cleanup() {
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() {
  echo "FAIL $*"
  failed=1
}
# Whether process $1 is gone within 5 s.
ends() {
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# A run before left its number; no server answers there.
printf '%s\n' 987 >"$work/.xvfb-display"
unset DISPLAY
if start_virtual_display "$work" 640x480x24; then
  started+=("$virtual_display_pid")
  [ "$DISPLAY" != :987 ] || fail "the number of the run before was taken"
  xprop -root >/dev/null 2>&1 || fail "no X server answers on $DISPLAY"
  # The server does not reset when its last client leaves: a reset would drop a client that
  # connects meanwhile, and it clears the root window's properties, which shows it here.
  xprop -root -f ZIVRA_MARK 8s -set ZIVRA_MARK kept
  sleep 0.3
  xprop -root ZIVRA_MARK | grep -q '"kept"' || fail "the server reset after its last client left"
  if start_window_manager "$work"; then
    started+=("$window_manager_pid")
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" ||
      fail "openbox was reported before it managed the screen"
  else
    fail "openbox did not start"
  fi
else
  fail "Xvfb did not start"
fi

# A session bus of the script's own, which answers at the address exported.
unset DBUS_SESSION_BUS_ADDRESS
if start_session_bus "$work"; then
  started+=("$session_bus_pid")
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetId >/dev/null 2>&1 ||
    fail "no session bus answers at '${DBUS_SESSION_BUS_ADDRESS:-}'"
else
  fail "the session bus did not start"
fi

# An Xvfb that ends at once: reported without waiting out the deadline.
virtual_display_xvfb=(false)
begin=$SECONDS
if start_virtual_display "$work" 640x480x24 2>"$work/message"; then
  fail "a server that ended was reported as started"
fi
grep -q "Xvfb did not give its display number: it ended" "$work/message" || fail "the message is '$(cat "$work/message")'"
[ $((SECONDS - begin)) -lt 10 ] || fail "an ended server was waited for $((SECONDS - begin)) s"

# An Xvfb that never gives a number: reported at the deadline, and ended.
virtual_display_xvfb=(bash -c 'exec sleep 600')
virtual_display_seconds=1
if start_virtual_display "$work" 640x480x24 2>"$work/message"; then
  fail "a server that never answered was reported as started"
fi
silent=$!
grep -q "Xvfb did not give its display number in 1 s" "$work/message" || fail "the message is '$(cat "$work/message")'"
[ -z "$virtual_display_pid" ] || fail "the pid of a server that did not start is left"
ends "$silent" || { fail "the server that never answered still runs"; kill "$silent"; }

# No openbox to be had: the desktop's display is ended with it.
openbox() { echo "openbox is missing"; return 1; }
virtual_display_xvfb=(Xvfb)
virtual_display_seconds=30
if start_virtual_desktop "$work" 640x480x24 2>"$work/message"; then
  fail "a desktop without a window manager was reported as started"
fi
unset -f openbox
grep -q "openbox did not manage the screen: it ended; openbox is missing" "$work/message" ||
  fail "the message is '$(cat "$work/message")'"
ends "$virtual_display_pid" ||
  { fail "the display of a desktop without openbox still runs"; kill "$virtual_display_pid"; }

[ "$failed" -eq 0 ] && echo "ok virtual display helper"
exit "$failed"
