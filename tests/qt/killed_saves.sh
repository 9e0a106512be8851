#!/usr/bin/env bash
# The real program against broken settings files: killed with SIGKILL at random moments while
# it saves (the file is always the whole old or the whole new one, and nothing is left
# beside it), killed for certain inside a save, once half-way through writing and once just
# before the rename (the whole old file stays, with the cut-off new file beside it), and
# started with a FIFO in place of its file (it opens its window all the same).
# ZIVRA_KILL_RUNS sets the number of killed saves at random moments (default 60).
#   killed_saves.sh PROGRAM HOLD_LIBRARY SETTINGS_TABLE    (the library: save_hold.cpp)
set -uo pipefail
program=$1 hold_library=$2
. "$(dirname "$0")/../../tools/lib/settings-table.sh"
settings_table=("$3")
runs=${ZIVRA_KILL_RUNS:-60}
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
file="$config/VELMO Zivra.conf"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config"

# Waits until the program catches SIGTERM, SIGINT and SIGHUP (bits 15, 2 and 1 of the
# caught-signals mask), which it sets up just before its window opens; fails after 10 s.
# Until the program has replaced the forked shell, the mask is the shell's, which catches
# SIGTERM too and would run this script's EXIT trap: so the process must be the program.
real_program=$(readlink -f "$program")
wait_for_window() {
  for _ in $(seq 200); do
    if [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$real_program" ]; then
      caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0)
      (( (16#${caught:-0} & 0x4003) == 0x4003 )) && return 0
    fi
    sleep 0.05
  done
  return 1
}

# The old file: the same values as the program saves them, laid out differently, so that the
# old and the new file differ in every line.
old_lines=$(settings_with KLeft=300 KTop=200 TStrl=24 VPBer=True) ||
  { echo "FAIL: the settings table could not be read"; exit 1; }
old="[Licenser]"$'\n'"$(printf '%s\n' "$old_lines" | sed 's/=/ = /')"$'\n'
printf '%s' "$old" > "$file"
"$program" & pid=$!
wait_for_window "$pid" || { echo "FAIL: no window"; kill -9 "$pid"; exit 1; }
kill -TERM "$pid"; wait "$pid"
new=$(cat "$file"; echo x); new=${new%x}
if [ "$new" = "$old" ] || ! grep -qx "TStrl=24" "$file"; then
  echo "FAIL: the first save did not write the new file:"; cat "$file"; exit 1
fi

whole_old=0 whole_new=0
declare -A leftovers=()  # each new file left unrenamed, counted once
for run in $(seq "$runs"); do
  printf '%s' "$old" > "$file"
  "$program" & pid=$!
  wait_for_window "$pid" || { echo "FAIL run $run: no window"; kill -9 "$pid"; exit 1; }
  kill -TERM "$pid"
  # 0 to 9 ms after the request to close: before, during or after the save.
  sleep "0.00$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  now=$(cat "$file"; echo x); now=${now%x}
  if [ "$now" = "$old" ]; then
    whole_old=$((whole_old + 1))
  elif [ "$now" = "$new" ]; then
    whole_new=$((whole_new + 1))
  else
    echo "FAIL run $run: the file is neither the old nor the new one:"; cat -A "$file"
    ls -la --time-style=full-iso "$config"; exit 1
  fi
  # Only a new file not yet renamed may be left beside it, for the next save to remove.
  for f in "$config"/* "$config"/.[!.]*; do
    [ -e "$f" ] || continue
    case "${f##*/}" in
      "VELMO Zivra.conf") ;;
      ".VELMO Zivra.conf.saving-"??????) touch -d '2 minutes ago' "$f"; leftovers[${f##*/}]=1 ;;
      *) echo "FAIL run $run: left beside the file: $f"; exit 1 ;;
    esac
  done
done
echo "killed saves: $runs runs, the whole old file $whole_old times, the whole new file" \
  "$whole_new times; ${#leftovers[@]} new files left unrenamed"

# A random delay may never land inside a save, which takes a fraction of a millisecond: these
# runs hold the save (save_hold.cpp) and kill the program while it waits. A save that did not
# get there, or wrote anything but its own new file, fails here.
# What the runs before left stays, for the whole save at the end to remove.
saving_files() { find "$config" -maxdepth 1 -name '.VELMO Zivra.conf.saving-??????' -type f | sort; }
for at in write rename; do
  printf '%s' "$old" > "$file"
  left_before=$(saving_files)
  mark="$config/../held-$$-$at"
  rm -f "$mark"
  LD_PRELOAD="$hold_library" ZIVRA_HOLD_FOLDER="$config" ZIVRA_HOLD_AT="$at" \
    ZIVRA_HOLD_MARK="$mark" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$program" & pid=$!
  wait_for_window "$pid" || { echo "FAIL held at $at: no window"; kill -9 "$pid"; exit 1; }
  kill -TERM "$pid"
  for _ in $(seq 200); do [ -e "$mark" ] && break; sleep 0.05; done
  if [ ! -e "$mark" ]; then
    echo "FAIL held at $at: the save never reached its $at of a file in the settings folder"
    kill -9 "$pid"; wait "$pid" 2>/dev/null; exit 1
  fi
  rm -f "$mark"
  kill -KILL "$pid"; wait "$pid" 2>/dev/null
  now=$(cat "$file"; echo x); now=${now%x}
  [ "$now" = "$old" ] ||
    { echo "FAIL killed at its $at: the file is not the whole old one:"; cat -A "$file"; exit 1; }
  cut_off=$(comm -13 <(echo "$left_before") <(saving_files) | sed '/^$/d')
  [ "$(wc -l <<<"$cut_off")" -eq 1 ] && [ -n "$cut_off" ] ||
    { echo "FAIL killed at its $at: not one new file beside the old:"; ls -A "$config"; exit 1; }
  part=$(cat "$cut_off"; echo x); part=${part%x}
  if [ "$at" = write ]; then
    # Half written: the beginning of the new file, and no more.
    [ -n "$part" ] && [ "${#part}" -lt "${#new}" ] && [ "${new:0:${#part}}" = "$part" ] ||
      { echo "FAIL killed in its write: the new file is not cut off:"; cat -A "$cut_off"; exit 1; }
  else
    [ "$part" = "$new" ] ||
      { echo "FAIL killed before its rename: the new file is not whole:"; cat -A "$cut_off"; exit 1; }
  fi
  touch -d '2 minutes ago' "$cut_off"
done
echo "killed inside a save: in its write and before its rename, the whole old file kept"
# A save that is not cut off removes what killed saves left.
"$program" & pid=$!
wait_for_window "$pid" || { echo "FAIL: no window"; kill -9 "$pid"; exit 1; }
kill -TERM "$pid"; wait "$pid"
left=$(ls -A "$config")
[ "$left" = "VELMO Zivra.conf" ] || { echo "FAIL: still left after a whole save: $left"; exit 1; }

# A FIFO in the file's place: the program must not wait for a writer before its window.
rm -f "$file"; mkfifo "$file"
"$program" & pid=$!
if ! wait_for_window "$pid"; then
  echo "FAIL: with a FIFO as its settings file the program opened no window"; kill -9 "$pid"; exit 1
fi
kill -KILL "$pid"; wait "$pid" 2>/dev/null
[ -p "$file" ] || { echo "FAIL: the FIFO was replaced"; exit 1; }
echo "FIFO in place of the file: the window opened"
