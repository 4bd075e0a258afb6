#!/usr/bin/env bash
# What Orca, Debian's screen reader, says of Kalto, read from Orca's own
# debug log of its speech (no speech server needed): real keys on a virtual
# X screen, under French with the comma as the mark. A point typed from
# habit is dropped and the hint is spoken; the result is spoken once the
# typing pauses, after the last key's echo; a paste refused whole is spoken
# with its message; a new country's rate line is spoken.
#   screen_reader_test.sh PATH_TO_KALTO
set -uo pipefail
kalto=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb openbox xdotool xclip orca unshare dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh test installs it)"; exit 1; }
done

if [[ ${2:-} != --in-session ]]; then
  source "$here/../../scripts/virtual-screen.sh"
  start_virtual_screen || exit 1
  start_window_manager
  unset AT_SPI_BUS_ADDRESS
  work=$(mktemp -d)
  trap 'stop_screen_processes; rm -rf "$work"' EXIT
  # Everything else shares one private session bus.
  WORK=$work dbus-run-session -- bash "$0" "$kalto" --in-session 2> >(grep -v '^dbus-daemon' >&2)
  exit $?
fi

source "$here/../../scripts/virtual-screen.sh"
log=$WORK/orca.log
passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
speech() { grep -o "SPEECH OUTPUT: '.*" "$log" 2>/dev/null; }
# What Orca says from here on: `since` marks where the last action began.
since=0
mark() { since=$(speech | wc -l); }
heard() { speech | tail -n +$((since + 1)) | grep -qF -- "$1"; }
# spoken TEXT: Orca has said TEXT since the mark, within a few seconds.
spoken() { wait_until 10 heard "$1"; }
# The line of Orca's speech where TEXT is first said.
said_at() { speech | grep -nF -- "$1" | head -1 | cut -d: -f1; }

program= orca=
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill $program $orca $launcher 2>/dev/null' EXIT
wait_until 10 sh -c 'dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
  org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus | grep -q "boolean true"' ||
  { echo "the accessibility bus did not start"; exit 1; }
# Orca's own log holds what it says, each line as it is written: no speech
# server is started, none is looked for.
mkdir -p "$WORK/prefs"
cat >"$WORK/prefs/orca-customizations.py" <<'SETTINGS'
import orca.debug
import orca.settings
orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
SETTINGS
# Orca refuses to start beside another of the same user's, anywhere on the
# machine: in a process namespace of its own it sees none.
GSETTINGS_BACKEND=memory unshare --pid --fork --kill-child --mount-proc \
  orca -u "$WORK/prefs" --debug-file "$log" >"$WORK/orca.out" 2>&1 &
orca=$!
spoken "Screen reader on." || { echo "Orca did not start:"; tail -n 20 "$WORK/orca.out"; exit 1; }
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=fr_FR.UTF-8 LANGUAGE=fr "$kalto" >/dev/null 2>&1 &
program=$!
check "Orca reads Kalto's window as it shows" spoken "Pays tree."

# Into the euro box, then "12.5": the point is dropped under the comma.
mark
xdotool key Tab
spoken "Francs  >  Euros text."
mark
xdotool key Tab
check "Tab reaches the euro box" spoken "Euros  >  Francs text."
mark
xdotool type --delay 150 "12.5"
check "the dropped point's hint is spoken" spoken "The decimal separator is ','."
check "the result is spoken once the typing pauses" spoken "819,95 Francs."
check "after the last key's echo, once" \
  test "$(said_at "'5 '")" -lt "$(said_at "819,95 Francs.")" -a "$(speech | grep -cF "819,95 Francs.")" = 1

# A paste too long for a box is refused whole, and its message spoken.
head -c 40000 /dev/zero | tr '\0' 7 | xclip -selection clipboard 2>/dev/null
# xclip serves the clipboard from a child of its own: the paste waits for it.
wait_until 10 sh -c 'test "$(xclip -o -selection clipboard | wc -c)" = 40000'
mark
xdotool key ctrl+a ctrl+v
check "a refused paste's message is spoken" \
  spoken "The text is too long for an amount: 40000 characters, at most 32767."
mark
xdotool key Return
check "Return gives the focus back to the box" spoken "Euros  >  Francs text."

# Back to the list; a new country's rate line is spoken.
mark
xdotool key shift+Tab
spoken "Francs  >  Euros text."
mark
xdotool key shift+Tab
check "Shift+Tab reaches the list" spoken "Pays tree"
mark
xdotool key Down Down
check "a new country's rate line is spoken" spoken "1 Euros  =  1,95583 Deutshe Mark."

echo "$passed passed, $failed failed"
((failed == 0)) || { echo "Orca said:"; speech | tail -n 40; }
kill $program $orca $launcher 2>/dev/null
((failed == 0))
