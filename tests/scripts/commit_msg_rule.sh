#!/usr/bin/env bash
# The commit-msg hook (tools/git-hooks/commit-msg) takes a message in git's usual form and
# refuses each way out of it.
#   commit_msg_rule.sh HOOK
set -uo pipefail
hook=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
body='The reason for the change, wrapped at seventy-two characters at most.'
long=$(printf 'x%.0s' $(seq 73))
check() {  # expected-status name message
  printf '%s' "$3" >"$work/message"
  bash "$hook" "$work/message" 2>"$work/said"
  local status=$?
  if { [ "$1" = pass ] && [ "$status" -ne 0 ]; } || { [ "$1" = fail ] && [ "$status" -eq 0 ]; }; then
    echo "FAIL: $2: the hook ended with $status ($(cat "$work/said"))"
    failed=1
  fi
}
check pass "subject alone" $'Fix the strip after an error\n'
check pass "subject and body" $'Fix the strip after an error\n\n'"$body"$'\n'
check pass "git's comment lines" $'Fix it\n\n'"$body"$'\n# Please enter the commit message\n#'" $long"$'\n'
check pass "indented output in the body" $'Fix it\n\n'"$body"$'\n    '"$long"$'\n'
check pass "72 characters" "$(printf 'y%.0s' $(seq 72))"$'\n'
check fail "73 characters" "$long"$'\n'
check fail "no blank line" $'Fix it\n'"$body"$'\n'
check fail "an empty subject" $'\n\n'"$body"$'\n'
check fail "an empty message" ''
check fail "a wide body line" $'Fix it\n\n'"$long"$'\n'
[ "$failed" -eq 0 ] && echo "commit-msg hook: takes the usual form, refuses the rest"
