#!/usr/bin/env bash
# The colour dialog's title "Färg" is right in both of the title properties that window
# managers read, WM_NAME (what older ones and many panels show) and _NET_WM_NAME, whatever the
# locale the program starts in: the POSIX locale of a bare container, C.UTF-8, and
# sv_SE.UTF-8 where it is generated. The properties are read back in C.UTF-8, where xprop
# shows a Latin-1 WM_NAME and a UTF-8 one as the same text.
# Runs the real program on a virtual X display (no window manager) and types with xdotool.
#   window_titles.sh ZIVRA_PROGRAM
set -uo pipefail
. "$(dirname "$0")/../../tools/lib/x-check.sh"
program=$1
begin_x_check
export XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$XDG_CONFIG_HOME"

locales=(POSIX C.UTF-8)
if locale -a 2>/dev/null | grep -qix 'sv_SE\.utf-\?8'; then
  locales+=(sv_SE.UTF-8)
else
  echo "note: sv_SE.UTF-8 is not generated here (locale-gen); checked in POSIX and C.UTF-8"
fi

failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# The titles of window $1, as "WM_NAME|_NET_WM_NAME", read in C.UTF-8.
titles() {
  local out wm net
  out=$(LC_ALL=C.UTF-8 xprop -id "$1" WM_NAME _NET_WM_NAME 2>/dev/null)
  wm=$(sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p' <<<"$out")
  net=$(sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p' <<<"$out")
  echo "$wm|$net"
}

# A visible window of process $1 other than $2, waited for up to 10 s.
other_window() {
  local w
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -vx "$2" | head -1)
    [ -n "$w" ] && { echo "$w"; return; }
    sleep 0.1
  done
}

for name in "${locales[@]}"; do
  if [ "$name" = POSIX ]; then
    env -u LANG -u LC_ALL -u LC_CTYPE -u LANGUAGE "$program" >"$scratch/out" 2>&1 &
  else
    env -u LC_ALL -u LC_CTYPE LANG="$name" "$program" >"$scratch/out" 2>&1 &
  fi
  pid=$!
  main=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1)
  if [ -z "$main" ]; then
    fail "$name: the window did not open"; cat "$scratch/out"
  else
    [ "$(titles "$main")" == "Zivra|Zivra" ] ||
      fail "$name: the main window's titles are '$(titles "$main")', not 'Zivra|Zivra'"
    xdotool windowfocus --sync "$main" 2>/dev/null
    xdotool key --delay 150 alt+i b Return
    dialog=$(other_window "$pid" "$main")
    if [ -z "$dialog" ]; then
      fail "$name: the colour dialog did not open"
    else
      # Qt sets the title just after it maps the window.
      for _ in $(seq 20); do
        [ "$(titles "$dialog")" == "Färg|Färg" ] && break
        sleep 0.1
      done
      [ "$(titles "$dialog")" == "Färg|Färg" ] ||
        fail "$name: the colour dialog's WM_NAME|_NET_WM_NAME are '$(titles "$dialog")'"
      # A search by title, as a user's script or a test driver makes it, finds the dialog.
      [ -n "$(LC_ALL=C.UTF-8 xdotool search --onlyvisible --name '^Färg$' 2>/dev/null)" ] ||
        fail "$name: no window is found by the title \"Färg\""
    fi
  fi
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=
  echo "checked $name"
done

[ "$failures" -eq 0 ] && echo "window titles right in ${locales[*]}"
[ "$failures" -eq 0 ]
