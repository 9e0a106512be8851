# A virtual X display of the calling script's own, and a window manager on it. Sourced:
#   . tools/lib/virtual-display.sh
#
# start_virtual_display FOLDER SIZE [XVFB_OPTION...]
#   Starts Xvfb with a screen of SIZE (as 1024x768x24) on a display number it picks itself, so
#   that scripts started at the same time never share one, and waits up to 30 s for it to say
#   which. The server never resets: by default Xvfb resets when its last client leaves, and
#   drops a client that connects during the reset, so that a program started just after a
#   check such as `xprop -root` ended found its connection closed before the server's reply
#   (openbox: "Failed to open the display"; seen in about 1 of 30 starts with 20 at once). Then exports DISPLAY and leaves Xvfb's pid in virtual_display_pid for the caller's
#   cleanup. The number and Xvfb's messages go to FOLDER/.xvfb-display and FOLDER/.xvfb.log.
#   Xvfb runs as "${virtual_display_xvfb[@]}" (Xvfb unless set), so that a caller can start
#   it in a chroot. If it gives no number in time it is ended, the reason is written to
#   stderr and the function returns 1, leaving the caller's own message and exit status.
#
# start_window_manager FOLDER [OPENBOX_OPTION...]
#   Starts openbox on DISPLAY and waits up to 30 s until it manages the screen: a window
#   mapped before that stays without a frame, and may stay unmapped. Leaves its pid in
#   window_manager_pid; its messages go to FOLDER/.openbox.log. Returns 1 as above.
#
# start_session_bus FOLDER
#   Starts a session bus of the caller's own, as a desktop session has, and exports its
#   address in DBUS_SESSION_BUS_ADDRESS; leaves its pid in session_bus_pid. Without one, each
#   Qt program on a display with no bus launches one through that display (dbus-launch
#   --autolaunch), and waits at start-up while it does: on a machine busy with a parallel test
#   run, longer than a check waits for a window. Returns 1 as above.
#
# start_virtual_desktop FOLDER SIZE
#   Both: the display, then openbox on it. Leaves both pids in virtual_desktop_pids; if openbox
#   does not start, the display is ended too.

# Long enough for a machine busy with a parallel test run: 5 s has been too short.
virtual_display_seconds=30

# Waits until CHECK... succeeds, for at most virtual_display_seconds. If process PID (NAME,
# writing to LOG) ends first or the time runs out, says that NAME did not GOAL, ends the process
# and returns 1.
await_process_ready() {
  local pid=$1 name=$2 goal=$3 log=$4
  shift 4
  local deadline=$((SECONDS + virtual_display_seconds))
  until "$@"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$name did not $goal: it ended; $(tail -n 5 "$log")" >&2
      return 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "$name did not $goal in $virtual_display_seconds s" >&2
      kill "$pid" 2>/dev/null || true
      return 1
    fi
    sleep 0.05
  done
}

# read succeeds once the whole line, with its newline, is there.
display_number_written() {
  read -r virtual_display_number <"$1" && [ -n "$virtual_display_number" ]
}

window_manager_running() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

start_virtual_display() {
  local folder=$1 size=$2
  shift 2
  local number_file="$folder/.xvfb-display" log="$folder/.xvfb.log" fd
  local -a xvfb=("${virtual_display_xvfb[@]:-Xvfb}")
  # The file is emptied here, before Xvfb starts, not by a redirection of the background job:
  # that one runs only after this shell has gone on, and the wait could read the number of a
  # run before.
  exec {fd}>"$number_file"
  "${xvfb[@]}" -displayfd "$fd" -screen 0 "$size" -nolisten tcp -noreset "$@" >"$log" 2>&1 &
  virtual_display_pid=$!
  exec {fd}>&-
  if ! await_process_ready "$virtual_display_pid" Xvfb "give its display number" "$log" \
         display_number_written "$number_file"; then
    virtual_display_pid=""
    return 1
  fi
  export DISPLAY=":$virtual_display_number"
}

start_window_manager() {
  local folder=$1
  shift
  local log="$folder/.openbox.log"
  openbox --sm-disable "$@" >"$log" 2>&1 &
  window_manager_pid=$!
  if ! await_process_ready "$window_manager_pid" openbox "manage the screen" "$log" \
         window_manager_running; then
    window_manager_pid=""
    return 1
  fi
}

session_bus_address_written() {
  read -r DBUS_SESSION_BUS_ADDRESS <"$1" && [ -n "$DBUS_SESSION_BUS_ADDRESS" ]
}

start_session_bus() {
  local folder=$1 address_file="$1/.session-bus" log="$1/.session-bus.log" fd
  exec {fd}>"$address_file"
  dbus-daemon --session --nofork --nopidfile --address="unix:path=$folder/.session-bus-socket" \
    --print-address="$fd" >"$log" 2>&1 &
  session_bus_pid=$!
  exec {fd}>&-
  if ! await_process_ready "$session_bus_pid" "the session bus" "give its address" "$log" \
         session_bus_address_written "$address_file"; then
    session_bus_pid=""
    return 1
  fi
  export DBUS_SESSION_BUS_ADDRESS
}

start_virtual_desktop() {
  virtual_desktop_pids=()
  start_virtual_display "$1" "$2" || return 1
  if ! start_window_manager "$1"; then
    kill "$virtual_display_pid" 2>/dev/null || true
    return 1
  fi
  virtual_desktop_pids=("$virtual_display_pid" "$window_manager_pid")
}
