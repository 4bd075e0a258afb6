#!/usr/bin/env bash
# kalto-convert's speed against a floor, and its memory. For LINES typical
# amounts (up to 9 integer digits and 2 decimals, as typed), the CPU time
# (user + system) of each way of converting and of a bare fgets/strtod/printf
# loop (bench/convert_floor.c) on the same file in the same run, RUNS times
# in turn; prints each median and its ratio to the floor's median. Then the
# peak resident memory for the file, for one four times as long (the same:
# memory does not grow with the number of lines) and for one line of 100 MB.
#   bench/convert_bench.sh [KALTO_CONVERT] [LINES] [RUNS]   (defaults: build-test/src/convert/kalto-convert 2000000 5)
set -euo pipefail
program=${1:-build-test/src/convert/kalto-convert}
lines=${2:-2000000}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
[[ -x $program ]] || { echo "missing $program: build first (make check)"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cc -O2 -o "$scratch/floor" "$here/convert_floor.c"

awk -v n="$lines" 'BEGIN { srand(1); for (i = 0; i < n; i++) printf "%d.%02d\n", int(rand() * 10 ^ int(1 + rand() * 9)), int(rand() * 100) }' >"$scratch/amounts"
awk '{ printf "%d\t%s\tnote %d\n", NR, $0, NR % 97 }' "$scratch/amounts" >"$scratch/table"
# Two amounts a row, both converted in one pass.
awk '{ printf "%d\t%s\t%s\n", NR, $0, $0 }' "$scratch/amounts" >"$scratch/two-fields"
for _ in 1 2 3 4; do cat "$scratch/amounts"; done >"$scratch/long"
# The same amounts as a ledger writes them: "1.234.567,89".
awk '{ split($0, p, "."); n = p[1]; s = ""
       while (length(n) > 3) { s = "." substr(n, length(n) - 2) s; n = substr(n, 1, length(n) - 3) }
       printf "%s%s,%s\n", n, s, p[2] }' "$scratch/amounts" >"$scratch/grouped"

declare -A way=(
  [floor]="$scratch/floor"
  [window]="$program -d . FRF EUR"
  [legal]="$program -d . --legal EUR DEM"
  [cross]="$program -d . DEM FRF"
  [field]="$program -d . --field=2 FRF EUR"
  [grouped]="$program -d , --thousands=. FRF EUR"
  [fields]="$program -d . --field=2,3 FRF EUR"
)
order=(floor window legal cross field grouped fields)
declare -A times=()
# CPU seconds of one run of a way, its output and what it says to files.
cpu() {
  local input=$scratch/amounts
  [[ $1 == field ]] && input=$scratch/table
  [[ $1 == grouped ]] && input=$scratch/grouped
  [[ $1 == fields ]] && input=$scratch/two-fields
  local TIMEFORMAT='%3U %3S' said
  said=$({ time ${way[$1]} <"$input" >"$scratch/out" 2>"$scratch/said"; } 2>&1)
  awk '{ printf "%.3f", $1 + $2 }' <<<"$said"
}
for run in $(seq "$runs"); do
  for name in "${order[@]}"; do times[$name]+="$(cpu "$name") "; done
done
median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
floor=$(median "${times[floor]}")
for name in "${order[@]}"; do
  m=$(median "${times[$name]}")
  printf '%-7s CPU %s s (runs: %s), %s x the floor\n' "$name" "$m" "${times[$name]% }" \
    "$(awk -v a="$m" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')"
done

# Peak resident memory (VmHWM, kB) of one run on `file`.
peak() {
  "$program" -d . FRF EUR <"$1" >/dev/null 2>&1 &
  local pid=$! high=0 now
  while kill -0 "$pid" 2>/dev/null; do
    now=$(awk '/^VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
    ((${now:-0} > high)) && high=$now
    sleep 0.01
  done
  wait "$pid" || true
  echo "$high"
}
head -c 100000000 /dev/zero | tr '\0' 7 >"$scratch/one-line"
echo "peak memory: $(peak "$scratch/amounts") kB for $lines lines, $(peak "$scratch/long") kB for $((4 * lines)),"\
  "$(peak "$scratch/one-line") kB for one line of 100 MB"
