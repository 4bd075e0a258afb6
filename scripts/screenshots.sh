#!/usr/bin/env bash
# Renders the running window under Xvfb into docs/: at start, after
# converting amounts at another country under a French locale, and the same
# on a screen of double density (QT_SCALE_FACTOR=2).
#   scripts/screenshots.sh [PATH_TO_KALTO]   (default build/kalto)
set -euo pipefail
cd "$(dirname "$0")/.."
kalto=${1:-build/kalto}
source scripts/virtual-screen.sh
start_virtual_screen
start_window_manager

# shoot SCALE START_FILE CONVERTED_FILE: one run of the program at that scale.
shoot() {
  local scale=$1
  QT_SCALE_FACTOR=$scale LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 "$kalto" 2>/dev/null & screen_pids+=($!)
  local pid=$! window
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$pid" | head -1)
  sleep 0.7
  [[ -z $2 ]] || import -window "$window" "$2"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  at() { echo $((X + $1 * scale)) $((Y + $2 * scale)); }
  xdotool mousemove $(at 40 95) click 1  # the first country
  xdotool key Down Down Down              # Espagne
  xdotool mousemove $(at 200 115) click 1
  xdotool type --delay 20 1000
  xdotool mousemove $(at 200 190) click 1
  xdotool type --delay 20 62,5
  xdotool mousemove $(at 60 300)
  sleep 0.5
  import -window "$window" "$3"
  kill "$pid"
}
shoot 1 docs/kalto-start.png docs/kalto-espagne.png
shoot 2 "" docs/kalto-espagne-2x.png
echo "wrote docs/kalto-start.png docs/kalto-espagne.png docs/kalto-espagne-2x.png"
