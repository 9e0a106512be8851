#!/usr/bin/env bash
# Runs a command as a screen reader's desktop would see it: on a virtual X display of its own,
# with a session bus of its own that starts the accessibility bus, and with Qt's accessibility
# on. The calculator's settings go to a folder of its own, never the user's. Needs Xvfb,
# dbus (dbus-run-session) and at-spi2-core.
#   with-a11y-bus.sh COMMAND [ARGS...]
set -euo pipefail
. "$(dirname "$0")/../../tools/lib/virtual-display.sh"
settings=$(mktemp -d)
xvfb=""
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  rm -rf "$settings"
}
trap cleanup EXIT
start_virtual_display "$settings" 1024x768x24 || { echo "a11y: Xvfb did not start"; exit 1; }
xvfb=$virtual_display_pid
mkdir "$settings/config"
export XDG_CONFIG_HOME="$settings/config" QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  status=0
  "$@" || status=$?
  kill "$launcher" 2>/dev/null || true
  exit "$status"
' with-a11y-bus "$@"
