#!/usr/bin/env bash
# Starts the real Windows program under Wine with its settings in the registry as no save of
# its own leaves them: values of the wrong type or size, empty, huge, or no settings key at all.
# Each time it must open where and as the usable values say (the defaults for the rest), work,
# close by Esc, and leave every value as the text it writes (REG_SZ). Runs on a virtual
# display of its own, in a Wine prefix of its own; reads the windows with zivra-probe.exe.
#   ZIVRA_WIN_BUILD_DIR   the cross build with zivra.exe and zivra-probe.exe (default: build-win)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir="${ZIVRA_WIN_BUILD_DIR:-$PWD/build-win}"
. tools/lib/wine.sh
. tools/lib/settings-table.sh
export WINEDEBUG=-all WINEPREFIX="$build_dir/wineprefix-registry"
exe="$build_dir/bin/zivra.exe"
probe="$build_dir/bin/zivra-probe.exe"
writer="$build_dir/bin/registry_values.exe"
table="$build_dir/bin/zivra-settings-table.exe"
for f in "$exe" "$probe" "$writer" "$table"; do
  [ -f "$f" ] || { echo "registry: $f is missing"; exit 1; }
done
begin_wine_check registry

key='HKCU\Software\VELMO Zivra\Licenser'
failed=0
fail() {
  echo "registry: $*"
  failed=$((failed + 1))
}
windows() { "$wine" "$probe" "$@" 2>/dev/null | tr -d '\r'; }
wait_for() {
  for _ in $(seq 150); do
    eval "$1" && return 0
    sleep 0.2
  done
  return 1
}
# The values as the program left them: name=text for each REG_SZ, name:TYPE otherwise.
stored() {
  "$wine" reg query "$key" 2>/dev/null | tr -d '\r' |
    awk 'NF >= 2 && $2 ~ /^REG_/ {print ($2 == "REG_SZ" ? $1 "=" $3 : $1 ":" $2)}' | sort |
    paste -sd ' '
}
# Writes one case of raw settings values (registry_values.exe); "none" leaves no settings key.
write_settings() {
  "$wine" "$writer" "$1" 2>&1 | tr -d '\r' || { echo "registry: case $1 not written"; exit 1; }
}

# Starts zivra.exe, checks that its window is on the screen and that it calculates, closes it
# by Esc and checks what it saved: the state it was in, so what it took from the settings.
run_case() {
  local name=$1 want_stored=$2 window shown l t r b
  "$wine" "$exe" >/dev/null 2>&1 &
  zivra=$!
  if ! wait_for 'windows | grep -q "^0 ZivraForm .*\"Zivra\"$"'; then
    fail "$name: no window"
    kill "$zivra" 2>/dev/null || true
    zivra=""
    return
  fi
  sleep 0.5
  window=$(windows | awk '$1 == 0 && $2 == "ZivraForm" {print $3, $4, $5, $6}')
  read -r l t r b <<<"$window"
  [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le 1024 ] && [ "$b" -le 768 ] ||
    fail "$name: window at '$window', not on the 1024 x 768 screen"
  # 12+3 Enter, typed by physical Swedish key ("+" right of 0 is X key code 20).
  xdotool key 1 2 20 3 Return
  wait_for '[ "$(windows | awk '"'"'$1 == 2 && $2 == "Static"'"'"' | head -1 | sed "s/.*\"\(.*\)\"$/\1/")" == 15 ]' ||
    fail "$name: 12+3 Enter does not show 15"
  xdotool key Escape
  wait_for '! kill -0 "$zivra" 2>/dev/null' || fail "$name: Esc did not close the window"
  wait "$zivra" 2>/dev/null || true
  zivra=""
  shown=$(stored)
  [ "$shown" == "$want_stored" ] || fail "$name: saved '$shown', not '$want_stored'"
  echo "registry: $name: window $window, saved $shown"
}

# What a save leaves: the table's fallbacks with the window at 0, 0, and the values given.
settings_table=("$wine" "$table")
saved_with() { settings_with KLeft=0 KTop=0 "$@" | paste -sd ' '; }
defaults=$(saved_with)

# No settings key: the first start.
write_settings none
run_case "no settings key" "$defaults"
# Every value of a type or size that no save writes.
write_settings wrong-types
run_case "wrong types and sizes" "$defaults"
# A megabyte of digits, a number too large to use; a string of odd length, its last byte half
# a character (3000 twips down); "True" without its closing NUL; an empty expandable string.
write_settings huge
run_case "huge, odd and unterminated strings" "$(saved_with KTop=3000 VPBer=True)"
# The types that carry a value: 24 points as a DWORD, red operator keys as an expandable string.
write_settings carrying
run_case "a DWORD and an expandable string" "$(saved_with KOBkg=255 TStrl=24)"

if [ "$failed" -eq 0 ]; then
  echo "windows registry: zivra.exe started, worked, closed and saved its texts in every case"
else
  echo "windows registry: $failed checks failed"
fi
[ "$failed" -eq 0 ]
