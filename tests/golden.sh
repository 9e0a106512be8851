#!/usr/bin/env bash
# Runs one golden session through the replay tool and compares each answer with the line that
# stands under its input in the session file:
#   bash tests/golden.sh SESSION.golden COMMAND...     (COMMAND starts the replay tool)
# A session file holds, line by line:
#   #!OPTIONS    on the first line only: the tool's options, e.g. #!--separator=.
#   # ...        a comment; blank lines are skipped too
#   < KEYS       one input line, exactly as it follows "< " (blanks kept); "<" alone is an
#                empty input line
#   > OUTPUT     the tool's output line for the input just above it
set -uo pipefail
file=$1
shift

options=()
inputs=()
expected=()
where=()
pending=""
number=0
bad() {
  echo "$file:$number: $1"
  exit 1
}
while IFS= read -r line || [ -n "$line" ]; do
  number=$((number + 1))
  line=${line%$'\r'}
  case "$line" in
    '#!'*)
      [ "$number" -eq 1 ] || bad "options only on the first line"
      read -ra options <<<"${line#\#!}"
      ;;
    '' | '#'*) ;;
    '<' | '< '*)
      [ -z "$pending" ] || bad "input line $pending has no output line under it"
      inputs+=("${line#<}")
      inputs[-1]=${inputs[-1]# }
      where+=("$number")
      pending=$number
      ;;
    '>' | '> '*)
      [ -n "$pending" ] || bad "an output line with no input line above it"
      expected+=("$(l=${line#>}; echo "${l# }")")
      pending=""
      ;;
    *) bad "neither '< ', '> ' nor a comment: $line" ;;
  esac
done <"$file"
[ -z "$pending" ] || bad "input line $pending has no output line under it"
[ ${#inputs[@]} -gt 0 ] || bad "no input lines"

scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT
printf '%s\n' "${inputs[@]}" | "$@" "${options[@]}" >"$scratch"
status=${PIPESTATUS[1]}
if [ "$status" -ne 0 ]; then
  echo "$file: the replay tool exited with $status"
  exit 1
fi
mapfile -t actual <"$scratch"

failed=0
for i in "${!inputs[@]}"; do
  got=${actual[$i]-"(no output line)"}
  got=${got%$'\r'}
  if [ "$got" != "${expected[$i]}" ]; then
    printf '%s:%s: < %s\n  expected: %s\n  actual:   %s\n' "$file" "${where[$i]}" \
      "${inputs[$i]}" "${expected[$i]}" "$got"
    failed=1
  fi
done
if [ ${#actual[@]} -gt ${#inputs[@]} ]; then
  echo "$file: ${#actual[@]} output lines for ${#inputs[@]} input lines"
  failed=1
fi
exit "$failed"
