#!/usr/bin/env bash
# Fuzzes one libFuzzer target for a fixed time: from its seed corpus in the repository, with
# what it finds to be new kept in a working folder of its own, and an input that fails saved
# there as findings/crash-*, leak-*, timeout-* or oom-*. An input that takes over 10 s or
# 2 GB counts as a failure. Prints the executions at the end.
#   bash tests/fuzz/run.sh FUZZER SEEDS WORKDIR [SECONDS]
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=${4:-20}
mkdir -p "$work/corpus" "$work/findings"
status=0
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/findings/" "$work/corpus" "$seeds" 2>"$work/log" || status=$?
# The log's progress lines would fill the test's output; its end tells what happened.
tail -n 40 "$work/log"
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
echo "$(basename "$fuzzer"): ${runs:-?} executions in ${seconds} s, status $status"
exit "$status"
