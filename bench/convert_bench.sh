#!/usr/bin/env bash
# kalto-convert's speed and memory on files of typical amounts (up to 9
# integer digits and 2 decimals, as typed): amounts a second, best of RUNS,
# and the peak resident memory for a file four times as long, which must be
# the same (memory does not grow with the number of lines).
#   bench/convert_bench.sh [KALTO_CONVERT] [LINES] [RUNS]   (defaults: build-test/src/convert/kalto-convert 2000000 5)
set -euo pipefail
program=${1:-build-test/src/convert/kalto-convert}
lines=${2:-2000000}
runs=${3:-5}
[[ -x $program ]] || { echo "missing $program: build first (make check)"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

amounts() { awk -v n="$1" 'BEGIN { srand(1); for (i = 0; i < n; i++) printf "%d,%02d\n", int(rand() * 10 ^ int(1 + rand() * 9)), int(rand() * 100) }'; }
amounts "$lines" >"$scratch/short"
for _ in 1 2 3 4; do cat "$scratch/short"; done >"$scratch/long"

# Peak resident memory (VmHWM, kB) of one run on `file`.
peak() {
  "$program" --decimal-separator=, FRF EUR <"$1" >/dev/null &
  local pid=$! high=0 now
  while kill -0 "$pid" 2>/dev/null; do
    now=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    ((${now:-0} > high)) && high=$now
    sleep 0.01
  done
  wait "$pid"
  echo "$high"
}

best=0
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" --decimal-separator=, FRF EUR <"$scratch/short" >"$scratch/out"
  elapsed=$(($(date +%s%N) - start))
  rate=$((lines * 1000000000 / elapsed))
  ((rate > best)) && best=$rate
  echo "run $run: $lines amounts in $((elapsed / 1000000)) ms, $rate a second"
done
[[ $(wc -l <"$scratch/out") == "$lines" ]] || { echo "wrong number of output lines"; exit 1; }
echo "best: $best amounts a second"
echo "peak memory: $(peak "$scratch/short") kB for $lines lines, $(peak "$scratch/long") kB for $((4 * lines))"
