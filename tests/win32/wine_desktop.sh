# Sourced by the tests that run Windows programs. Provides
#   start_wine_desktop BUILD_DIR   Xvfb, and a wine prefix (WINEPREFIX, by
#                                  default BUILD_DIR/wine) whose programs run in
#                                  wine's virtual desktop, which gives message
#                                  boxes their focus, with wine's own Tahoma and
#                                  Marlett and Courier New mapped to Liberation
#                                  Mono; that prefix's wineserver ends with the
#                                  script.
#   windows_path PATH              the path as the Windows programs see it

start_wine_desktop() {
  local tool
  for tool in wine wineserver winepath Xvfb xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh test installs it)"; return 1; }
  done
  export WINEPREFIX=${WINEPREFIX:-$1/wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  # A wineserver left by programs run without a display (the console tests)
  # would keep its desktop without one: every test starts its own.
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual-screen.sh"
  trap 'wineserver -k 2>/dev/null; stop_screen_processes' EXIT
  start_virtual_screen || return 1
  wine wineboot -i >/dev/null 2>&1
  local fonts=$WINEPREFIX/drive_c/windows/Fonts
  mkdir -p "$fonts"
  cp -u /usr/share/wine/fonts/{tahoma,tahomabd,marlett}.ttf "$fonts/"
  # Wine's clipboard kept apart from the X server's, which it would
  # otherwise mirror back and forth behind the tests' back.
  local setting key name value
  for setting in 'Software\Wine\Fonts\Replacements|Courier New|Liberation Mono' \
                 'Software\Wine\Explorer|Desktop|Kalto' 'Software\Wine\Explorer\Desktops|Kalto|1024x768' \
                 'Software\Wine\X11 Driver|UseSystemClipboard|N'; do
    IFS='|' read -r key name value <<<"$setting"
    wine reg add "HKCU\\$key" /v "$name" /d "$value" /f >/dev/null 2>&1
  done
}

windows_path() { winepath -w "$1" 2>/dev/null; }
