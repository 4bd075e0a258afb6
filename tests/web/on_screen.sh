#!/usr/bin/env bash
# Runs a browser test on an X display of its own, for the engines that
# show a window (Firefox, for its real keypad key; WebKit's MiniBrowser,
# which has no headless mode): Xvfb, then COMMAND; both end together.
#   on_screen.sh COMMAND...
set -uo pipefail
source "$(dirname "$0")/../../scripts/virtual-screen.sh"
start_virtual_screen || exit 1
"$@"
