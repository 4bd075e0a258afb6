#!/usr/bin/env bash
# Every C++ file follows .clang-format as the clang-format major it was
# written for formats it; another major formats a few lines otherwise, so
# without it the check says plainly that it skipped, and what it found.
#   format_test.sh MAJOR FILE...
set -uo pipefail
wanted=$1
shift
tool=$(command -v "clang-format-$wanted" || true)
if [[ -z $tool ]] && clang-format --version 2>/dev/null | grep -q "version $wanted\."; then tool=clang-format; fi
if [[ -z $tool ]]; then
  echo "skipped: the format check needs clang-format $wanted; found: $(clang-format --version 2>/dev/null || echo none)"
  exit 77
fi
"$tool" --dry-run --Werror "$@" && echo "$# files formatted as clang-format $wanted formats them"
