#!/usr/bin/env bash
# Runs a QtTest program as the user nobody when run as root (a copy of it, in a folder that
# user can reach), so that the checks that root would pass regardless (permissions) mean
# something. Those checks skip themselves under root with a reason that begins "root ": as
# nobody none may skip so, or the program did not run as another user after all.
# Not run as root, the program's own test has run these checks as this user already: the
# script then ends with 77, which ctest reports as skipped (SKIP_RETURN_CODE), not passed.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: not root, so the checks ran as this user in the program's own test"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$1" "$scratch/test"
chmod 755 "$scratch" "$scratch/test"
. "$(dirname "$0")/sanitizer_files.sh"
share_sanitizer_files "$scratch"
cd "$scratch"
status=0
setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$scratch" TMPDIR=/tmp \
  "$scratch/test" >"$scratch/output" 2>&1 || status=$?
cat "$scratch/output"
[ "$status" -eq 0 ] || { echo "FAIL: the checks failed as nobody (status $status)"; exit 1; }
if grep -E '^SKIP +: .*\) root ' "$scratch/output"; then
  echo "FAIL: checks that only another user runs were skipped as root: the user did not change"
  exit 1
fi
grep -qE '^Totals: [1-9][0-9]* passed' "$scratch/output" ||
  { echo "FAIL: no check passed as nobody"; exit 1; }
