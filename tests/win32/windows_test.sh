#!/usr/bin/env bash
# The real kalto.exe under wine on a virtual X screen, driven by
# kalto_driver.exe (a Windows program of ours): the shared scenario table,
# then the Windows-only paths and a screenshot (BUILD_DIR/kalto-windows.png),
# then the auto-sized labels whole and evenly lettered at 96, 120 and 144
# dpi, the frames' lines at 144 and 192 dpi, kalto-convert at a console,
# and both programs' version blocks.
#   windows_test.sh KALTO_EXE KALTO_DRIVER_EXE SCENARIOS_TABLE BUILD_DIR KALTO_CONVERT_EXE
set -uo pipefail
kalto=$1 driver=$2 table=$3 build=$4 convert=$5
source "$(dirname "$0")/wine_desktop.sh"
start_wine_desktop "$build" || exit 1
command -v convert >/dev/null || { echo "missing convert (imagemagick)"; exit 1; }

# The browser wine starts for an address: one that only writes it down.
browser=$build/test-browser.sh
export KALTO_BROWSER_LOG
printf '#!/bin/sh\necho "$*" >>"%s"\n' "$build/browser.log" >"$browser" && chmod +x "$browser"
: >"$build/browser.log"
KALTO_BROWSER_LOG=$(windows_path "$build/browser.log")
wine reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$browser" /f >/dev/null 2>&1

status=0
echo "scenario table:"
wine "$driver" "$(windows_path "$kalto")" scenarios "$(windows_path "$table")" 2>/dev/null | tr -d '\r' || status=1
echo "Windows paths:"
wine "$driver" "$(windows_path "$kalto")" paths "$(windows_path "$build/kalto-windows.bmp")" 2>/dev/null |
  tr -d '\r' || status=1
[[ -f $build/kalto-windows.bmp ]] && convert "$build/kalto-windows.bmp" "$build/kalto-windows.png"
for check in labels:96 labels:120 labels:144 frames:144 frames:192; do
  mode=${check%:*} dpi=${check#*:}
  echo "$mode at $dpi dpi:"
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  # The desktop too at that DPI, as after signing in again.
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  wine "$driver" "$(windows_path "$kalto")" "$mode" "$dpi" 2>/dev/null | tr -d '\r' || status=1
done
wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1
echo "kalto-convert at a console:"
# An accented argument in an error message, on the console's own path.
said=$("$(dirname "$0")/console_error.py" "$convert" $((30 * KALTO_TEST_SLOWDOWN)))
grep -qF "kalto-convert: unknown currency 'Néerlandais' (kalto-convert --list)" <<<"$said" ||
  { echo "FAILED: the console shows the error as: $said"; status=1; }
# Typed into wine's console with real keys (SendInput, to the foreground
# window): an amount, then Ctrl+Z and
# Enter, which end the input, so that the total comes.
typed=$build/console-typed.txt
rm -f "$typed"
wine wineconsole cmd /c "$(windows_path "$convert") --total -d , FRF EUR > $(windows_path "$build")\\console-typed.txt" \
  >/dev/null 2>&1 &
console=$!
# Once it runs, its console window is up and has the focus.
if wait_until 30 pgrep -f 'kalto-convert.exe --total'; then
  wine "$driver" - type '838,47\n^Z\n' >/dev/null 2>&1
fi
if wait_until 30 sh -c "! kill -0 $console"; then
  [[ $(tr -d '\r' <"$typed") == $'127,82 Euros\n127,82 Euros' ]] ||
    { echo "FAILED: a console's Ctrl+Z ends the input, then the total: $(cat "$typed")"; status=1; }
else
  echo "FAILED: Ctrl+Z then Enter at a console leaves kalto-convert reading"
  kill "$console"
  status=1
fi

echo "version blocks:"
for pair in "$kalto:Kalto.exe" "$convert:kalto-convert.exe"; do
  said=$(wine "$driver" "$(windows_path "${pair%:*}")" version - 2>/dev/null | tr -d '\r')
  # FileOS 4: VOS__WINDOWS32, the operating system the program is made for.
  [[ $said == "FileOS 4, ${pair##*:}" ]] || { echo "FAILED: ${pair##*:}'s version block: $said"; status=1; }
done
exit $status
