#!/usr/bin/env bash
# Reads Kalto through the accessibility bus, from outside the process, as a
# screen reader would, under the Occitan locale (oc_FR: the C library's
# mark is the comma, Qt's own tables say the point) with French as the
# desktop's language (LANGUAGE=fr): starts Xvfb, openbox, a
# session bus and the AT-SPI bus, runs the program with Qt's accessibility
# on, then lets accessibility_read.py check the controls' names and roles,
# the mark, the dropped-mark hint, copying a result, text set through the
# bus, and the error box when another program is active.
#   accessibility_test.sh PATH_TO_KALTO AUTHOR_URL
set -uo pipefail
kalto=$1 author_url=$2
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xdpyinfo xdotool xclip xprop xmessage dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh test installs it)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi"; exit 1; }

source "$here/../../scripts/virtual-screen.sh"
start_virtual_screen || exit 1
start_window_manager
unset AT_SPI_BUS_ADDRESS

# Everything below shares one private session bus.
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  # The accessibility bus is up once its name has an owner.
  for _ in $(seq $((200 * KALTO_TEST_SLOWDOWN))); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
    sleep 0.05
  done
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=oc_FR.UTF-8 LANGUAGE=fr "$1" >/dev/null 2>&1 &
  program=$!
  /usr/bin/python3 "$2" "$3" "$program"
  status=$?
  kill $program $launcher 2>/dev/null
  exit $status
' accessibility "$kalto" "$here/accessibility_read.py" "$author_url"
