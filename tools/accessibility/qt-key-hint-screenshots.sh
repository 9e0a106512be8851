#!/usr/bin/env bash
# Screenshots of the keys' tooltips of the Qt calculator on the Swedish, US and German keyboard
# layouts (setxkbmap on a virtual display of its own, with openbox): the tooltips of "-" and
# "*", which name other keys on each layout, and of "=", and the strip's tooltip with a
# calculation longer than the strip. Needs Xvfb, openbox, xdotool, xwininfo, setxkbmap and
# ImageMagick's import.
#   qt-key-hint-screenshots.sh OUTPUT_FOLDER [ZIVRA_PROGRAM]
set -euo pipefail
. "$(dirname "$0")/../lib/virtual-display.sh"
out=$(mkdir -p "$1" && cd "$1" && pwd)
program=${2:-$(cd "$(dirname "$0")/../.." && pwd)/build/bin/zivra}
config=$(mktemp -d)
display_files=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$display_files" "$config"
}
trap cleanup EXIT
start_virtual_display "$display_files" 800x600x24 ||
  { echo "screenshots: Xvfb did not start"; exit 1; }
pids+=("$virtual_display_pid")
export XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb
start_window_manager "$display_files" || { echo "screenshots: openbox did not start"; exit 1; }
pids+=("$window_manager_pid")

"$program" >/dev/null 2>&1 &
pids+=("$!")
win=""
for _ in $(seq 300); do
  win=$(xdotool search --onlyvisible --name '^Zivra$' 2>/dev/null | head -1) && [ -n "$win" ] &&
    break
  sleep 0.1
done
[ -n "$win" ] || { echo "screenshots: zivra did not open"; exit 1; }
sleep 0.5
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
# The client's place on the screen, as the X server has it (xdotool's counts openbox's frame
# twice).
X=$(xwininfo -id "$win" | awk '/Absolute upper-left X/{print $4}')
Y=$(xwininfo -id "$win" | awk '/Absolute upper-left Y/{print $4}')
# The keys' centres in the client area at 96 dpi (15 twips a pixel), below the menu bar: a
# key is 33 pixels and the keys stand 40 pixels apart from 8, 48.
menu=${ZIVRA_MENU_HEIGHT:-21}
key_at() { echo $((X + 8 + ($2 - 1) * 40 + 16)) $((Y + menu + 48 + ($1 - 1) * 40 + 16)); }
hover() {
  xdotool mousemove 0 0; sleep 0.5
  # shellcheck disable=SC2046
  xdotool mousemove $(key_at "$1" "$2"); sleep 2
}
shot() { import -window root -crop 420x330+0+0 "$out/$1.png"; }
for layout in se us de; do
  setxkbmap -layout "$layout"
  hover 2 4; shot "qt-$layout-minus"       # "-"
  hover 3 4; shot "qt-$layout-times"       # "*"
  hover 4 3; shot "qt-$layout-equals"      # "="
done
setxkbmap -layout se
# The strip shown, and a calculation too long for it.
xdotool key alt+i; sleep 0.3; xdotool key v; sleep 0.3; xdotool key p; sleep 0.5
for k in 1 2 3 4 5 6 7 8 9 KP_Add 9 8 7 6 5 4 3 2 1 KP_Multiply 3 shift+0; do xdotool key "$k"; done
sleep 0.5
xdotool mousemove 0 0; sleep 0.5
xdotool mousemove $((X + 60)) $((Y + menu + 220)); sleep 2
shot qt-strip-tooltip
echo "screenshots in $out"
