#!/usr/bin/env bash
# The Windows installer under wine. A silent install is for the current
# user, without administrator rights: the program in the user's own
# programs folder with a Start-menu entry and an uninstall entry of the
# user's (its size and place given); the installed program starts and ends
# with code 0 on its close picture; its uninstaller, run while Kalto runs,
# closes it and leaves nothing behind in the folder, the Start menu and the
# registry. Then the same for all users (/AllUsers): Program Files and the
# machine's uninstall entry. Asked to (/AddToPath), the installer adds the
# program's folder to the user's PATH, where a command prompt finds
# kalto-convert, and the uninstaller takes it off, leaving the rest of the
# PATH as it was; unasked, the PATH is left alone. Given the portable programs too, kalto.exe
# starts and ends on its close picture, and kalto-convert.exe converts.
#   windows_package_test.sh INSTALLER_EXE KALTO_DRIVER_EXE BUILD_DIR [KALTO_EXE KALTO_CONVERT_EXE]
set -uo pipefail
installer=$1 driver=$2 build=$3 portable=${4:-} portable_convert=${5:-}
export WINEPREFIX=${WINEPREFIX:-$build/wine-package}
source "$(dirname "$0")/wine_desktop.sh"
start_wine_desktop "$build" || exit 1
passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
entry='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalto'

check "the installer asks for no administrator rights" sh -c "! grep -qa requireAdministrator '$installer'"

# install_and_uninstall WHO DIR HIVE [OPTION]: installs silently with OPTION,
# checks what it put where, runs it, and uninstalls while it runs.
install_and_uninstall() {
  local who=$1 dir=$2 key="$3\\$entry" option=${4:-}
  touch "$started"
  wine "$installer" /S $option 2>/dev/null
  check "$who: the installer ends with code 0" test $? = 0
  check "$who: kalto.exe in $dir" test -f "$dir/kalto.exe"
  check "$who: an uninstaller beside it" test -f "$dir/uninstall.exe"
  check "$who: the licence beside it" cmp -s "$dir/LICENSE.txt" "$(dirname "$0")/../../LICENSE"
  check "$who: kalto-convert.exe beside it, converting" \
    test "$(wine "$dir/kalto-convert.exe" --decimal-separator=, FRF EUR 838,47 2>/dev/null | tr -d '\r')" = "127,82 Euros"
  local shortcut
  shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Kalto.lnk' 2>/dev/null | head -1)
  check "$who: a Start-menu entry" test -n "$shortcut"
  local said
  said=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
  check "$who: an entry in the list of installed programs" grep -q 'DisplayName.*Kalto' <<<"$said"
  check "$who: its size" grep -Eq 'EstimatedSize +REG_DWORD +0x[0-9a-f]*[1-9a-f]' <<<"$said"
  check "$who: its place" grep -qF "InstallLocation    REG_SZ    $(windows_path "$dir")" <<<"$said"
  wine "$driver" "$(windows_path "$dir/kalto.exe")" start - 2>/dev/null | tr -d '\r'
  check "$who: the installed program starts and ends with code 0" test "${PIPESTATUS[0]}" = 0
  if [[ $option == *AddToPath* ]]; then
    check "$who: the folder at the end of the user's PATH ($(user_path))" \
      test "$(user_path)" = "$other_path;$(windows_path "$dir")"
    check "$who: a command prompt finds kalto-convert" \
      test "$(wine cmd /c kalto-convert --decimal-separator=, FRF EUR 838,47 2>/dev/null | tr -d '\r')" = "127,82 Euros"
  else
    check "$who: the PATH left alone" test "$(user_path)" = "$other_path"
  fi

  # Uninstalled while Kalto runs: it is asked to close first. The
  # uninstaller hands its work to a copy of itself and ends at once.
  wine "$dir/kalto.exe" 2>/dev/null &
  local running=$!
  wine "$driver" - shown - >/dev/null 2>&1
  check "$who: the installed program shows" test $? = 0
  # The entry's own command: "PATH" OPTIONS.
  local uninstall program options
  uninstall=$(sed -nE 's/.*QuietUninstallString +REG_SZ +//p' <<<"$said")
  program=$(sed -E 's/^"([^"]*)".*/\1/' <<<"$uninstall") options=$(sed -E 's/^"[^"]*" *//' <<<"$uninstall")
  # shellcheck disable=SC2086 # the options are split on purpose
  wine "$program" $options 2>/dev/null
  # The copy removes the folder first, then the Start-menu entry and the
  # registry's: wait for all three before checking each.
  wait_until 30 sh -c "test ! -e '$dir' && test ! -e '$shortcut' && ! wine reg query '$key' >/dev/null 2>&1"
  check "$who: the uninstaller closes the running program" wait_until 10 sh -c "! kill -0 $running 2>/dev/null"
  check "$who: and leaves no folder" test ! -e "$dir"
  check "$who: no Start-menu entry" test ! -e "$shortcut"
  check "$who: no entry in the list of installed programs" sh -c "! wine reg query '$key' >/dev/null 2>&1"
  check "$who: the PATH as it was ($(user_path))" test "$(user_path)" = "$other_path"
  # NSIS runs the uninstaller from a copy of itself in %TEMP%; that copy
  # goes too, not at the next restart.
  check "$who: no copy of the uninstaller left in %TEMP%" \
    wait_until 30 sh -c "test -z \"\$(find '$temp' -maxdepth 1 -name '~nsu*.tmp' -newer '$started' 2>/dev/null)\""
}

# The user's own PATH, which holds two folders of other programs.
user_path() { wine reg query 'HKCU\Environment' /v Path 2>/dev/null | tr -d '\r' | sed -nE 's/^ +Path +REG_(EXPAND_)?SZ +//p'; }
other_path='C:\other;C:\more'
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$other_path" /f >/dev/null 2>&1

started=$(mktemp -p "$build")
temp=$(winepath -u "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')")
local_app_data=$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')")
install_and_uninstall "for me" "$local_app_data/Programs/Kalto" HKCU /AddToPath
install_and_uninstall "for all users" "$WINEPREFIX/drive_c/Program Files/Kalto" HKLM /AllUsers
# A PATH longer than the installer reads whole is left as it is, never
# written back cut.
long_path="C:\\$(printf 'x%.0s' $(seq 1100))"
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$long_path" /f >/dev/null 2>&1
wine "$installer" /S /AddToPath 2>/dev/null
check "a PATH of 1103 characters left whole" test "$(user_path)" = "$long_path"
uninstall=$(wine reg query "HKCU\\$entry" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
            sed -nE 's/.*QuietUninstallString +REG_SZ +//p')
wine "$(sed -E 's/^"([^"]*)".*/\1/' <<<"$uninstall")" /S 2>/dev/null
wait_until 30 sh -c "! wine reg query 'HKCU\\$entry' >/dev/null 2>&1"
check "and whole after the uninstall" test "$(user_path)" = "$long_path"
rm -f "$started"
if [[ -n $portable ]]; then
  wine "$driver" "$(windows_path "$portable")" start - 2>/dev/null | tr -d '\r'
  check "the portable kalto.exe starts and ends with code 0" test "${PIPESTATUS[0]}" = 0
  check "the portable kalto-convert.exe converts" \
    test "$(wine "$portable_convert" --decimal-separator=, FRF EUR 838,47 2>/dev/null | tr -d '\r')" = "127,82 Euros"
fi
echo "$passed passed, $failed failed"
((failed == 0))
