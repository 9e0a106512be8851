#!/usr/bin/env bash
# The program's windows on X11, on a virtual display of their own. With no window manager: the
# screen the window places itself on is the whole screen even where a panel takes part of it.
# Under openbox: placed at the bottom right corner, the framed window is wholly on the screen,
# also where the frame is larger than the layout counts (while Left and Top stay as set, and a
# window the user drags stays where it is dropped);
# the main window and the About box each ask for a caption with a close box only, and the
# window manager offers neither maximising nor resizing them; the About box, not the main
# window, asks to be left out of the task bar; System Information started from
# the About box comes to the front above it.
# (openbox keeps its minimise button whatever a window asks: it takes no button away for the
# Motif hints, so only the hints themselves can be checked for that.)
set -euo pipefail
. "$(dirname "$0")/../../tools/lib/virtual-display.sh"
program=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
export XDG_CONFIG_HOME=$work/config
mkdir "$XDG_CONFIG_HOME"
settings="$XDG_CONFIG_HOME/VELMO Zivra.conf"

start_virtual_display "$work" 1024x768x24 ||
  { echo "the virtual display did not start"; exit 1; }
pids+=("$virtual_display_pid")
start_session_bus "$work" || { echo "the session bus did not start"; exit 1; }
pids+=("$session_bus_pid")
for _ in $(seq 100); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.1
done

failed=0
fail() {
  echo "$*"
  failed=1
}

# Waits for a shown window whose name is $1 and prints its id: up to 30 s, long enough for a
# machine busy with a parallel test run.
wait_window() {
  local id=""
  for _ in $(seq 300); do
    id=$(xwininfo -root -tree 2>/dev/null | awk -v name="\"$1\": (" 'index($0, name) {print $1; exit}')
    [ -n "$id" ] && xwininfo -id "$id" | grep -q "IsViewable" && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Stops the check when a window did not show ($1 says which): with what is known of the
# program, its windows and the window manager, since such a failure has been seen only on a
# loaded machine.
no_window() {
  echo "$1 did not show (step $step):"
  if kill -0 "$pid" 2>/dev/null; then
    echo "the program still runs; its threads wait in:"
    if command -v gdb >/dev/null; then
      timeout 30 gdb -p "$pid" -batch -ex "thread apply all bt 20" 2>/dev/null |
        grep -E '^(Thread|#)' | grep -v ' in ?? ()' || true
    else
      for task in /proc/"$pid"/task/*; do echo "  $(cat "$task/comm"): $(cat "$task/wchan")"; done
    fi
  else
    echo "the program has ended"
  fi
  echo "its output:"
  cat "$work/program.log"
  echo "windows named Zivra or Om:"
  xwininfo -root -tree 2>&1 | grep -E '"(Zivra|Om Zivra)"' || true
  if [ -s "$work/.openbox.log" ]; then
    echo "openbox said:"
    tail -n 20 "$work/.openbox.log"
  fi
  exit 1
}

# Starts the program and waits for its window, or stops the check: the pid is left in $pid, the
# window in $window.
start_program() {
  "$program" >"$work/program.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  window=$(wait_window Zivra) || no_window "the main window"
}

# Prints x, y, width and height of window $1 on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /Width/ {w=$2} /Height/ {h=$2} END {print x, y, w, h}'
}

# The Motif hints of window $1 ask for a close box only: they allow no minimise (8) or maximise
# (16) function and no minimise (32) or maximise (64) button, and they allow closing (32).
close_box_only() {
  local flags functions decorations
  read -r flags functions decorations < <(xprop -id "$1" _MOTIF_WM_HINTS |
    sed -n 's/.*= \(0x[0-9a-f]*\), \(0x[0-9a-f]*\), \(0x[0-9a-f]*\).*/\1 \2 \3/p')
  if [ -z "${flags:-}" ] || (( (flags & 3) != 3 )); then
    fail "$2 sets no Motif functions and decorations: '${flags:-none}'"
  elif (( (functions & 1) || (functions & 0x18) || (decorations & 1) || (decorations & 0x60) )); then
    fail "$2 asks for more than a close box: functions $functions, decorations $decorations"
  elif (( !(functions & 0x20) )); then
    fail "$2 cannot be closed: functions $functions"
  fi
}

# What the window manager lets the user do with window $1: close it, but neither maximise nor
# resize it.
wm_actions() {
  local actions
  actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  [[ $actions == *_NET_WM_ACTION_CLOSE* ]] || fail "$2 cannot be closed: $actions"
  if [[ $actions == *_NET_WM_ACTION_MAXIMIZE* || $actions == *_NET_WM_ACTION_RESIZE* ]]; then
    fail "$2 can be maximised or resized: $actions"
  fi
}

# Window $1, framed by the window manager and placed at the bottom right corner, is wholly on
# the screen, and its frame touches the screen's right edge; with $3 = bottom, also the
# bottom edge.
framed_in_corner() {
  local x y width height left right top bottom
  read -r x y width height < <(geometry "$1")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
    sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
  local frame="$2: the frame from $((x - left)),$((y - top)) to $((x + width + right)),$((y + height + bottom))"
  if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] || [ $((x + width + right)) -gt 1024 ] ||
     [ $((y + height + bottom)) -gt 768 ]; then
    fail "$frame is not wholly on the 1024 x 768 screen"
  fi
  [ $((x + width + right)) -eq 1024 ] || fail "$frame does not touch the right edge"
  if [ "${3:-}" = bottom ] && [ $((y + height + bottom)) -ne 768 ]; then
    fail "$frame does not touch the bottom edge"
  fi
}

