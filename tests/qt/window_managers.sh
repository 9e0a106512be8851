#!/usr/bin/env bash
# The main window's place under the X11 window managers that people run, each on a virtual
# display of its own: started three times from a stored position, it opens and is saved there
# each time; stored beyond the bottom right corner, its frame lies wholly on the screen with its
# right edge on the screen's (or, where the frame's sides are thinner than the pixel on each side
# that the layout counts, that much short of it), and the next start saves the same place.
# openbox and icewm are required; xfwm4, fluxbox and metacity are checked where installed.
# On two monitors side by side, under openbox and icewm: a window left on
# the right-hand monitor opens there and is saved there, and at that monitor's corner its frame
# lies wholly on it. At scale 2, the largest font size is taller than the screen: the frame's
# top, with the caption, is on the screen. At the corner, a larger font size moves the window
# just far enough back onto the screen.
# (icewm reports a window it frames 5 pixels up and left of where it stands, before it shows
# it; that report must not count as a move.)
#   window_managers.sh PROGRAM [SCREENSHOT_FOLDER]
set -euo pipefail
. "$(dirname "$0")/../../tools/lib/virtual-display.sh"
program=$1
shots=${2:-}
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR
# The window managers keep their own settings under HOME; none of the user's is read.
export HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
settings="$XDG_CONFIG_HOME/VELMO Zivra.conf"
failed=0
fail() {
  echo "$*"
  failed=1
}

# Starts window manager $1 on DISPLAY and waits up to 30 s until it manages the screen.
start_wm() {
  "$1" >"$work/$1.log" 2>&1 &
  wm_pid=$!
  pids+=("$wm_pid")
  await_process_ready "$wm_pid" "$1" "manage the screen" "$work/$1.log" window_manager_running ||
    return 1
  # A window manager takes a moment after it names itself before it frames new windows.
  sleep 0.5
}

stop_wm() {
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
}

# Waits up to 30 s for the shown main window and prints its id.
wait_window() {
  local id=""
  for _ in $(seq 300); do
    id=$(xwininfo -root -tree 2>/dev/null | awk '/"Zivra": \(/ {print $1; exit}')
    [ -n "$id" ] && xwininfo -id "$id" | grep -q "IsViewable" && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Writes the stored settings: font size $1, left $2, top $3.
store() {
  printf '[Licenser]\nTStrl=%s\nVPBer=True\nKLeft=%s\nKTop=%s\n' "$1" "$2" "$3" >"$settings"
}

# Starts the program, waits until the window manager has framed and placed its window, and
# leaves the frame's left, top, right and bottom edges in frame; then ends the program and
# leaves what it saved in saved ("KLeft KTop"). $1 names the run in messages; a screenshot goes
# to the screenshot folder as $1.png when one was given.
run_once() {
  "$program" >"$work/program.log" 2>&1 &
  local pid=$! window x y width height left right top bottom
  pids+=("$pid")
  if ! window=$(wait_window); then
    fail "$1: the main window did not show; the program said: $(cat "$work/program.log")"
    kill "$pid" 2>/dev/null || true
    return 1
  fi
  sleep 1
  if [ -n "${action:-}" ]; then
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    eval "$action"
    sleep 1
  fi
  read -r x y width height < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4}
    /Absolute upper-left Y/ {y=$4} /Width/ {w=$2} /Height/ {h=$2} END {print x, y, w, h}')
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
    sed -n 's/.*= \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p')
  frame=($((x - ${left:-0})) $((y - ${top:-0})) $((x + width + ${right:-0}))
         $((y + height + ${bottom:-0})))
  if [ -n "$shots" ]; then
    mkdir -p "$shots"
    import -window root "$shots/$1.png" 2>/dev/null || true
  fi
  frame_width=$width
  kill -TERM "$pid"
  wait "$pid" || fail "$1: the program ended with status $?"
  saved="$(sed -n 's/^KLeft=//p' "$settings") $(sed -n 's/^KTop=//p' "$settings")"
}

# The checks on one 1024 x 768 screen under window manager $1.
one_screen() {
  local wm=$1 first
  start_wm "$wm" || { fail "$wm did not start"; return; }
  # 3000 twips are 200 pixels at the virtual display's 96 dots per inch.
  store 16 3000 3000
  for start in 1 2 3; do
    run_once "$wm-start-$start" || break
    [ "$saved" = "3000 3000" ] ||
      fail "under $wm, start $start from 3000, 3000 saved $saved"
    [ "${frame[0]},${frame[1]}" = "200,200" ] ||
      fail "under $wm, start $start from 3000, 3000 put the frame at ${frame[0]},${frame[1]}"
  done
  store 16 30000 30000
  if run_once "$wm-corner"; then
    first=$saved
    if [ "${frame[0]}" -lt 0 ] || [ "${frame[1]}" -lt 0 ] || [ "${frame[2]}" -gt 1024 ] ||
       [ "${frame[3]}" -gt 768 ]; then
      fail "under $wm the frame at the corner, ${frame[*]}, is not wholly on the screen"
    fi
    [ "${frame[2]}" -ge 1022 ] ||
      fail "under $wm the frame at the corner, ${frame[*]}, does not reach the right edge"
    run_once "$wm-corner-again" &&
      { [ "$saved" = "$first" ] || fail "under $wm the corner saved $first, then $saved"; }
  fi
  stop_wm
}

