#!/usr/bin/env bash
# The real program on broken settings stores: for each case it must open its window (with the
# defaults where values cannot be used), close on SIGTERM without crashing, and leave in the
# file's place either the whole new file or, where nothing may be replaced, exactly what stood
# there. A save that fails shows a box; a second SIGTERM ends it. Prints how long each start
# took to reach its window (a figure to read, not a check). Cases that need root (a device
# node, another user's file, a small tmpfs) or a user other than root (an unreadable file, a
# read-only folder or file) run as nobody or are told as skipped.
#   broken_stores.sh ZIVRA_PROGRAM ZIVRA_SETTINGS_TABLE
set -uo pipefail
# As root, the whole script runs in a mount namespace of its own, where it may mount a small
# tmpfs that no one else sees.
if [ "$(id -u)" -eq 0 ] && [ -z "${ZIVRA_OWN_MOUNTS:-}" ] && unshare -m true 2>/dev/null; then
  ZIVRA_OWN_MOUNTS=1 exec unshare -m --propagation private bash "$0" "$@"
fi
program=$(readlink -f "$1")
. "$(dirname "$0")/../../tools/lib/settings-table.sh"
settings_table=("$(readlink -f "$2")")
settings_with >/dev/null || { echo "FAIL: the settings table could not be read"; exit 1; }
scratch=$(mktemp -d)
chmod 755 "$scratch"
. "$(dirname "$0")/sanitizer_files.sh"
share_sanitizer_files "$scratch"
trap 'umount "$scratch/the disk full" 2>/dev/null; rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen
failures=0
root=false
[ "$(id -u)" -eq 0 ] && root=true

# What the program saves with the window at 1500, 900 twips (or at 0, 0 when no position could
# be read), the font size $3 and the strip $4 when given, and the defaults otherwise. Other
# sections of the file are kept as they read (before_licenser and after_licenser, set by a
# case).
before_licenser=
after_licenser=
new_file() {
  printf '%s' "$before_licenser"
  printf '[Licenser]\n'
  settings_with "KLeft=$1" "KTop=$2" ${3:+"TStrl=$3"} ${4:+"VPBer=$4"}
  printf '%s' "$after_licenser"
}
# A file that the program reads as the window at 1500, 900, laid out unlike what it writes.
old_file=$'[Licenser]\nKLeft = 1500\nKTop = 900\n'

