#!/bin/sh
# The message fuzzer's long run: builds the fuzz configuration (clang, libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer, the moving allocator) in build/fuzz and
# runs it for the seconds given (default 1800) on as many jobs as given (default 1),
# starting from the seed corpus and the regression cases in tests/fuzz. The corpus it grows
# stays in build/fuzz/corpus; an input that faults is written to build/fuzz/crashes and
# belongs, once fixed, in tests/fuzz/regressions. Prints the figures of every job at the end.
#   sh scripts/run-fuzz.sh [seconds] [jobs]
set -eu
seconds=${1:-1800}
jobs=${2:-1}
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_TOOLCHAIN_FILE=cmake/i386.cmake \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_C_FLAGS_DEBUG="-g -O1" \
  -DPOLYEDIT_TEST_BUILD=ON -DPOLYEDIT_FUZZ=ON
cmake --build build/fuzz -j "$(nproc)" --target message_fuzzer
mkdir -p build/fuzz/corpus build/fuzz/crashes build/fuzz/logs
rm -f build/fuzz/logs/*
# fontconfig keeps a few bytes it never frees; nothing of ours is allowed to.
export LSAN_OPTIONS="suppressions=$(pwd)/tests/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
job=1
while [ "$job" -le "$jobs" ]; do
  build/fuzz/bin/message_fuzzer -max_total_time="$seconds" -max_len=600 -timeout=60 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix=build/fuzz/crashes/ \
    build/fuzz/corpus tests/fuzz/corpus tests/fuzz/regressions \
    > "build/fuzz/logs/job$job.log" 2>&1 &
  job=$((job + 1))
done
status=0
wait || status=$?
for log in build/fuzz/logs/job*.log; do
  echo "$log:"
  grep -E '^(fuzz-figures|polyedit fuzz fault|==[0-9]+==ERROR|SUMMARY|stat::number_of_executed_units)' "$log" | tail -n 6
done
ls build/fuzz/crashes
exit "$status"
