#!/usr/bin/env bash
# Start-up time and memory of Kalto against a bare Qt Widgets window built
# beside it (bench/bare_window.cpp): the floor that the toolkit sets.
# For each run, in turn for both programs: time from starting the process to
# its window being mapped on an Xvfb display (polled from outside with
# xdotool, a few milliseconds apart), then the peak resident memory (VmHWM) once the window shows.
#   bench/startup_memory.sh [BUILD_DIR] [RUNS]    (defaults: build-test 15)
set -euo pipefail
build=${1:-build-test}
runs=${2:-15}
programs=("$build/kalto" "$build/bench/bare_window")
for p in "${programs[@]}"; do [[ -x $p ]] || { echo "missing $p: build first (make check)"; exit 1; }; done

source "$(dirname "$0")/../scripts/virtual-screen.sh"
start_virtual_screen

results=$(mktemp)
measure() {  # measure NAME PROGRAM: prints "NAME milliseconds kilobytes"
  local start end pid
  start=$(date +%s%N)
  "$2" >/dev/null 2>&1 &
  pid=$!
  # Asked again at once, not with --sync, which only looks every half second.
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do :; done
  end=$(date +%s%N)
  sleep 0.3  # let the first paint finish before reading the peak
  echo "$1 $(((end - start) / 1000)) $(awk '/VmHWM/ {print $2}' "/proc/$pid/status")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
"${programs[0]}" >/dev/null 2>&1 & warm=$!; sleep 1; kill $warm; wait $warm 2>/dev/null || true  # warm the file cache
for ((i = 0; i < runs; i++)); do
  measure kalto "${programs[0]}" >>"$results"
  measure bare "${programs[1]}" >>"$results"
done

python3 - "$results" <<'PY'
import statistics, sys
rows = [line.split() for line in open(sys.argv[1])]
def median(name, column):
    return statistics.median(float(r[column]) for r in rows if r[0] == name)
k_ms, b_ms = median("kalto", 1) / 1000, median("bare", 1) / 1000
k_mb, b_mb = median("kalto", 2) / 1024, median("bare", 2) / 1024
runs = sum(1 for r in rows if r[0] == "kalto")
print(f"runs: {runs} each, alternating; medians")
print(f"start to window mapped: kalto {k_ms:.1f} ms, bare {b_ms:.1f} ms, ratio {k_ms / b_ms:.2f}")
print(f"peak resident memory:   kalto {k_mb:.1f} MiB, bare {b_mb:.1f} MiB, ratio {k_mb / b_mb:.2f}")
PY
rm -f "$results"
