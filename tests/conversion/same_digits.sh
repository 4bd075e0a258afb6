#!/usr/bin/env bash
# The converter core gives the same texts on two CPUs: runs the digits
# driver built for each over the same generated inputs and compares the
# outputs byte for byte. NATIVE may also be the native driver's output for
# INPUTS, saved once for several comparisons.
#   same_digits.sh INPUTS NATIVE [EMULATOR ARGS...] OTHER_DRIVER
set -uo pipefail
inputs=$1 native=$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Side by side: each driver takes a core of its own.
if [[ -x $native ]]; then
  "$native" "$inputs" >"$scratch/native" &
else
  cp "$native" "$scratch/native" &
fi
native_run=$!
"$@" "$inputs" >"$scratch/other" || { echo "FAILED: $* did not run"; exit 1; }
wait $native_run || { echo "FAILED: the native driver did not run"; exit 1; }
if cmp -s "$scratch/native" "$scratch/other"; then
  echo "same digits: $inputs inputs, byte-identical output ($(wc -l <"$scratch/native") digest lines) from ${*: -1}"
  echo "1 passed, 0 failed"
else
  echo "FAILED: the texts differ from ${*: -1}; first differing blocks:"
  diff "$scratch/native" "$scratch/other" | head -6 | cut -c1-300
  echo "0 passed, 1 failed"
  exit 1
fi
