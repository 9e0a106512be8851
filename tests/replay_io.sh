#!/usr/bin/env bash
# The replay program fails, with a message, when its input is a directory or its output
# cannot be written (/dev/full), instead of exiting 0 with nothing done.
set -u
replay="$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

expect() {  # name, wanted status, wanted message, actual status, message file
  if [ "$4" -ne "$2" ] || ! grep -qF "$3" "$5"; then
    echo "FAIL $1: status $4, message: $(head -c 200 "$5")"
    failed=1
  fi
}

"$replay" < "$scratch" > /dev/null 2> "$scratch/err"; status=$?
expect "directory as input" 1 "error: the input could not be read" "$status" "$scratch/err"

echo "1 + 2 =" | "$replay" > /dev/full 2> "$scratch/err"; status=$?
expect "output to a full device" 1 "error: the output could not be written" "$status" "$scratch/err"

echo 3F800000 | "$replay" --number-text > /dev/full 2> "$scratch/err"; status=$?
expect "number text to a full device" 1 "error: the output could not be written" "$status" \
  "$scratch/err"
exit $failed
