#!/usr/bin/env bash
# Asked to end by a signal, the program closes its window as by the close box and saves its
# settings. Runs the real program offscreen with settings in a temporary folder.
set -euo pipefail
program=$1
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
for signal in TERM INT HUP; do
  rm -f "$config/VELMO Zivra.conf"
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$config" "$program" &
  pid=$!
  # Wait until the program catches the signal about to be sent (bit N-1 of the caught-signals
  # mask for signal N), which it sets up just before its window opens; the three are set one
  # after the other, so each is waited for on its own.
  # Until the shell's child has become the program, the mask is the shell's.
  number=$(kill -l "$signal")
  for _ in $(seq 100); do
    if [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" == "$(readlink -f "$program")" ]; then
      caught=$(awk '/^SigCgt:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
      (( (16#${caught:-0} >> (number - 1)) & 1 )) && break
    fi
    sleep 0.1
  done
  kill "-$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "SIG$signal: exit status $status"
    exit 1
  fi
  if ! grep -qx "TStrl=16" "$config/VELMO Zivra.conf"; then
    echo "SIG$signal: the settings were not saved"
    exit 1
  fi
done