# Waits until the program catches SIGTERM, which it sets up just before its window opens
# (bit 15 of the caught-signals mask); fails after 10 s. Sets started_ms.
wait_for_window() {
  local begin=$1
  for _ in $(seq 1000); do
    if [ "$(readlink "/proc/$2/exe" 2>/dev/null)" = "$program" ]; then
      caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$2/status" 2>/dev/null || echo 0)
      if (( (16#${caught:-0} >> 14) & 1 )); then
        started_ms=$(( ($(date +%s%N) - begin) / 1000000 ))
        return 0
      fi
    fi
    sleep 0.01
  done
  return 1
}

# Starts the program with its settings in $1 (run by the command prefix in the rest), asks it
# to end, and a second time when it still runs (a box that the save failed). Sets ok=false on
# a failure.
start_and_close() {
  local config=$1
  shift
  local begin
  begin=$(date +%s%N)
  env XDG_CONFIG_HOME="$config" HOME="$config" "$@" "$program" >"$scratch/out" 2>&1 &
  local pid=$!
  if ! wait_for_window "$begin" "$pid"; then
    echo "FAIL $what: no window after 10 s"; kill -KILL "$pid"; wait "$pid"; ok=false; return
  fi
  kill -TERM "$pid"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
  kill -0 "$pid" 2>/dev/null && kill -TERM "$pid"
  for _ in $(seq 500); do kill -0 "$pid" 2>/dev/null || break; sleep 0.02; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL $what: still running after two SIGTERMs"; kill -KILL "$pid"; ok=false
  fi
  wait "$pid"
  local status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL $what: exit status $status"; cat "$scratch/out"; ok=false
  fi
}

# The file's bytes compared with the text expected (both with an "x" after them, so that
# command substitution keeps the final line end).
expect_text() {
  local now
  now=$(cat "$1"; echo x)
  if [ "$now" != "$2" ]; then
    echo "FAIL $what: $1 is not what it should be:"; cat -A "$1" | head -20; ok=false
  fi
}

# What stands at a path: its type, inode, owner and, for a regular file, a checksum.
fingerprint() {
  stat -c '%F %i %u %s' "$1"
  [ -f "$1" ] && [ -r "$1" ] && sha256sum <"$1"
}

# Nothing beside the file but what the case put there.
expect_entries() {
  local left
  left=$(cd "$1" && ls -A | sort | tr '\n' ' ')
  if [ "$left" != "$2" ]; then
    echo "FAIL $what: left in the folder: $left (expected $2)"; ok=false
  fi
}

report() {
  if $ok; then
    echo "ok $what (window after ${started_ms} ms)"
  else
    failures=$((failures + 1))
  fi
}

# case_replaced NAME SETUP EXPECTED...: the file is the user's own; after the save it is the
# whole new file with the position and values given.
case_replaced() {
  what=$1
  local config="$scratch/$1"
  mkdir -p "$config"
  local file="$config/VELMO Zivra.conf"
  ok=true
  "$2" "$config" "$file"
  shift 2
  start_and_close "$config" "${prefix[@]}"
  [ -f "$file" ] && chmod u+r "$file"
  expect_text "${target:-$file}" "$(new_file "$1" "$2" "${3:-}" "${4:-}"; echo x)"
  target= before_licenser= after_licenser=
  report
}

prefix=()
# The same, the program run by the command prefix of as_user.
case_replaced_as_user() {
  prefix=("${as_user[@]}")
  case_replaced "$@"
  prefix=()
}

# case_kept NAME SETUP [PREFIX...]: nothing in the file's place may be replaced; the save fails
# and leaves exactly what stood there.
case_kept() {
  what=$1
  local config="$scratch/$1"
  mkdir -p "$config"
  local file="$config/VELMO Zivra.conf"
  ok=true
  "$2" "$config" "$file"
  local before after
  before=$(fingerprint "${target:-$file}"; ls -A "$config" | sort)
  shift 2
  start_and_close "$config" "$@"
  after=$(fingerprint "${target:-$file}"; ls -A "$config" | sort)
  if [ "$before" != "$after" ]; then
    echo "FAIL $what: changed: $before -> $after"; ok=false
  fi
  if ! grep -q "could not be saved" "$scratch/out"; then
    echo "FAIL $what: the save did not report that it failed"; ok=false
  fi
  target=
  report
}

skip() { echo "skipped $1: $2"; }

old() { printf '%s' "$old_file" >"$2"; }
fifo() { mkfifo "$2"; }
folder() { mkdir "$2"; printf '%s' "$old_file" >"$2/inside"; }
stale_lock_file() { old "$@"; : >"$2.lock"; }
stale_lock_folder() { old "$@"; mkdir "$2.lock"; echo 1234 >"$2.lock/held"; }
garbage() {
  printf '\xff\xfe\x00[Licenser\n\x80KLeft\xc3=1500\n=\n[[]]\nKTop=\xff900\n' >"$2"
  before_licenser=$(printf '[General]\n\x80KLeft\xc3=1500\n\nx') before_licenser=${before_licenser%x}
  after_licenser=$(printf '\n[[]]\nKTop=\xff900\nx') after_licenser=${after_licenser%x}
}
backslash() { printf '[Licenser]\nKLeft=1500\\\nKTop=900\nVPBer=True\n' >"$2"; }
variant() {
  printf '[Licenser]\nTStrl=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xeQByteArray\\xff\\xff\\xff\\xf0)\n%s\n%s\n' \
    'KBkg=@Variant(\0\0\0\x45\0\0\0\x89PNG\r\n\x1a\n)' 'KLeft=1500' >"$2"
  printf 'KTop=900\n' >>"$2"
}
huge() {
  old "$@"
  head -c 100000000 /dev/zero | tr '\0' 'x' >>"$2"
  printf '\nKLeft=0\n' >>"$2"
}
duplicated() { printf '[Licenser]\nKLeft=300\nKTop=600\nKLeft=1500\nKTop=900\n' >"$2"; }
no_section() {
  printf 'KLeft=1500\nKTop=900\n' >"$2"
  before_licenser=$'[General]\nKLeft=1500\nKTop=900\n\n'
}
to_own_file() {
  mkdir "$1/dotfiles"; target="$1/dotfiles/zivra.conf"; printf '%s' "$old_file" >"$target"
  ln -s "$target" "$2"
}
to_fifo() { target="$1/fifo"; mkfifo "$target"; ln -s "$target" "$2"; }
to_device() { target="$1/zero"; mknod "$target" c 1 5; ln -s "$target" "$2"; }
to_other_users_file() {
  target="$1/theirs"; printf '%s' "$old_file" >"$target"; chown 65534:65534 "$target"
  ln -s "$target" "$2"
}
other_users_file() { old "$@"; chown 65534:65534 "$2"; }
# Permissions hold for nobody, not for root: as root, these cases run the program as nobody.
as_user=()
$root && as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
give_away() { $root && chown -R 65534:65534 "$1"; }
unreadable() { old "$@"; chmod 200 "$2"; give_away "$1"; }
read_only_folder() { old "$@"; give_away "$1"; chmod 555 "$1"; }
read_only_file() { old "$@"; chmod 444 "$2"; give_away "$1"; }
# The disk full at exit: the folder is a small tmpfs that the old file and a filler fill.
disk_full() {
  mount -t tmpfs -o size=64k tmpfs "$1" || return 1
  old "$@"
  head -c 1000000 /dev/zero >"$1/filler" 2>/dev/null
}

case_replaced "no file" : 0 0
case_replaced "stale empty lock file" stale_lock_file 1500 900
case_replaced "stale lock folder with a file in it" stale_lock_folder 1500 900
expect_entries "$scratch/stale lock folder with a file in it" \
  "VELMO Zivra.conf VELMO Zivra.conf.lock "
case_replaced "garbage and bytes that are not UTF-8" garbage 0 0
case_replaced "a value ending in a backslash" backslash 1500 900 16 True
case_replaced "variant values" variant 1500 900
case_replaced "a 100 MB file" huge 1500 900
case_replaced "duplicated keys" duplicated 1500 900
case_replaced "no section" no_section 0 0
case_replaced "a symlink to the user's own file" to_own_file 1500 900
[ -L "$scratch/a symlink to the user's own file/VELMO Zivra.conf" ] ||
  { echo "FAIL: the symlink to the user's own file was replaced"; failures=$((failures + 1)); }
case_kept "a FIFO" fifo
case_kept "a folder" folder
case_kept "a symlink to a FIFO" to_fifo
case_kept "a read-only folder" read_only_folder "${as_user[@]}"
case_kept "a read-only file" read_only_file "${as_user[@]}"
case_replaced_as_user "an unreadable file" unreadable 0 0
if $root; then
  case_kept "a symlink to a device" to_device
  case_kept "a symlink to another user's file" to_other_users_file
  case_kept "another user's file" other_users_file
else
  skip "a symlink to a device, another user's file" "not root"
fi
if [ -n "${ZIVRA_OWN_MOUNTS:-}" ]; then
  case_kept "the disk full" disk_full
else
  skip "the disk full" "no mount namespace of its own (not root)"
fi

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
