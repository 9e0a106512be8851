# Waiting for the calling script's own child processes to end. Sourced:
#   . tools/lib/processes.sh
#
# ended_within PID SECONDS
#   Waits at most SECONDS for the child process PID to end (to be gone or a zombie, whose
#   status `wait` then gives at once); fails if it still runs. Reads /proc, which needs no ps
#   (procps is not on every Debian 12).
ended_within() {
  local deadline=$((SECONDS + $2)) stat
  while [ "$SECONDS" -lt "$deadline" ]; do
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [ "${stat%% *}" != Z ] || return 0
    sleep 0.1
  done
  return 1
}
