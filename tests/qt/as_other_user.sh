#!/usr/bin/env bash
# Runs a test program as the user nobody when run as root (a copy of it, in a folder that
# user can reach), so that checks root would pass regardless (permissions) mean something.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "not root: the checks ran as this user already"
  exit 0
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$1" "$scratch/test"
chmod 755 "$scratch" "$scratch/test"
. "$(dirname "$0")/sanitizer_files.sh"
share_sanitizer_files "$scratch"
cd "$scratch"
exec setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$scratch" TMPDIR=/tmp \
  "$scratch/test"
