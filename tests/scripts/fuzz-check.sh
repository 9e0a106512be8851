#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a build of their own (the fuzz preset) and fuzzes
# each for a short fixed time (their tests, label fuzz). Part of the test command.
#   ZIVRA_FUZZ_BUILD_DIR   the fuzz build (default: build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir="${ZIVRA_FUZZ_BUILD_DIR:-$PWD/build-fuzz}"
cmake --preset fuzz -B "$build_dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build_dir" --parallel
ctest --test-dir "$build_dir" --output-on-failure --parallel 4 -L fuzz
