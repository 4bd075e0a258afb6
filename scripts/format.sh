#!/usr/bin/env bash
# The project's C++ in .clang-format's style, as the clang-format major it
# was written for formats it (another major formats a few lines otherwise).
#   format.sh            formats every file in place
#   format.sh --check    only says which lines differ, and fails if any do;
#                        without that major it says so and exits with 77
set -uo pipefail
wanted=14
cd "$(dirname "$0")/.."
tool=$(command -v "clang-format-$wanted" || true)
if [[ -z $tool ]] && clang-format --version 2>/dev/null | grep -q "version $wanted\."; then tool=clang-format; fi
if [[ -z $tool ]]; then
  echo "format check skipped: it needs clang-format $wanted, found $(clang-format --version 2>/dev/null || echo none)"
  exit 77
fi
mapfile -t files < <(find src tests bench resources -name '*.cpp' -o -name '*.h' | sort)
# A few files to each of the machine's cores.
each() { printf '%s\0' "${files[@]}" | xargs -0 -n 16 -P "$(nproc)" "$tool" "$@"; }
if [[ ${1:-} == --check ]]; then
  each --dry-run --Werror && echo "${#files[@]} files formatted as clang-format $wanted formats them"
else
  each -i && echo "${#files[@]} files formatted with clang-format $wanted"
fi
