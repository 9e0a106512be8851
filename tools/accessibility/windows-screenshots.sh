#!/usr/bin/env bash
# Screenshots of the Windows program under Wine with a light, a dark or a black high-contrast
# Windows colour scheme, on a virtual display of its own: at start ("789"), with "=" held
# down by Space, on an error (operators disabled), after the error, with the
# display's context menu open, the About box, and with colours a user picked (the strip
# shown). Needs Xvfb, xdotool, ImageMagick's import and Wine; uses a Wine prefix of its own in
# the output folder.
#   windows-screenshots.sh light|dark|contrast OUTPUT_FOLDER [CROSS_BUILD_FOLDER]
set -euo pipefail
scheme=$1
out=$(mkdir -p "$2" && cd "$2" && pwd)
build=${3:-$(cd "$(dirname "$0")/../.." && pwd)/build-win}
. "$(dirname "$0")/../lib/wine.sh"
export WINEDEBUG=-all WINEPREFIX="$out/wineprefix-$scheme"

begin_wine_check screenshots 800x600x24
# Wine's own visual theme would paint over the colour scheme.
"$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' /v ThemeActive \
  /t REG_SZ /d 0 /f >/dev/null 2>&1
if [ "$scheme" = contrast ]; then
  # A black high-contrast scheme at its worst for the keys: the face, its shadows and the grey
  # text black, the text and the highlights white.
  for kv in "Window=0 0 0" "WindowText=255 255 255" "ButtonFace=0 0 0" \
            "ButtonText=255 255 255" "Background=0 0 0" "Menu=0 0 0" \
            "MenuText=255 255 255" "GrayText=0 0 0" "ButtonShadow=0 0 0" \
            "ButtonHilight=255 255 255" "ButtonLight=255 255 255" "ButtonDkShadow=0 0 0" \
            "WindowFrame=255 255 255" "ActiveTitle=0 0 0" "TitleText=255 255 255" \
            "MenuBar=0 0 0"; do
    "$wine" reg add 'HKCU\Control Panel\Colors' /v "${kv%%=*}" /t REG_SZ /d "${kv#*=}" /f \
      >/dev/null 2>&1
  done
fi
if [ "$scheme" = dark ]; then
  # A dark scheme as Windows keeps it: light text on dark greys.
  for kv in "Window=35 38 41" "WindowText=239 240 241" "ButtonFace=49 54 59" \
            "ButtonText=239 240 241" "Background=27 30 32" "Menu=49 54 59" \
            "MenuText=239 240 241" "GrayText=110 113 117" "ButtonShadow=27 30 32" \
            "ButtonHilight=71 77 84" "ButtonLight=60 65 71" "ButtonDkShadow=15 16 17" \
            "WindowFrame=15 16 17" "ActiveTitle=49 54 59" "TitleText=239 240 241" \
            "MenuBar=49 54 59"; do
    "$wine" reg add 'HKCU\Control Panel\Colors' /v "${kv%%=*}" /t REG_SZ /d "${kv#*=}" /f \
      >/dev/null 2>&1
  done
fi
"$wine" reg delete 'HKCU\Software\VELMO Zivra' /f >/dev/null 2>&1 || true
"$wineserver" -w
"$wine" "$build/bin/zivra.exe" >/dev/null 2>&1 &
win=""
for _ in $(seq 300); do
  win=$(xdotool search --name '^Zivra$' 2>/dev/null | head -1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "screenshots: zivra.exe did not open"; exit 1; }
sleep 1
xdotool windowfocus "$win" 2>/dev/null || true
shot() { sleep 0.7; import -window root -crop 360x330+0+0 "$out/windows-$scheme-$1.png"; }
xdotool type --delay 100 789; shot start
xdotool keydown space; shot held; xdotool keyup space
xdotool key KP_Divide 0 Return; shot error
xdotool type --delay 100 789; shot after-error
pos=$(xdotool getwindowgeometry "$win" | awk '/Position/{print $2}')
xdotool mousemove $((${pos%,*} + 100)) $((${pos#*,} + 50)) click 3; shot context-menu
xdotool key Escape; sleep 0.3
xdotool key alt+o; sleep 0.5; xdotool key Return; sleep 1.5
import -window root "$out/windows-$scheme-about.png"
xdotool key Return; sleep 0.5
xdotool key Escape; sleep 1
"$wineserver" -w

# Colours as the colour dialog stores them (red in the low byte): the window dark red, the
# digit keys yellow, the operator keys dark blue; and the strip shown.
for kv in KBkg=128 KSBkg=65535 KOBkg=8388608 VPBer=True; do
  "$wine" reg add 'HKCU\Software\VELMO Zivra\Licenser' /v "${kv%%=*}" /t REG_SZ /d "${kv#*=}" \
    /f >/dev/null 2>&1
done
"$wine" "$build/bin/zivra.exe" >/dev/null 2>&1 &
win=""
for _ in $(seq 300); do
  win=$(xdotool search --name '^Zivra$' 2>/dev/null | head -1) && [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "screenshots: zivra.exe did not open again"; exit 1; }
sleep 1
xdotool windowfocus "$win" 2>/dev/null || true
xdotool type --delay 100 12; xdotool key KP_Add; xdotool type 3; shot user-colours
# After an operator: the comma, the operators, "=" and "<" disabled on the navy keys.
xdotool key KP_Add; shot user-colours-disabled
xdotool key Escape; sleep 1
echo "screenshots in $out"
