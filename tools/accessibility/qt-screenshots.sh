#!/usr/bin/env bash
# Screenshots of the Qt calculator on a light or a dark desktop, on a virtual display of its
# own with openbox: at start ("789"), on an error, after the error, with colours a user picked
# (yellow digit keys, dark blue operator keys, a dark red window, the strip shown), with the
# display's context menu open, and the About box. "dark" is KDE's Breeze Dark colour scheme,
# read by Qt from a kdeglobals file as on a KDE desktop; "contrast" a black high-contrast
# scheme read the same way (black backgrounds, white text, the inactive text black too);
# "light" is Qt's own light palette. The start shot shows the keys that "7" leaves disabled,
# the held shot "=" held down with Space.
# The settings go to a folder of their own in the output folder. Needs Xvfb, openbox, xdotool
# and ImageMagick's import.
#   qt-screenshots.sh light|dark|contrast OUTPUT_FOLDER [ZIVRA_PROGRAM]
set -euo pipefail
. "$(dirname "$0")/../lib/virtual-display.sh"
scheme=$1
out=$(mkdir -p "$2" && cd "$2" && pwd)
program=${3:-$(cd "$(dirname "$0")/../.." && pwd)/build/bin/zivra}
config="$out/config-$scheme"
rm -rf "$config"
mkdir -p "$config"

display_files=$(mktemp -d)
pids=()
# The last started first: the X server goes after the programs on it.
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$display_files"
}
trap cleanup EXIT
start_virtual_display "$display_files" 800x600x24 ||
  { echo "screenshots: Xvfb did not start"; exit 1; }
pids+=("$virtual_display_pid")
export XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb
start_window_manager "$display_files" || { echo "screenshots: openbox did not start"; exit 1; }
pids+=("$window_manager_pid")
if [ "$scheme" = dark ]; then
  export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true
  cat >"$config/kdeglobals" <<'EOF'
[General]
ColorScheme=BreezeDark
widgetStyle=Fusion

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=35,38,41
BackgroundAlternate=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241
ForegroundInactive=161,169,177
EOF
elif [ "$scheme" = contrast ]; then
  export XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5 KDE_FULL_SESSION=true
  {
    printf '[General]\nColorScheme=HighContrastBlack\nwidgetStyle=Fusion\n'
    for group in Button View Window Selection; do
      printf '\n[Colors:%s]\nBackgroundNormal=0,0,0\nBackgroundAlternate=0,0,0\n' "$group"
      printf 'ForegroundNormal=255,255,255\nForegroundInactive=0,0,0\n'
    done
  } >"$config/kdeglobals"
else
  unset XDG_CURRENT_DESKTOP KDE_SESSION_VERSION KDE_FULL_SESSION
fi

# Starts the calculator and waits for its window; the window id is left in $win.
start() {
  "$program" >/dev/null 2>&1 &
  zivra=$!
  pids+=("$zivra")
  win=""
  for _ in $(seq 300); do
    win=$(xdotool search --onlyvisible --name '^Zivra$' 2>/dev/null | head -1) && [ -n "$win" ] &&
      break
    sleep 0.1
  done
  [ -n "$win" ] || { echo "screenshots: zivra did not open"; exit 1; }
  sleep 0.5
  xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
}
# Closes the calculator with Esc, which saves its settings.
stop() {
  xdotool key Escape
  wait "$zivra" 2>/dev/null || true
}
shot() { sleep 0.6; import -window root -crop 300x330+0+0 "$out/qt-$scheme-$1.png"; }

start
xdotool type --delay 100 789; shot start
xdotool keydown space; shot held; xdotool keyup space
xdotool key KP_Divide 0 Return; shot error
xdotool type --delay 100 789; shot after-error
geometry=$(xdotool getwindowgeometry "$win" | awk '/Position/{print $2}')
xdotool mousemove $((${geometry%,*} + 100)) $((${geometry#*,} + 30)) click 3; shot context-menu
xdotool key Escape; sleep 0.3
xdotool key alt+o; sleep 0.5; xdotool key Return; sleep 1.5
import -window root "$out/qt-$scheme-about.png"
xdotool key Return; sleep 0.7
xdotool windowactivate --sync "$win" 2>/dev/null || true
stop

# Colours as stored by the colour dialog (red in the low byte): the window dark red, the digit
# keys yellow, the operator keys dark blue; and the strip shown.
settings="$config/VELMO Zivra.conf"
sed -i -e 's/^KBkg=.*/KBkg=128/' -e 's/^KSBkg=.*/KSBkg=65535/' -e 's/^KOBkg=.*/KOBkg=8388608/' \
  -e 's/^VPBer=.*/VPBer=True/' "$settings"
start
xdotool type --delay 100 12; xdotool key KP_Add; xdotool type 3; shot user-colours
# After an operator: the comma, the operators, "=" and "<" disabled on the navy keys.
xdotool key KP_Add; shot user-colours-disabled
stop
echo "screenshots in $out"
