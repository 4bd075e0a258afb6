#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks that
# every file is where the desktop looks for it, that the desktop entry and
# the AppStream file validate, that lintian finds nothing to warn of, and
# that the installed program starts.
#   package_test.sh BUILD_DIR
set -uo pipefail
build=$(cd "$1" && pwd)
passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" >cpack.log 2>&1) || { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/kalto_*.deb)
root=$scratch/root
dpkg-deb -x "$deb" "$root"

id=example.tarnovelle.Kalto
check "program in bin/" test -x "$root/usr/bin/kalto"
check "desktop entry" test -f "$root/usr/share/applications/$id.desktop"
check "AppStream metainfo" test -f "$root/usr/share/metainfo/$id.metainfo.xml"
for size in 16 22 24 32 48 64 128 256; do
  check "icon ${size}x${size}" test -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
check "desktop-file-validate" desktop-file-validate "$root/usr/share/applications/$id.desktop"
check "appstreamcli validate --pedantic" appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 qt6-translations-l10n fonts-wine fonts-liberation2; do
  check "depends on $needed" grep -q "$needed" <<<"$depends"
done
check "qt6-wayland is no hard dependency" test "${depends/qt6-wayland/}" = "$depends"
check "recommends qt6-wayland and xdg-utils, which opens the link" \
  test "$(dpkg-deb -f "$deb" Recommends)" = "qt6-wayland, xdg-utils"
check "section utils" test "$(dpkg-deb -f "$deb" Section)" = utils
check "version from the project" test "$(dpkg-deb -f "$deb" Version)" = "$(sed -n 's/^kalto (\(.*\)).*/\1/p' "$build/debian/changelog")"
check "manual page" test -f "$root/usr/share/man/man1/kalto.1.gz"
check "kalto-convert and its manual page" test -x "$root/usr/bin/kalto-convert" -a -f "$root/usr/share/man/man1/kalto-convert.1.gz"
check "the installed kalto-convert converts" test "$("$root/usr/bin/kalto-convert" --decimal-separator=, FRF EUR 838,47)" = "127,82 Euros"
homepage=$(dpkg-deb -f "$deb" Homepage)
check "the AppStream home page is the package's ($homepage)" \
  grep -qF "<url type=\"homepage\">$homepage</url>" "$root/usr/share/metainfo/$id.metainfo.xml"
check "icons at 16, 22 and 24 px too" test -f "$root/usr/share/icons/hicolor/16x16/apps/$id.png"

# A plain cmake --install installs the program stripped, as the package does.
cmake --install "$build" --prefix "$scratch/installed" >/dev/null
check "cmake --install strips the program" \
  sh -c "file -L '$scratch/installed/bin/kalto' | grep -q ', stripped'"
check "copyright file" test -f "$root/usr/share/doc/kalto/copyright"
check "the copyright file gives the MIT (Expat) licence" grep -qx 'License: Expat' "$root/usr/share/doc/kalto/copyright"

# Each screenshot the AppStream file names is one of the README's pictures,
# at the size it states.
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
check "the AppStream file names the MIT licence" grep -qF '<project_license>MIT</project_license>' "$metainfo"
check "the AppStream file provides both programs" \
  sh -c "grep -qF '<binary>kalto</binary>' '$metainfo' && grep -qF '<binary>kalto-convert</binary>' '$metainfo'"
docs=$(dirname "$0")/../../docs
shots=$(sed -nE 's|.*<image type="[a-z]+" width="([0-9]+)" height="([0-9]+)">[^<]*/([^/<]+)</image>.*|\3 \1 x \2|p' "$metainfo")
check "the AppStream file names screenshots" test -n "$shots"
while read -r name size; do
  check "screenshot $name is docs/$name, $size" sh -c "file '$docs/$name' | grep -qF ', $size,'"
done <<<"$shots"

# lintian, pedantic: no error and no warning (its notes on running as root
# and its informational tags aside).
lintian --pedantic "$deb" >"$scratch/lintian.log" 2>&1
check "lintian reports no error or warning: $(grep -E '^[EW]: ' "$scratch/lintian.log" | tr '\n' ' ')" \
  test -z "$(grep -E '^[EW]: ' "$scratch/lintian.log")"

# The entry's command, run from the unpacked root, starts and keeps running.
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
check "Exec names the installed program" test -x "$root/usr/bin/${exec_line%% *}"
QT_QPA_PLATFORM=offscreen timeout 2 "$root/usr/bin/${exec_line%% *}" >/dev/null 2>&1
check "installed program runs until stopped" test $? = 124

echo "$passed passed, $failed failed"
((failed == 0))
