# A virtual X display of the calling script's own, and a window manager on it. Sourced:
#   . tools/lib/virtual-display.sh
#
# start_virtual_display FOLDER SIZE [XVFB_OPTION...]
#   Starts Xvfb with a screen of SIZE (as 1024x768x24) on a display number it picks itself, so
#   that scripts started at the same time never share one, and waits up to 30 s for it to say
#   which. Then exports DISPLAY and leaves Xvfb's pid in virtual_display_pid for the caller's
#   cleanup. The number and Xvfb's messages go to FOLDER/.xvfb-display and FOLDER/.xvfb.log.
#   Xvfb runs as "${virtual_display_xvfb[@]}" (Xvfb unless set), so that a caller can start
#   it in a chroot. If it gives no number in time it is ended, the reason is written to
#   stderr and the function returns 1, leaving the caller's own message and exit status.
#
# start_window_manager FOLDER [OPENBOX_OPTION...]
#   Starts openbox on DISPLAY and waits up to 30 s until it manages the screen: a window
#   mapped before that stays without a frame, and may stay unmapped. Leaves its pid in
#   window_manager_pid; its messages go to FOLDER/.openbox.log. Returns 1 as above.

# Long enough for a machine busy with a parallel test run: 5 s has been too short.
virtual_display_seconds=30

start_virtual_display() {
  local folder=$1 size=$2
  shift 2
  local number_file="$folder/.xvfb-display" log="$folder/.xvfb.log" fd number=""
  local -a xvfb=("${virtual_display_xvfb[@]:-Xvfb}")
  # The file is emptied here, before Xvfb starts, not by a redirection of the background job:
  # that one runs only after this shell has gone on, and the wait could read the number of a
  # run before.
  exec {fd}>"$number_file"
  "${xvfb[@]}" -displayfd "$fd" -screen 0 "$size" -nolisten tcp "$@" >"$log" 2>&1 &
  virtual_display_pid=$!
  exec {fd}>&-
  local deadline=$((SECONDS + virtual_display_seconds))
  # read succeeds once the whole line, with its newline, is there.
  until read -r number <"$number_file" && [ -n "$number" ]; do
    if ! kill -0 "$virtual_display_pid" 2>/dev/null; then
      echo "Xvfb ended before it gave a display number: $(tail -n 5 "$log")" >&2
      virtual_display_pid=""
      return 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "Xvfb gave no display number in $virtual_display_seconds s" >&2
      kill "$virtual_display_pid" 2>/dev/null || true
      virtual_display_pid=""
      return 1
    fi
    sleep 0.05
  done
  export DISPLAY=":$number"
}

start_window_manager() {
  local folder=$1
  shift
  local log="$folder/.openbox.log"
  openbox --sm-disable "$@" >"$log" 2>&1 &
  window_manager_pid=$!
  local deadline=$((SECONDS + virtual_display_seconds))
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
    if ! kill -0 "$window_manager_pid" 2>/dev/null; then
      echo "openbox ended before it managed the screen: $(tail -n 5 "$log")" >&2
      window_manager_pid=""
      return 1
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "openbox did not manage the screen in $virtual_display_seconds s" >&2
      kill "$window_manager_pid" 2>/dev/null || true
      window_manager_pid=""
      return 1
    fi
    sleep 0.1
  done
}
