#!/usr/bin/env bash
# Screenshots of the keys' tooltips of the Windows program under Wine on the Swedish, US and
# German keyboard layouts (setxkbmap on a virtual display of its own; Wine takes the layout
# from the X keymap as the program starts): the tooltips of "-" (disabled at start, so shown
# through the form's own tool) and "*", which name other keys on each layout, and of "=".
# Needs Xvfb, xdotool, xwininfo, setxkbmap, ImageMagick's import and Wine; uses a Wine prefix of
# its own in the output folder.
#   windows-key-hint-screenshots.sh OUTPUT_FOLDER [CROSS_BUILD_FOLDER]
set -euo pipefail
out=$(mkdir -p "$1" && cd "$1" && pwd)
build=${2:-$(cd "$(dirname "$0")/../.." && pwd)/build-win}
. "$(dirname "$0")/../lib/wine.sh"
export WINEDEBUG=-all WINEPREFIX="$out/wineprefix-hints"

begin_wine_check screenshots 800x600x24

menu=${ZIVRA_MENU_HEIGHT:-20}
for layout in se us de; do
  setxkbmap -layout "$layout"
  "$wine" "$build/bin/zivra.exe" >/dev/null 2>&1 &
  win=""
  for _ in $(seq 300); do
    win=$(xdotool search --name '^Zivra$' 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "screenshots: zivra.exe did not open"; exit 1; }
  sleep 1.5
  # The client area's place: the window's own, below its caption (unmanaged, Wine draws it).
  X=$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print $4}')
  Y=$(xwininfo -id "$win" | awk '/Absolute upper-left Y/{print $4}')
  caption=${ZIVRA_CAPTION_HEIGHT:-19}
  key_at() { echo $((X + 3 + 8 + ($2 - 1) * 40 + 16)) $((Y + caption + menu + 48 + ($1 - 1) * 40 + 16)); }
  for place in "2 4 minus" "3 4 times" "4 3 equals"; do
    set -- $place
    xdotool mousemove 400 500; sleep 0.6
    # shellcheck disable=SC2046
    xdotool mousemove $(key_at "$1" "$2"); sleep 0.4
    xdotool mousemove_relative 1 1; sleep 1.5
    import -window root -crop 420x330+0+0 "$out/windows-$layout-$3.png"
  done
  xdotool key --window "$win" Escape 2>/dev/null || true
  "$wineserver" -w
done
echo "screenshots in $out"
