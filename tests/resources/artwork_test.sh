#!/usr/bin/env bash
# The committed pictures are exactly what the generator draws: runs it into
# a scratch folder and compares every file byte for byte.
#   artwork_test.sh PATH_TO_MAKE_ARTWORK RESOURCES_DIR
set -uo pipefail
generator=$1 resources=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/icons"
QT_QPA_PLATFORM=offscreen "$generator" "$scratch" || { echo "FAILED: the generator did not run"; exit 1; }
passed=0 failed=0
for file in fond.bmp fond@2x.bmp close.png close@2x.png icons/kalto-{32,48,64,128,256}.png icons/kalto-32@2x.png; do
  if cmp -s "$scratch/$file" "$resources/$file"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: resources/$file differs from a fresh run of the generator"
  fi
done
echo "$passed passed, $failed failed"
((failed == 0))
