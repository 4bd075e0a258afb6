#!/usr/bin/env bash
# Runs make targets side by side, each with its output in LOG_DIR/TARGET.log,
# says as each one ends, then prints every target's time and result, and the
# whole log of each that failed. Fails when any failed.
#   side-by-side.sh LOG_DIR TARGET... [-- MAKE_ARGUMENT...]
set -uo pipefail
logs=$1
shift
targets=()
while (($#)) && [[ $1 != -- ]]; do targets+=("$1"); shift; done
[[ ${1:-} == -- ]] && shift
mkdir -p "$logs"

declare -A started target_of
begin=$(date +%s)
for target in "${targets[@]}"; do
  started[$target]=$(date +%s)
  make --no-print-directory "$target" "$@" </dev/null >"$logs/$target.log" 2>&1 &
  target_of[$!]=$target
done
echo "side by side: ${targets[*]}, each logged in $logs/"

clock() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
declare -A result took
failed=()
for _ in "${targets[@]}"; do
  wait -n -p pid
  status=$?
  target=${target_of[$pid]}
  took[$target]=$(($(date +%s) - started[$target]))
  if ((status == 0)); then result[$target]=passed; else result[$target]="FAILED ($status)"; failed+=("$target"); fi
  echo "  $target ${result[$target]} after $(clock "${took[$target]}")"
done

for target in "${failed[@]}"; do
  echo
  echo "===== $target: $logs/$target.log ====="
  cat "$logs/$target.log"
done
echo
for target in "${targets[@]}"; do printf '%-20s %-12s %s\n' "$target" "${result[$target]}" "$(clock "${took[$target]}")"; done
echo "$((${#targets[@]} - ${#failed[@]})) of ${#targets[@]} passed in $(clock $(($(date +%s) - begin)))"
((${#failed[@]} == 0))
