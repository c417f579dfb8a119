#!/bin/sh
# Measures the control's workloads as the peers' bench.sh measures theirs, into $1 (a
# results folder): each workload once under callgrind (in parallel, JOBS at a time; the
# section is the second dump), then RUNS timed native runs of each, one at a time, pinned
# to TIMING_CPU and interleaved, under /usr/bin/time -v (peak memory); then the last frame
# of the painting workloads as PNG. $2 is the polyedit_bench program.
set -eu
out=$1
program=$2
WORKLOADS=${WORKLOADS:-"W0e W0 W1 W1f W1s W2 W3 W4"}
JOBS=${JOBS:-$(( $(nproc) > 2 ? $(nproc) - 1 : 1 ))}
TIMING_CPU=${TIMING_CPU:-$(( $(nproc) - 1 ))}
RUNS=${RUNS:-5}
rm -rf "$out" && mkdir -p "$out/cg" "$out/time" "$out/png"

for w in $WORKLOADS; do echo "$w"; done |
xargs -P "$JOBS" -I '{}' sh -c 'o="$0/cg/polyedit.{}.1"
  valgrind --tool=callgrind --callgrind-out-file="$o.out" --log-file="$o.log" \
    "$1" {} > "$o.stdout" 2>&1 || echo "FAILED callgrind polyedit {}: $(tail -1 "$o.stdout")"' \
  "$out" "$program"

i=1
while [ "$i" -le "$RUNS" ]; do
  for w in $WORKLOADS; do
    o="$out/time/polyedit.$w.$i"
    taskset -c "$TIMING_CPU" /usr/bin/time -v -o "$o.time" "$program" "$w" > "$o.stdout" \
      2> "$o.stderr" || echo "FAILED polyedit $w run $i: $(tail -1 "$o.stderr")"
  done
  i=$((i + 1))
done

for w in W1 W1f W2 W3; do
  BENCH_PNG="$out/png/polyedit.$w.png" "$program" "$w" > /dev/null 2>&1 || true
done
