#!/usr/bin/env bash
# make dist: every file a release ships, built from the committed tree into
# dist/, with SHA256SUMS over them. The same commit gives the same bytes in
# any folder at any time: every time in them is the last commit's
# (SOURCE_DATE_EPOCH), and the builds are fresh, in build-dist/.
#   dist.sh [all]   all: also the Debian 13 and Ubuntu 26.04 packages, built
#                   in the roots make test makes (build-roots/)
# Signed when SIGN_CERT and SIGN_KEY are given, as make windows-package is.
set -euo pipefail
cd "$(dirname "$0")/.."
distributions=${1:-}

if [[ -n $(git status --porcelain --untracked-files=no) ]]; then
  echo "make dist builds what is committed: commit or stash the changes first" >&2
  exit 1
fi
version=${VERSION:?run by make dist, which gives the VERSION}
newest=$(sed -n 's/^## \([0-9.]*\) (\([0-9-]*\))$/\1 \2/p' CHANGELOG.md | head -1)
if [[ ${newest% *} != "$version" ]]; then
  echo "CHANGELOG.md's newest entry is '${newest% *}', the project's version $version: add its entry first" >&2
  exit 1
fi

export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
umask 022
work=build-dist
rm -rf "$work" dist
mkdir -p "$work" dist

# Each build from an exported copy of the commit, so that nothing but the
# committed files goes in.
git archive --format=tar --prefix=kalto-"$version"/ HEAD | gzip -9n >dist/kalto-"$version".tar.gz
tar -xzf dist/kalto-"$version".tar.gz -C "$work"
source=$work/kalto-$version

make -C "$source" package BUILD_DIR=../build
cp "$work/build/kalto_${version}_amd64.deb" dist/kalto_"$version"_debian-12_amd64.deb
make -C "$source" windows-package BUILD_DIR=../build SIGN_CERT="${SIGN_CERT:+$(realpath "$SIGN_CERT")}" \
  SIGN_KEY="${SIGN_KEY:+$(realpath "$SIGN_KEY")}" SIGN_PASSWORD_FILE="${SIGN_PASSWORD_FILE:+$(realpath "$SIGN_PASSWORD_FILE")}" \
  SIGN_TIMESTAMP_URL="${SIGN_TIMESTAMP_URL:-}"
cp "$work/build-windows-package/Kalto-$version-setup.exe" dist/
cp "$work/build-windows-package/src/win32/kalto.exe" dist/kalto-"$version"-portable.exe
cp "$work/build-windows-package/src/convert/kalto-convert.exe" dist/kalto-convert-"$version".exe
make -C "$source" web BUILD_DIR=../build
for kind in tar.gz zip; do
  scripts/archive.py "$work/build-web/site" kalto-"$version"-site dist/kalto-"$version"-site."$kind"
done

if [[ $distributions == all ]]; then
  for name in debian-13 ubuntu-26.04; do
    tests/distributions/root_test.sh "$name" build-roots
    cp build-roots/"$name"/build/kalto/kalto_"$version"_amd64.deb dist/kalto_"$version"_"$name"_amd64.deb
  done
fi

# The release's notes: CHANGELOG.md's newest entry, without its heading.
awk '/^## / { entry++; next } entry == 1' CHANGELOG.md | sed '/./,$!d' >"$work/release-notes.md"
(cd dist && sha256sum -- * >SHA256SUMS && cat SHA256SUMS)
echo "dist/: Kalto $version of $(date -u -d @"$SOURCE_DATE_EPOCH" +%F) (commit $(git rev-parse --short HEAD))"
