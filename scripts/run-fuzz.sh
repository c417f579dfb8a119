#!/bin/sh
# The message fuzzer's long run: builds the fuzz configuration (clang, libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer, the moving allocator) in build/fuzz and
# runs it for the seconds given (default 1800) in as many parallel processes as given
# (default 1), in libFuzzer's fork mode, which goes on after a fault, starting from the seed
# corpus and the regression cases in tests/fuzz. The corpus it grows stays in
# build/fuzz/corpus; every input that faults is written to build/fuzz/crashes and belongs,
# once fixed, in tests/fuzz/regressions. At the end it prints the figures of all processes
# added up and the first line of each fault, read by running each faulting input again.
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
mkdir -p build/fuzz/corpus build/fuzz/crashes
rm -f build/fuzz/figures build/fuzz/run.log
# fontconfig keeps a few bytes it never frees; nothing of ours is allowed to.
export LSAN_OPTIONS="suppressions=$(pwd)/tests/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export POLYEDIT_FUZZ_FIGURES="$(pwd)/build/fuzz/figures"
status=0
build/fuzz/bin/message_fuzzer -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 \
  -ignore_ooms=1 -max_total_time="$seconds" -max_len=600 -timeout=60 -rss_limit_mb=4096 \
  -artifact_prefix=build/fuzz/crashes/ build/fuzz/corpus tests/fuzz/corpus \
  tests/fuzz/regressions > build/fuzz/run.log 2>&1 || status=$?
awk '{ i += $1; m += $2; c += $3; s += $4; e += $5 }
     END { printf "inputs %d, messages %d, checks %d, settled screens %d, equal to a fresh paint %d\n", i, m, c, s, e }' \
  build/fuzz/figures
echo "faulting inputs: $(ls build/fuzz/crashes | wc -l)"
for crash in build/fuzz/crashes/*; do
  [ -f "$crash" ] || continue
  reason=$(build/fuzz/bin/message_fuzzer "$crash" 2>&1 |
           grep -m1 -E 'polyedit fuzz fault|ERROR: (Address|Leak)Sanitizer|runtime error' || true)
  echo "$crash: $reason"
done
exit "$status"
