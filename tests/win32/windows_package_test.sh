#!/usr/bin/env bash
# The Windows installer under wine: a silent install puts the program in
# Program Files with a Start-menu entry and an uninstall entry; the
# installed program starts and ends with code 0 on its close picture; a
# silent uninstall leaves nothing behind.
#   windows_package_test.sh INSTALLER_EXE KALTO_DRIVER_EXE BUILD_DIR
set -uo pipefail
installer=$1 driver=$2 build=$3
export WINEPREFIX=${WINEPREFIX:-$build/wine-package}
source "$(dirname "$0")/wine_desktop.sh"
start_wine_desktop "$build" || exit 1
passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalto'
dir=$WINEPREFIX/drive_c/Program\ Files/Kalto
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Kalto.lnk' 2>/dev/null | head -1)

wine "$installer" /S 2>/dev/null
check "the installer ends with code 0" test $? = 0
check "kalto.exe in Program Files" test -f "$dir/kalto.exe"
check "an uninstaller beside it" test -f "$dir/uninstall.exe"
check "kalto-convert.exe beside it, converting" \
  test "$(wine "$dir/kalto-convert.exe" --decimal-separator=, FRF EUR 838,47 2>/dev/null | tr -d '\r')" = "127,82 Euros"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Kalto.lnk' 2>/dev/null | head -1)
check "a Start-menu entry" test -n "$shortcut"
check "an entry in the list of installed programs" sh -c "wine reg query '$key' /v DisplayName 2>/dev/null | grep -q Kalto"
wine "$driver" "$(windows_path "$dir/kalto.exe")" start - 2>/dev/null | tr -d '\r'
check "the installed program starts and ends with code 0" test "${PIPESTATUS[0]}" = 0

# The uninstaller hands its work to a copy of itself and ends at once; the
# copy removes the folder last.
wine "$dir/uninstall.exe" /S 2>/dev/null
wait_until 30 test ! -e "$dir"
check "the uninstaller leaves no folder in Program Files" test ! -e "$dir"
check "and no Start-menu entry" test ! -e "$shortcut"
check "and no entry in the list of installed programs" sh -c "! wine reg query '$key' >/dev/null 2>&1"
echo "$passed passed, $failed failed"
((failed == 0))
