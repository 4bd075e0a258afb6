#!/usr/bin/env bash
# The committed pictures are what the generator draws: runs it into a
# scratch folder and compares every picture pixel for pixel, decoded (the
# files' bytes depend on the zlib, Qt and font versions that wrote them).
#   artwork_test.sh PATH_TO_MAKE_ARTWORK RESOURCES_DIR
set -uo pipefail
generator=$1 resources=$2
command -v compare >/dev/null || { echo "missing compare (imagemagick; scripts/install-deps.sh test installs it)"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/icons"
QT_QPA_PLATFORM=offscreen "$generator" "$scratch" || { echo "FAILED: the generator did not run"; exit 1; }
passed=0 failed=0
for file in fond.bmp fond@2x.bmp fond@3x.bmp close.png close@2x.png close@3x.png close.bmp close@2x.bmp \
  icons/kalto-{16,22,24,32,48,64,128,256}.png icons/kalto-32@2x.png icons/kalto-32@3x.png; do
  # The count of differing pixels, alpha included; ImageMagick 6 prints "N",
  # 7 "N (N)", and an error for pictures of different sizes.
  differing=$(compare -metric AE -alpha on "$scratch/$file" "$resources/$file" null: 2>&1)
  if [[ ${differing%% *} == 0 ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: resources/$file differs from a fresh run of the generator: $differing"
  fi
done
echo "$passed passed, $failed failed"
((failed == 0))
