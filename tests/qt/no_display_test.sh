#!/usr/bin/env bash
# The real program with no display to open: one line on standard error that
# says which display, exit code 1, and no core dump (Qt alone aborts with
# the advice to reinstall the program).
#   no_display_test.sh PATH_TO_KALTO
set -uo pipefail
kalto=$1
passed=0 failed=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# expect DESCRIPTION LINE ENV...: runs Kalto with only these variables.
expect() {
  local description=$1 line=$2
  shift 2
  env -i HOME="$scratch" XDG_RUNTIME_DIR="$scratch" "$@" timeout 20 "$kalto" >"$scratch/out" 2>"$scratch/err"
  local code=$?
  if [[ $code == 1 && $(cat "$scratch/err") == "$line" && ! -s $scratch/out ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $description: exit code $code, said:"
    cat "$scratch/err"
  fi
}

expect "DISPLAY unset" "kalto: no display to open: DISPLAY is not set"
expect "DISPLAY pointing at nothing" "kalto: cannot open display ':97'" DISPLAY=:97
expect "a platform plugin that does not exist" "kalto: cannot start the display platform 'nonesuch'" \
  QT_QPA_PLATFORM=nonesuch
expect "no Wayland compositor" "kalto: cannot open the Wayland display 'kalto-none'" \
  QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=kalto-none
echo "$passed passed, $failed failed"
((failed == 0))