# The checks on two 1024 x 768 monitors side by side under window manager $1.
two_monitors() {
  local wm=$1
  start_wm "$wm" || { fail "$wm did not start"; return; }
  store 16 20000 3000
  if run_once "$wm-two-monitors"; then
    [ "$saved" = "20000 3000" ] ||
      fail "under $wm on two monitors, left on the right one at 20000, 3000 it saved $saved"
    [ "${frame[0]}" -ge 1024 ] ||
      fail "under $wm on two monitors, the frame ${frame[*]} is not on the right one"
  fi
  # The right-hand monitor's bottom right corner: 2048 x 768 pixels less the window's laid-out
  # 211 x 281 (the strip shown).
  store 16 $(((2048 - 211) * 15)) $(((768 - 281) * 15))
  if run_once "$wm-two-monitors-corner"; then
    [ "$saved" = "$(((2048 - 211) * 15)) $(((768 - 281) * 15))" ] ||
      fail "under $wm at the right monitor's corner it saved $saved"
    if [ "${frame[0]}" -lt 1024 ] || [ "${frame[2]}" -ne 2048 ] || [ "${frame[3]}" -gt 768 ]; then
      fail "under $wm the frame ${frame[*]} is not wholly on the right monitor at its edge"
    fi
  fi
  stop_wm
}

start_virtual_display "$work" 1024x768x24 || { echo "the virtual display did not start"; exit 1; }
pids+=("$virtual_display_pid")
start_session_bus "$work" || { echo "the session bus did not start"; exit 1; }
pids+=("$session_bus_pid")
checked=()
for wm in openbox icewm xfwm4 fluxbox metacity; do
  if ! command -v "$wm" >/dev/null; then
    case $wm in
      openbox|icewm) fail "$wm is missing (apt-get install $wm)" ;;
      *) echo "$wm is not installed: not checked" ;;
    esac
    continue
  fi
  one_screen "$wm"
  checked+=("$wm")
done

# At scale 2 the screen is 512 x 384 of Qt's pixels, and the window at 48 points with the strip,
# about 600 x 740 of them, is wider and taller: stored at 3000, 3000, it goes to 0, 0, and its
# caption stays on the screen.
start_wm openbox || fail "openbox did not start"
store 48 3000 3000
if QT_SCALE_FACTOR=2 run_once "openbox-scale-2-size-48"; then
  [ "${frame[0]}" -ge 0 ] && [ "${frame[1]}" -ge 0 ] ||
    fail "at scale 2 and 48 points the frame starts at ${frame[0]},${frame[1]}"
  [ "$saved" = "0 0" ] || fail "at scale 2 and 48 points it saved $saved, not 0 0"
fi
# At the bottom right corner, the font size "Stor" (32 points) from the keyboard: the window,
# now larger, moves just far enough to lie on the screen again.
store 16 30000 30000
if action="xdotool key --clearmodifiers alt+i; sleep 0.3; xdotool key t; sleep 0.3; xdotool key s" \
     run_once "openbox-corner-after-stor"; then
  [ "$frame_width" -gt 300 ] || fail "after Stor the window is $frame_width pixels wide"
  if [ "${frame[0]}" -lt 0 ] || [ "${frame[1]}" -lt 0 ] || [ "${frame[2]}" -ne 1024 ] ||
     [ "${frame[3]}" -gt 768 ]; then
    fail "after Stor at the corner the frame ${frame[*]} is not on the screen at its right edge"
  fi
fi
stop_wm
kill "$virtual_display_pid" 2>/dev/null || true
wait "$virtual_display_pid" 2>/dev/null || true

# Two monitors side by side: one 2048 x 768 screen split into two monitors of the X server's
# own (RandR), which Qt sees as two screens, the left one the primary. (Xvfb's +xinerama with
# two screens would put both at 0, 0.)
start_virtual_display "$work" 2048x768x24 ||
  { echo "the virtual display for two monitors did not start"; exit 1; }
pids+=("$virtual_display_pid")
xrandr --setmonitor left 1024/270x768/203+0+0 screen >/dev/null &&
  xrandr --setmonitor right 1024/270x768/203+1024+0 none >/dev/null ||
  { echo "the two monitors could not be set up"; exit 1; }
for wm in openbox icewm; do
  command -v "$wm" >/dev/null && two_monitors "$wm"
done
echo "checked under: ${checked[*]}"
exit "$failed"
