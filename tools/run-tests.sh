#!/usr/bin/env bash
# Usage: run-tests.sh PRESET
# Runs the test programs of build/PRESET, each split over all cores. A process for each core rather
# than for each test saves minutes under the sanitizers. Only a part that fails shows its output.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../build/$1"

run_part() {
  local log="test-logs/$1.$2.log"
  GTEST_SHARD_INDEX=$2 timeout 600 "./$1" --gtest_brief=1 >"$log" 2>&1 && return
  local status=$?
  # Now and then the leak sanitizer's own tracer crashes in the leak check at exit, after every
  # test has passed, and reports nothing about the program. Such a part is run once more.
  if grep -q "LeakSanitizer has encountered a fatal error" "$log" && ! grep -q "ERROR: " "$log" &&
    grep -q "^\[  PASSED  \]" "$log" && ! grep -q "^\[  FAILED  \]" "$log"; then
    echo "The leak sanitizer itself failed after $1, part $2, had passed; running that part again"
    GTEST_SHARD_INDEX=$2 timeout 600 "./$1" --gtest_brief=1 >"$log" 2>&1 && return
    status=$?
  fi
  echo "FAILED with status $status: $1, part $2"
  cat "$log"
  return 1
}
export -f run_part

programs="game_tests engine_tests"
# The suites that play the campaign for hours would take too long under the sanitizers.
if [[ $1 == sanitize ]]; then
  export GTEST_FILTER='-Long*'
  LSAN_OPTIONS="suppressions=$(readlink -f ../../tools/sanitizers.supp)"
  export LSAN_OPTIONS
fi
# Threads are the engine's business: its sound is mixed on a thread of its own.
if [[ $1 == threads ]]; then
  programs=engine_tests
  TSAN_OPTIONS="suppressions=$(readlink -f ../../tools/threads.supp) halt_on_error=1"
  export TSAN_OPTIONS
fi

GTEST_TOTAL_SHARDS=$(nproc)
export GTEST_TOTAL_SHARDS
rm -rf test-logs
mkdir test-logs

for program in $programs; do
  seq -f "$program %g" 0 $((GTEST_TOTAL_SHARDS - 1))
done | xargs -L 1 -P "$GTEST_TOTAL_SHARDS" bash -c 'run_part "$@"' -

awk '/^\[  PASSED  \]/ { passed += $4 } END { print passed " passed, 0 failed" }' test-logs/*.log
