#!/usr/bin/env bash
# What Orca says while 12 + 3 = and 1 / 0 = are typed into the Qt calculator, each ending on
# Shift+0 and again on Enter, and as the About box opens: Orca runs on the accessibility bus
# of a virtual display (with with-a11y-bus.sh) and writes what it would speak to its debug
# file; this prints each key pressed with the speech that followed it. The operators are typed
# on the main keyboard by place, as on a Swedish keyboard ("+" right of 0, Shift+7, Shift+0),
# since Orca's desktop layout keeps the keypad's for itself; Orca echoes each key as the
# display's keymap names it, on the virtual display the US one ("streck" for the key right of
# 0). Orca speaks in the language of LANG (sv_SE.UTF-8 for Swedish, where that locale is
# installed). Needs what with-a11y-bus.sh needs, xdotool and orca.
#   orca-speech.sh ZIVRA_PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
command -v orca >/dev/null || { echo "orca-speech: orca is not installed"; exit 1; }
exec bash "$here/with-a11y-bus.sh" bash -c '
  set -euo pipefail
  out=$(mktemp -d)
  trap "rm -rf \"$out\"" EXIT
  # Orca speaks through speech-dispatcher, which on a machine without sound blocks once it has
  # failed to open the audio output, and Orca with it. Pointed at a server that is not there,
  # Orca has no speech server at all and still logs all it would say.
  export SPEECHD_ADDRESS="unix_socket:$out/no-speech-server"
  # Preferences of its own, never the user'"'"'s.
  orca -u "$out/prefs" --debug-file "$out/debug.txt" >/dev/null 2>&1 &
  orca=$!
  for _ in $(seq 300); do
    grep -q "SPEECH OUTPUT" "$out/debug.txt" 2>/dev/null && break
    sleep 0.1
  done
  "$1" >/dev/null 2>&1 &
  zivra=$!
  xdotool search --sync --onlyvisible --name "^Zivra$" windowfocus --sync >/dev/null
  sleep 3
  # X keycodes by place: 20 right of 0, 16 the 7, 19 the 0.
  press() {
    for k in "$@"; do
      echo "$(date +%H:%M:%S.%N) KEY $k" >>"$out/keys.txt"
      xdotool key "$k"
      sleep 1.5
    done
  }
  press 1 2 20 3 shift+19 Delete 1 shift+16 0 shift+19
  press Delete 1 2 20 3 Return Delete 1 shift+16 0 Return
  # The About box, from the menu "Om", and closed again with Esc.
  press alt+o Return Escape
  kill "$zivra" 2>/dev/null || true
  wait "$zivra" 2>/dev/null || true
  kill "$orca" 2>/dev/null || true
  wait "$orca" 2>/dev/null || true
  # Both logs carry the time of day first: merged in order, the key and what Orca said.
  { sed -n "s/^\([0-9:.]*\) - SPEECH OUTPUT: \('"'"'[^{[]*'"'"'\).*/\1 says: \2/p" "$out/debug.txt"
    sed "s/ KEY / key: /" "$out/keys.txt"; } | sort | sed "s/^[0-9:.]* //"
' orca-speech "$program"
