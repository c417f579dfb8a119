#!/bin/sh
# The benchmark (the README's benchmark section): installs what is missing (valgrind and the
# Qt 5 and QScintilla development packages too), builds the control in a release
# configuration and the two peer widgets with their own scripts, measures the workloads
# W1-W4 on all three and prints the table, also left in build/bench-results/table.md.
#   PEERS_DIR   the peers' harness (default: shared/peers beside the project)
#   PEERS_OUT   where the peers build and keep results (default: build/peers); their
#               programs and results are reused once made, unless BENCH_PEERS=rerun
#   JOBS, TIMING_CPU, RUNS   parallel callgrind runs, the CPU of the timed runs, timed runs
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
sh scripts/install-deps.sh --bench

if [ -z "${PEERS_DIR:-}" ]; then
  for candidate in "$root/../shared/peers" "$root/../../shared/peers"; do
    if [ -f "$candidate/bench.sh" ]; then PEERS_DIR=$(cd "$candidate" && pwd); break; fi
  done
fi
if [ ! -f "${PEERS_DIR:-}/bench.sh" ]; then
  echo "run-bench: the peers' harness is not found; set PEERS_DIR" >&2
  exit 1
fi
export PEERS_OUT=${PEERS_OUT:-$root/build/peers}

cmake -S . -B build/bench -DCMAKE_TOOLCHAIN_FILE=cmake/i386.cmake -DCMAKE_BUILD_TYPE=Release \
  -DPOLYEDIT_TEST_BUILD=OFF > /dev/null
cmake --build build/bench -j "$(nproc)" --target polyedit_bench

table="$PEERS_OUT/results/table.md"
if [ "${BENCH_PEERS:-}" = "rerun" ] || [ ! -f "$table" ] ||
   [ ! -x "$PEERS_OUT/build/qscintilla_bench" ] || [ "$PEERS_OUT/build/qscintilla_bench" -nt "$table" ]; then
  sh "$PEERS_DIR/build.sh"
  echo "run-bench: measuring the peers (several minutes)"
  bash "$PEERS_DIR/bench.sh" > "$PEERS_OUT/bench.log"
else
  echo "run-bench: reusing the peers' results in $PEERS_OUT/results"
fi

echo "run-bench: measuring the control"
results="$root/build/bench-results"
sh bench/measure-polyedit.sh "$results/polyedit" "$root/build/bench/bin/polyedit_bench"
python3 bench/summarize.py "$results/polyedit" "$PEERS_OUT/results" | tee "$results/table.md"
