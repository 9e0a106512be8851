#!/usr/bin/env bash
# What a program started from the About box inherits of the calculator: its standard input,
# output and error, and no other descriptor. The signal socket pair once went along, and a
# byte the started program wrote to it closed the calculator. The System Information program
# here is a script found on PATH that lists its descriptors. The calculator is started with
# nothing open beyond 0, 1 and 2, so that whatever else the list shows is the calculator's.
#   inherited_descriptors.sh ZIVRA_PROGRAM
set -uo pipefail
. "$(dirname "$0")/../../tools/lib/x-check.sh"
program=$1
begin_x_check
export XDG_CONFIG_HOME=$scratch/config
mkdir -p "$scratch/bin" "$XDG_CONFIG_HOME"
list=$scratch/inherited
# ls opens the listed folder itself; that one entry is its own.
printf '#!/bin/sh\nexec ls -l /proc/self/fd >"%s.part" 2>&1 && mv "%s.part" "%s"\n' \
  "$list" "$list" "$list" >"$scratch/bin/hardinfo"
sed -i 's/^exec //' "$scratch/bin/hardinfo"
chmod +x "$scratch/bin/hardinfo"

# Every descriptor of this shell above 2 closed for the program.
(
  for entry in /proc/self/fd/*; do
    fd=${entry##*/}
    [ "$fd" -gt 2 ] && [ "$fd" != 255 ] && eval "exec $fd>&-" 2>/dev/null
  done
  PATH="$scratch/bin:$PATH" exec "$program" >"$scratch/out" 2>&1
) &
pid=$!
main=$(timeout 10 xdotool search --sync --onlyvisible --name '^Zivra$' 2>/dev/null | head -1)
[ -n "$main" ] || { echo "FAIL: the window did not open"; exit 1; }
xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key --delay 150 alt+o Return
about=$(timeout 10 xdotool search --sync --onlyvisible --name '^Om Zivra$' 2>/dev/null | head -1)
[ -n "$about" ] || { echo "FAIL: the About box did not open"; exit 1; }
xdotool windowfocus --sync "$about" 2>/dev/null
xdotool key alt+s
for _ in $(seq 200); do [ -e "$list" ] && break; sleep 0.05; done
[ -e "$list" ] || { echo "FAIL: System Information was not started"; cat "$scratch/out"; exit 1; }

# "lr-x------ 1 user group 64 date 3 -> /proc/1234/fd": number and target of each entry.
extra=$(awk '$(NF-1) == "->" && $(NF-2) !~ /^[012]$/ && $NF !~ "^/proc/[0-9]+/fd$" {
  print "  " $(NF-2) " -> " $NF }' "$list")
if [ -n "$extra" ]; then
  echo "FAIL: System Information inherited descriptors beyond 0, 1 and 2:"
  echo "$extra"
  echo "the calculator's own, for comparison:"
  ls -l "/proc/$(pgrep -P "$pid" -x zivra || echo "$pid")/fd" | awk '$(NF-1) == "->" { print "  " $(NF-2) " -> " $NF }'
  exit 1
fi
echo "ok: System Information inherited 0, 1 and 2 only"
awk '$(NF-1) == "->" { print "  " $(NF-2) " -> " $NF }' "$list"
kill -TERM "$pid"
wait "$pid" 2>/dev/null
pid=
