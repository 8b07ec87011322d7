#!/usr/bin/env bash
# Usage: run-tests.sh PRESET
# Runs the test programs of build/PRESET, each split over all cores. A process for each core rather
# than for each test saves minutes under the sanitizers. Only a part that fails shows its output.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../build/$1"

# Now and then the leak sanitizer's own tracer crashes in the leak check at exit, after every test
# has passed, and reports nothing about the program. This tells such a log from a real failure.
tracer_crashed() {
  grep -q "LeakSanitizer has encountered a fatal error" "$1" && ! grep -q "ERROR: " "$1" &&
    grep -q "^\[  PASSED  \]" "$1" && ! grep -q "^\[  FAILED  \]" "$1"
}

# The tests of a part, dealt out as the test program deals them: the Nth test that the filter
# passes goes to part N modulo the number of parts.
tests_of_part() {
  env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX "./$1" --gtest_list_tests |
    awk -v part="$2" -v parts="$GTEST_TOTAL_SHARDS" '
      /^Running main/ { next }
      /^[^ ]/ { suite = $1; next }
      { if (count++ % parts == part) print suite $1 }'
}

# Runs each test of a part in a process of its own, so that only a test whose own leak check
# crashes the tracer goes without one; the address and undefined-behaviour checks stay on.
run_each_test() {
  local test log
  mkdir -p test-logs/each
  for test in $(tests_of_part "$1" "$2"); do
    log="test-logs/each/$1.${test//\//-}.log"
    env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX GTEST_FILTER="$test" \
      timeout 600 "./$1" --gtest_brief=1 >"$log" 2>&1 && continue
    tracer_crashed "$log" || { cat "$log" && return 1; }
    echo "$1: the tracer crashed again after $test; it runs once more without the leak check"
    env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX GTEST_FILTER="$test" \
      ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
      timeout 600 "./$1" --gtest_brief=1 >"$log" 2>&1 || { cat "$log" && return 1; }
  done
}

run_part() {
  local log="test-logs/$1.$2.log"
  GTEST_SHARD_INDEX=$2 timeout 600 "./$1" --gtest_brief=1 >"$log" 2>&1 && return
  local status=$?
  if tracer_crashed "$log"; then
    echo "$1, part $2: every test passed, then the leak sanitizer's own tracer crashed" \
      "($(grep -m 1 "Tracer caught" "$log")); running the part's tests one at a time"
    run_each_test "$1" "$2" && return
    status=$?
  fi
  echo "FAILED with status $status: $1, part $2"
  cat "$log"
  return 1
}
export -f tracer_crashed tests_of_part run_each_test run_part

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
