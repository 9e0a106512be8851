#!/usr/bin/env bash
# Asked to end by a signal while a modal window waits for the user, the program ends that
# window as cancelled, lets the handler that opened it finish and then closes its main window
# as by the close box: no crash, the settings file whole, and the position saved is the one
# the window stood at (not the place off the screen where it waits during the About box).
# So do both when a message box stands above the About box. The message box that the settings
# could not be saved is ended by a second signal.
# Runs the real program on a virtual X display (no window manager) and types with xdotool.
#   terminated_modal.sh ZIVRA_PROGRAM
set -uo pipefail
. "$(dirname "$0")/../../tools/lib/x-check.sh"
program=$1
begin_x_check 1280x1024x24

stored=$'[Licenser]\nKLeft=1500\nKTop=900\nTStrl=16\n'
failures=0

# The first visible window whose name is exactly $1, waited for up to 10 s.
window_named() {
  timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -1
}

# A box of the program's own above the main window $1 (another window named Zivra), waited for
# up to 10 s.
box_above() {
  local box
  for _ in $(seq 100); do
    box=$(xdotool search --onlyvisible --name '^Zivra$' 2>/dev/null | grep -vx "$1" | head -1)
    [ -n "$box" ] && { echo "$box"; return; }
    sleep 0.1
  done
}

# Waits up to 10 s for process $2 to end and reports case $1: "ok" on exit status 0, otherwise
# a failure with the program's output (and the process killed if it still runs).
expect_clean_end() {
  local what=$1 pid=$2 status=running
  for _ in $(seq 200); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      status=$?
      break
    fi
    sleep 0.05
  done
  if [ "$status" != 0 ]; then
    echo "FAIL $what: exit status $status"; cat "$scratch/out"
    [ "$status" = running ] && kill -KILL "$pid"
    failures=$((failures + 1))
    return 1
  fi
  echo "ok $what"
}

# One case: the config folder, the keys that open the window (or "" for none), the name of the
# window to wait for, the signals to send one after the other.
run_case() {
  local what=$1 config=$2 keys=$3 modal=$4
  shift 4
  "$program" >"$scratch/out" 2>&1 &
  local pid=$!
  local main
  main=$(window_named Zivra)
  if [ -z "$main" ]; then
    echo "FAIL $what: the window did not open"; kill -KILL "$pid"; failures=$((failures + 1))
    return
  fi
  xdotool windowfocus --sync "$main" 2>/dev/null
  [ -n "$keys" ] && xdotool key --delay 150 $keys
  if [ -z "$(window_named "$modal")" ]; then
    echo "FAIL $what: \"$modal\" did not open"; kill -KILL "$pid"; failures=$((failures + 1))
    return
  fi
  for signal in "$@"; do
    kill "-$signal" "$pid"
    sleep 0.3
  done
  expect_clean_end "$what" "$pid"
}

# Checks the saved file: whole, and the position the one stored before.
check_saved() {
  local what=$1 file=$2
  if ! grep -qx 'KLeft=1500' "$file" || ! grep -qx 'KTop=900' "$file" ||
      ! grep -qx 'VPBer=False' "$file"; then
    echo "FAIL $what: the settings saved are not the window's:"; cat "$file"
    failures=$((failures + 1))
  fi
}

for signal in TERM HUP; do
  config="$scratch/config"
  export XDG_CONFIG_HOME=$config
  for modal in "Färg:alt+i b Return" "Om Zivra:alt+o Return"; do
    rm -rf "$config"; mkdir -p "$config"
    printf '%s' "$stored" >"$config/VELMO Zivra.conf"
    name=${modal%%:*}
    run_case "SIG$signal in \"$name\"" "$config" "${modal#*:}" "$name" "$signal"
    check_saved "SIG$signal in \"$name\"" "$config/VELMO Zivra.conf"
  done

  # A message box above the About box: System Information cannot be started (no viewer on
  # PATH). Both modal windows end, and the window is saved where it stood.
  rm -rf "$config"; mkdir -p "$config"
  printf '%s' "$stored" >"$config/VELMO Zivra.conf"
  what="SIG$signal in the box that System Information cannot be started, above \"Om Zivra\""
  PATH=/nonexistent "$program" >"$scratch/out" 2>&1 &
  pid=$!
  main=$(window_named Zivra)
  [ -n "$main" ] && xdotool windowfocus --sync "$main" 2>/dev/null && xdotool key --delay 150 alt+o Return
  about=$(window_named "Om Zivra")
  [ -n "$about" ] && xdotool windowfocus --sync "$about" 2>/dev/null && xdotool key alt+s
  box=$(box_above "$main")
  if [ -z "$main" ] || [ -z "$about" ] || [ -z "$box" ]; then
    echo "FAIL $what: the box did not open"; kill -KILL "$pid"; failures=$((failures + 1))
  else
    kill "-$signal" "$pid"
    expect_clean_end "$what" "$pid" && check_saved "$what" "$config/VELMO Zivra.conf"
  fi

  # The settings cannot be saved (a file where the folder should be): closing on the signal
  # shows a box that says so, and a second signal ends it.
  mkdir -p "$scratch/blocker"; : >"$scratch/blocker/file"
  export XDG_CONFIG_HOME="$scratch/blocker/file/config"
  what="SIG$signal twice, the second in the box that the settings could not be saved"
  "$program" >"$scratch/out" 2>&1 &
  pid=$!
  main=$(window_named Zivra)
  kill "-$signal" "$pid"
  box=$(box_above "$main")
  if [ -z "$main" ] || [ -z "$box" ]; then
    echo "FAIL $what: no box"; kill -KILL "$pid"; failures=$((failures + 1))
  else
    kill "-$signal" "$pid"
    expect_clean_end "$what" "$pid"
  fi
done

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
