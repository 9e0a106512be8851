#!/usr/bin/env bash
# The real program in locales whose decimal separator takes two bytes (U+066B in fa_IR and
# ps_AF): a result of eight characters, "1٫234568", takes a comma after it. Typed on the keypad
# into the window on a virtual X display; the display read back through the clipboard
# (Ctrl+Insert copies it).
#   two_byte_separator.sh ZIVRA_PROGRAM
set -uo pipefail
. "$(dirname "$0")/../../tools/lib/x-check.sh"
program=$1
begin_x_check
unset LANGUAGE
export XDG_CONFIG_HOME=$scratch/config
failures=0

copied() {
  : | xclip -selection clipboard
  xdotool key --clearmodifiers ctrl+Insert
  sleep 0.3
  xclip -o -selection clipboard 2>/dev/null
}

for locale in fa_IR.UTF-8 ps_AF.UTF-8; do
  LC_ALL=$locale LANG=$locale "$program" >"$scratch/out" 2>&1 &
  pid=$!
  main=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zivra$' 2>/dev/null | head -1)
  if [ -z "$main" ]; then
    echo "FAIL $locale: the window did not open"; cat "$scratch/out"; failures=$((failures + 1))
    kill -KILL "$pid"; wait "$pid" 2>/dev/null; pid=; continue
  fi
  xdotool windowfocus --sync "$main" 2>/dev/null
  # 1,234568 then Enter, which works "=", the key that then holds the focus.
  xdotool key --delay 100 KP_1 KP_Decimal KP_2 KP_3 KP_4 KP_5 KP_6 KP_8 KP_Enter
  sleep 0.3
  result=$(copied)
  xdotool key --delay 100 KP_Decimal
  sleep 0.3
  after=$(copied)
  if [ "$result" != "1٫234568" ]; then
    echo "FAIL $locale: the result shows '$result', not 1٫234568"; failures=$((failures + 1))
  elif [ "$after" != "1٫234568," ]; then
    echo "FAIL $locale: after the comma the display shows '$after', not 1٫234568,"
    failures=$((failures + 1))
  else
    echo "ok $locale: 1٫234568 takes the comma"
  fi
  kill -TERM "$pid"; wait "$pid" 2>/dev/null; pid=
done

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