# Stored far beyond the bottom right corner: the window is pulled back to W - w, H - h.
stored_beyond_corner() {
  printf '[Licenser]\nTStrl=16\nVPBer=True\nKLeft=30000\nKTop=30000\n' >"$settings"
}

step=1
# 1. No window manager, and a panel along the left and the top edges: the work area starts at
# 100, 60.
xprop -root -f _NET_SUPPORTED 32a -set _NET_SUPPORTED _NET_WORKAREA
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA 100,60,924,708
stored_beyond_corner
start_program
sleep 0.3
read -r x y width height < <(geometry "$window")
# The layout counts a one-pixel border on each side; with no window manager there is no frame.
[ $((x + width + 2)) -eq 1024 ] ||
  fail "window at x $x, width $width: its right edge is not the screen's (1024)"
# The work area would have put the window's bottom at 708 at the lowest.
[ $((y + height)) -gt 708 ] ||
  fail "window at y $y, height $height: placed by the work area, not by the whole screen"
close_box_only "$window" "the main window"
kill -TERM "$pid"
wait "$pid" || fail "the program ended with status $?"
# Left and Top as the placement set them, W - w and H - h, as "KLeft=..." and "KTop=..." lines.
placed=$(grep -E '^K(Left|Top)=' "$settings")

step=2
# 2. Under openbox, which draws a frame and a caption bar of its own.
start_window_manager "$work" || { echo "the window manager did not start"; exit 1; }
openbox=$window_manager_pid
pids+=("$openbox")
stored_beyond_corner
mkdir "$work/bin"
printf '#!/bin/sh\nexec xmessage -geometry 500x400+250+200 -title "System Information" "%s"\n' \
  "System Information" >"$work/bin/hardinfo"
chmod +x "$work/bin/hardinfo"
PATH="$work/bin:$PATH" start_program
sleep 0.5
# Its sides are one pixel each, as the layout counts them; its caption bar is lower than the
# one the layout counts.
framed_in_corner "$window" "under openbox"
wm_actions "$window" "the main window"

