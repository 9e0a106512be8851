# The frame that the checks of the real program on a virtual X display share. Sourced:
#   . tools/lib/x-check.sh
#
# begin_x_check [--no-display] [--no-bus] [SIZE]
#   Makes the check's scratch folder, $scratch; unsets QT_QPA_PLATFORM and WAYLAND_DISPLAY,
#   so that Qt takes the X display whatever session the check runs in; starts a virtual
#   display of SIZE (1024x768x24 unless given; Xvfb's pid in $xvfb) and a session bus of the
#   check's own ($bus), each unless told not to. On exit, the program whose pid the check
#   left in $pid is killed, then the bus and the display are ended and the folder removed.
#   A display or bus that does not start fails the check with a FAIL line and status 1.
. "$(dirname "${BASH_SOURCE[0]}")/virtual-display.sh"

end_x_check() {
  [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "${bus:-}" ] && kill "$bus" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}

begin_x_check() {
  local display=1 session_bus=1 size=1024x768x24
  while [ $# -gt 0 ]; do
    case $1 in
      --no-display) display= ;;
      --no-bus) session_bus= ;;
      *) size=$1 ;;
    esac
    shift
  done
  scratch=$(mktemp -d)
  pid= bus= xvfb=
  trap end_x_check EXIT
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  if [ -n "$display" ]; then
    start_virtual_display "$scratch" "$size" ||
      { echo "FAIL: the virtual display did not start"; exit 1; }
    xvfb=$virtual_display_pid
  fi
  if [ -n "$session_bus" ]; then
    start_session_bus "$scratch" || { echo "FAIL: the session bus did not start"; exit 1; }
    bus=$session_bus_pid
  fi
}
