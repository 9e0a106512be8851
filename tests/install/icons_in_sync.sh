#!/usr/bin/env bash
# The committed icons are what tools/make_icon.py draws today, byte for byte: an edit
# to the design reaches the window icon and every launcher size together.
set -euo pipefail
resources=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$(dirname "$0")/../../tools/make_icon.py" "$out"
status=0
for file in $(cd "$out" && find . -type f | sort); do
  cmp -s "$out/$file" "$resources/$file" || { echo "${file#./} is not what make_icon.py draws"; status=1; }
done
exit $status
