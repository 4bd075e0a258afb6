#!/usr/bin/env bash
# Renders the running window under Xvfb into docs/: at start, and after
# converting amounts at another country under a French locale.
#   scripts/screenshots.sh [PATH_TO_KALTO]   (default build/kalto)
set -euo pipefail
cd "$(dirname "$0")/.."
kalto=${1:-build/kalto}
source scripts/virtual-screen.sh
start_virtual_screen 250
start_window_manager

LC_ALL=fr_FR.UTF-8 LANG=fr_FR.UTF-8 "$kalto" 2>/dev/null & screen_pids+=($!)
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "${screen_pids[-1]}" | head -1)
sleep 0.7
import -window "$window" docs/kalto-start.png

eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 40)) $((Y + 95)) click 1    # the first country
xdotool key Down Down Down                           # Espagne
xdotool mousemove $((X + 200)) $((Y + 115)) click 1
xdotool type --delay 20 1000
xdotool mousemove $((X + 200)) $((Y + 190)) click 1
xdotool type --delay 20 62,5
xdotool mousemove $((X + 60)) $((Y + 300))
sleep 0.5
import -window "$window" docs/kalto-espagne.png
echo "wrote docs/kalto-start.png docs/kalto-espagne.png"
