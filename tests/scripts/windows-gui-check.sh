#!/usr/bin/env bash
# Drives the real Windows program on a virtual display: starts its own Xvfb, runs zivra.exe
# under Wine in a Wine prefix of its own, types and clicks as a user would (xdotool), and reads
# the calculator's displays back from outside with zivra-probe.exe. Needs Xvfb, xdotool and
# Wine; ImageMagick's import, when there, keeps a screenshot in the build folder.
#
#   ZIVRA_WIN_BUILD_DIR   the cross build (default: build-win)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir="${ZIVRA_WIN_BUILD_DIR:-$PWD/build-win}"
. tools/lib/wine.sh
. tools/lib/settings-table.sh
export WINEDEBUG=-all WINEPREFIX="$build_dir/wineprefix-gui"

cmake --preset windows -B "$build_dir" >/dev/null
cmake --build "$build_dir" --parallel >/dev/null
exe="$build_dir/bin/zivra.exe"
probe="$build_dir/bin/zivra-probe.exe"

# A virtual display and a Wine prefix of this check's own; Wine draws every window's frame
# itself, there being no window manager on the display.
begin_wine_check gui
# A first start: no stored settings.
"$wine" reg delete 'HKCU\Software\VELMO Zivra' /f >/dev/null 2>&1 || true

failed=0
fail() {
  echo "gui: $*"
  failed=$((failed + 1))
}
windows() { "$wine" "$probe" "$@" 2>/dev/null | tr -d '\r'; }
# The settings saved, as "name=value" texts on one line, sorted by name.
saved_settings() {
  "$wine" reg query 'HKCU\Software\VELMO Zivra\Licenser' 2>/dev/null | tr -d '\r' |
    awk '$2 == "REG_SZ" {print $1 "=" $3}' | sort | paste -sd ' '
}
# What a save of the defaults at 0, 0 leaves, from the calculator's settings table.
settings_table=("$wine" "$build_dir/bin/zivra-settings-table.exe")
defaults_saved=$(settings_with KLeft=0 KTop=0 | paste -sd ' ')
[ -n "$defaults_saved" ] || fail "the settings table could not be read"
# The texts of the two displays: the right-aligned main display comes first in its frame.
displays() { windows | awk '$1 == 2 && $2 == "Static"' | sed 's/.*"\(.*\)"$/\1/'; }
expect() {
  local name=$1 display=$2 strip=$3 shown
  shown=$(displays | paste -sd '|')
  [ "$shown" == "$display|$strip" ] || fail "$name: displays show '$shown', not '$display|$strip'"
}
wait_for() {
  for _ in $(seq 100); do
    eval "$1" && return 0
    sleep 0.2
  done
  return 1
}

"$wine" "$exe" >/dev/null 2>&1 &
zivra=$!
wait_for 'windows | grep -q "^0 ZivraForm .*\"Zivra\"$"' || { echo "gui: no window"; exit 1; }
sleep 0.5

# The window opens at the screen's top left corner with only the digits and C enabled.
first=$(windows | head -1)
[[ "$first" == "0 ZivraForm 0 0 "* ]] || fail "first start: window at '$first', not at 0, 0"
# The themed common controls are loaded with the first dialog, not at start-up: Wine maps the
# libraries that a program loads from their files, as it does the program itself.
if ! grep -q 'zivra\.exe' "/proc/$zivra/maps"; then
  fail "first start: process $zivra is not zivra.exe"
elif grep -qi 'comctl32\.dll' "/proc/$zivra/maps"; then
  fail "first start: the common controls are loaded before any dialog opens"
fi
enabled=$(windows | awk '$2 == "Button" && $7 == "enabled"' | sed 's/.*"\(.*\)"$/\1/' | sort |
  paste -sd ' ')
[ "$enabled" == "0 1 2 3 4 5 6 7 8 9 C" ] || fail "first start: enabled keys '$enabled'"

# Typed on the main keyboard by physical Swedish key: "+" is right of 0 (X keycode 20), and
# Enter then clicks "=", which holds the focus after a digit.
xdotool key 1 2 20 3 Return
sleep 0.5
expect "typed 12+3 Enter" "15" "12+3=15"

# Shift+0 is "=", Shift with the key left of Enter (ISO; "\" on the US map) is "*".
xdotool key c 7 shift+backslash 6 shift+0
sleep 0.5
expect "typed C 7*6 Shift+0" "42" "7*6=42"

# A click on a key, by where the window system put it.
read -r l t r b < <(windows | awk '$2 == "Button" && $NF == "\"9\"" {print $3, $4, $5, $6}')
xdotool mousemove $(((l + r) / 2)) $(((t + b) / 2)) click 1
sleep 0.5
expect "clicked 9" "9" "9"
if command -v import >/dev/null; then import -window root "$build_dir/windows-gui-check.png"; fi

# Esc closes the calculator, which saves its settings on the way out.
xdotool key Escape
wait_for '! kill -0 "$zivra" 2>/dev/null' || fail "Esc did not close the window"
zivra=""
stored=$(saved_settings)
[ "$stored" == "$defaults_saved" ] ||
  fail "settings saved at exit: '$stored'"

# Values of types and sizes that the calculator never writes, as another tool or a hand in
# regedit may leave them: a number of two or eight bytes, bytes, a 64-bit and a big-endian
# number, a list of texts, no type. Each counts as not stored: the window opens at 0, 0 with
# the defaults, works, and its save puts texts in their place.
cat >"$build_dir/odd-values.reg" <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\VELMO Zivra\Licenser]
"TStrl"=hex(4):18,00
"KLeft"=hex:dc,05
"KTop"=hex(b):84,03,00,00,00,00,00,00
"VPBer"=hex(7):54,00,72,00,75,00,65,00,00,00,00,00
"KBkg"=hex(4):ff,00,00,00,00,00,00,00
"KSBkg"=hex(0):
"KOBkg"=hex(5):00,00,00,ff
REG
"$wine" regedit /s "$build_dir/odd-values.reg" >/dev/null 2>&1
odd=$("$wine" reg query 'HKCU\Software\VELMO Zivra\Licenser' 2>/dev/null | tr -d '\r' |
  awk 'NF >= 2 && $2 ~ /^REG_/ && $2 != "REG_SZ"' | wc -l)
odd_written=$(grep -c '^"' "$build_dir/odd-values.reg")
[ "$odd" -eq "$odd_written" ] || fail "odd values: $odd of the $odd_written stored with their odd types"
"$wine" "$exe" >/dev/null 2>&1 &
zivra=$!
if ! wait_for 'windows | grep -q "^0 ZivraForm .*\"Zivra\"$"'; then
  fail "odd values: no window"
else
  sleep 0.5
  first=$(windows | head -1)
  [[ "$first" == "0 ZivraForm 0 0 "* ]] || fail "odd values: window at '$first', not at 0, 0"
  xdotool key 1 2 20 3 Return
  sleep 0.5
  expect "odd values, typed 12+3 Enter" "15" "12+3=15"
  xdotool key Escape
  wait_for '! kill -0 "$zivra" 2>/dev/null' || fail "odd values: Esc did not close the window"
  zivra=""
  stored=$(saved_settings)
  [ "$stored" == "$defaults_saved" ] ||
    fail "odd values: settings saved at exit: '$stored'"
fi

if [ "$failed" -eq 0 ]; then
  echo "windows gui: typed, clicked and closed zivra.exe as expected, also over odd registry values"
else
  echo "windows gui: $failed checks failed"
fi
[ "$failed" -eq 0 ]
