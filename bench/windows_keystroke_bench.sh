#!/usr/bin/env bash
# The Windows keystroke bench (windows_keystroke_bench.cpp: kalto.exe beside
# the system's bare boxes) under wine on a virtual screen, RUNS times over:
#   bench/windows_keystroke_bench.sh [BUILD_DIR [RUNS [KEYS [LENGTH...]]]]
# (build-windows, 5, 200, 300 5000), after make build-windows.
set -uo pipefail
build=$(cd "${1:-build-windows}" && pwd) runs=${2:-5}
shift $(($# < 2 ? $# : 2))
source "$(dirname "$0")/../tests/win32/wine_desktop.sh"
export WINEPREFIX=$build/wine-bench
start_wine_desktop "$build" || exit 1
for run in $(seq "$runs"); do
  echo "run $run:"
  wine "$build/bench/windows_keystroke_bench.exe" "$(windows_path "$build/src/win32/kalto.exe")" \
    "$(windows_path "$build/bench/windows_bare_boxes.exe")" "$@" |
    tr -d '\r'; ((PIPESTATUS[0] == 0)) || exit 1
done