# The About box, opened from the keyboard: Alt+O opens "Om", Enter its only item.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+o
sleep 0.3
xdotool key Return
about=$(wait_window "Om Zivra") || no_window "the About box"
sleep 0.3
close_box_only "$about" "the About box"
wm_actions "$about" "the About box"
# The About box has no task bar entry of its own; the main window has one.
[[ $(xprop -id "$about" _NET_WM_STATE) == *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
  fail "the About box is not kept out of the task bar: $(xprop -id "$about" _NET_WM_STATE)"
[[ $(xprop -id "$window" _NET_WM_STATE) != *_NET_WM_STATE_SKIP_TASKBAR* ]] ||
  fail "the main window is kept out of the task bar: $(xprop -id "$window" _NET_WM_STATE)"

# System Information started from the About box comes to the front, above the box: the box has
# no owner that would keep it above other programs' windows. The viewer here is a message
# window where the box stands, found on PATH by the name of a viewer that the program knows.
xdotool key --clearmodifiers alt+s
viewer=$(wait_window "System Information") || no_window "System Information"
sleep 0.3
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
above=$(awk -v about="$about" -v viewer="$viewer" '{
  for (i = 1; i <= NF; i++) { if ($i == about) a = i; if ($i == viewer) v = i }
  print (a && v && v > a) ? "yes" : "no" }' <<<"$stacking")
[ "$above" = yes ] ||
  fail "System Information is not above the About box: bottom to top $stacking (box $about)"
kill -TERM "$pid"
wait "$pid" || fail "the program ended with status $?"
kill "$openbox"
wait "$openbox" 2>/dev/null || true

step=3
# 3. Under openbox with a frame of four-pixel sides and a caption bar taller than the layout
# counts: the window is shifted back so that the whole frame is on the screen, touching both
# edges, while Left and Top stay as stored. They are stored a third of a pixel short of the
# corner, 5 twips, which the window's pixels do not show. Windows meet no resistance at the
# screen's edges, so that a drag can put a frame beyond one.
mkdir -p "$work/data/themes/Thick/openbox-3" "$work/openbox"
sed 's/^border.width:.*/border.width: 4/; s/^padding.height:.*/padding.height: 10/' \
  /usr/share/themes/Clearlooks/openbox-3/themerc >"$work/data/themes/Thick/openbox-3/themerc"
sed 's|<name>Clearlooks</name>|<name>Thick</name>|; s|<strength>[0-9]*<|<strength>0<|
     s|<screen_edge_strength>[0-9]*<|<screen_edge_strength>0<|' /etc/xdg/openbox/rc.xml \
  >"$work/openbox/rc.xml"
XDG_DATA_HOME=$work/data start_window_manager "$work" --config-file "$work/openbox/rc.xml" ||
  { echo "the window manager did not start"; exit 1; }
pids+=("$window_manager_pid")
stored=$(awk -F= '{print $1 "=" $2 - 5}' <<<"$placed")
printf '[Licenser]\nTStrl=16\nVPBer=True\n%s\n' "$stored" >"$settings"
start_program
sleep 0.5
read -r _ right top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS |
  sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
if [ "${right:-0}" -ne 4 ] || [ "${top:-0}" -le 30 ]; then
  fail "the thick frame is not in use: right ${right:-none}, top ${top:-none}"
fi
framed_in_corner "$window" "under a thick frame" bottom
kill -TERM "$pid"
wait "$pid" || fail "the program ended with status $?"
[ "$(grep -E '^K(Left|Top)=' "$settings")" = "$stored" ] ||
  fail "under a thick frame Left and Top were saved as $(grep -E '^K(Left|Top)=' "$settings" |
    paste -sd ' '), not as stored: $(paste -sd ' ' <<<"$stored")"

step=4
# 4. Dragged by its caption bar until its frame stands 3 pixels beyond the right edge, while its
# laid-out outer size is still on the screen: the window stays where the user dropped it, and
# that place is what is saved (15 twips to the pixel at the virtual display's 96 dots per inch).
start_program
sleep 0.5
read -r x y width height < <(geometry "$window")
read -r left right top _ < <(xprop -id "$window" _NET_FRAME_EXTENTS |
  sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
grab_x=$((x + width / 2))
grab_y=$((y - top / 2))
xdotool mousemove --sync "$grab_x" "$grab_y" mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove --sync $((grab_x + 3 * step / 5)) $((grab_y - 40 * step))
done
xdotool mouseup 1
sleep 0.5
read -r dropped_x dropped_y _ < <(geometry "$window")
[ "$dropped_x,$dropped_y" = "$((x + 3)),$((y - 200))" ] ||
  fail "dragged from $x,$y by 3,-200, the window stands at $dropped_x,$dropped_y"
kill -TERM "$pid"
wait "$pid" || fail "the program ended with status $?"
saved=$(grep -E '^K(Left|Top)=' "$settings" | paste -sd ' ')
[ "$saved" = "KLeft=$(((dropped_x - left) * 15)) KTop=$(((dropped_y - top) * 15))" ] ||
  fail "dropped with its frame at $((dropped_x - left)),$((dropped_y - top)), it was saved as $saved"
exit "$failed"
