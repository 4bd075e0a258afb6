#!/usr/bin/env bash
# Kalto as a user meets it: the real program on a virtual X screen with a
# window manager (Xvfb, openbox), driven by xdotool and looked at pixel by
# pixel. Checks that the window opens centred under the application title,
# that typing an amount brings up the background picture, that a drag on the
# bare surface moves the window, and that a click on the close disc ends the
# program with code 0 (and so do SIGTERM, SIGINT and SIGHUP, an error box
# open or not), that a dark desktop scheme changes none of its
# pixels, and that at scale 1 and 2 every frame (the boxes, the list, the
# shapes) shows four lines of the scale's width.
#   desktop_test.sh PATH_TO_KALTO APPLICATION_TITLE
set -uo pipefail
kalto=$1 title=$2
passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}

for tool in Xvfb openbox xdotool xdpyinfo import; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh test installs it)"; exit 1; }
done

source "$(dirname "$0")/../../scripts/virtual-screen.sh"
scratch=$(mktemp -d)
trap 'stop_screen_processes; rm -rf "$scratch"' EXIT
start_virtual_screen || exit 1
start_window_manager

pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }
window_position() { eval "$(xdotool getwindowgeometry --shell "$window")"; echo "$X $Y"; }
pixel_is() { [[ $(pixel "$1" "$2") == "$3" ]]; }
pixel_is_not() { [[ $(pixel "$1" "$2") != "$3" ]]; }
at_position() { [[ $(window_position) == "$1 $2" ]]; }
# The number of pixels in which two pictures differ.
differing() { /usr/bin/python3 "$(dirname "$0")/differing_pixels.py" "$1" "$2"; }
same_as_light() { import -window "$dark_window" "$scratch/dark.png" && [[ $(differing "$scratch/light.png" "$scratch/dark.png") == 0 ]]; }

LC_ALL=C.UTF-8 "$kalto" & kalto_pid=$!
screen_pids+=($kalto_pid)
window=$(timeout $((10 * KALTO_TEST_SLOWDOWN)) xdotool search --sync --onlyvisible --pid "$kalto_pid" | head -1)
[[ -n $window ]] || { echo "FAILED: no window appeared"; exit 1; }
# Placed and painted: the surface's maroon where the picture will come.
wait_until 10 eval 'read -r x y < <(window_position) && pixel_is $((x + 200)) $((y + 60)) "#542929"'

read -r x y < <(window_position)
check "window centred at 317,230 (was $x,$y)" test "$x $y" = "317 230"
check "the desktop shows the application title" test "$(xdotool getwindowname "$window")" = "$title"
check "plain maroon surface at start" test "$(pixel $((x + 200)) $((y + 60)))" = "#542929"

# The window's pixels are its own: the same under the desktop's dark scheme
# (GNOME's Adwaita dark through Qt's GTK platform theme).
import -window "$window" "$scratch/light.png"
QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark LC_ALL=C.UTF-8 "$kalto" 2>/dev/null & dark_pid=$!
screen_pids+=($dark_pid)
dark_window=$(timeout $((10 * KALTO_TEST_SLOWDOWN)) xdotool search --sync --onlyvisible --pid "$dark_pid" | head -1)
wait_until 10 same_as_light
kill "$dark_pid"
wait "$dark_pid" 2>/dev/null
count=$(differing "$scratch/light.png" "$scratch/dark.png")
check "the same pixels under a dark desktop scheme ($count differ)" test "$count" = 0

# The lengths of the first and the last run of black met crossing a picture
# from X,Y for N pixels, across (a) or down (d).
black_runs() {  # black_runs PICTURE a|d X Y N
  local geometry="$5x1+$3+$4"
  [[ $2 == d ]] && geometry="1x$5+$3+$4"
  convert "$1" -crop "$geometry" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | awk '
    { black = $0 == "#000000" }
    black && !was { run = 0; runs++ }
    black { run++; if (runs == 1) first = run; last = run }
    { was = black }
    END { print first + 0, last + 0 }'
}
# Each frame, crossed through its middle both ways, at SCALE in PICTURE.
frames_are_even() {  # frames_are_even PICTURE SCALE
  local s=$2 name left top width height
  while read -r name left top width height; do
    check "scale $s: $name's left and right lines are $s px" \
      test "$(black_runs "$1" a $((s * left - 2)) $((s * (2 * top + height) / 2)) $((s * width + 4)))" = "$s $s"
    check "scale $s: $name's top and bottom lines are $s px" \
      test "$(black_runs "$1" d $((s * (2 * left + width) / 2)) $((s * top - 2)) $((s * height + 4)))" = "$s $s"
  done <<'FRAMES'
EditDevise 139 107 149 16
EditEuro 137 183 152 15
TreeView1 11 85 92 198
Shape5 256 234 127 21
Shape6 109 257 275 27
FRAMES
}
frames_are_even "$scratch/light.png" 1
QT_SCALE_FACTOR=2 LC_ALL=C.UTF-8 "$kalto" & dense_pid=$!
screen_pids+=($dense_pid)
dense_window=$(timeout $((10 * KALTO_TEST_SLOWDOWN)) xdotool search --sync --onlyvisible --pid "$dense_pid" | head -1)
dense_painted() { import -window "$dense_window" "$scratch/dense.png" && [[ $(identify -format %wx%h "$scratch/dense.png") == 780x614 ]] &&
  [[ $(convert "$scratch/dense.png" -crop 1x1+400+120 -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}') == "#542929" ]]; }
wait_until 10 dense_painted
frames_are_even "$scratch/dense.png" 2
kill "$dense_pid"
wait "$dense_pid" 2>/dev/null  # gone, so that the clicks below reach the window at scale 1

xdotool mousemove $((x + 200)) $((y + 115)) click 1
xdotool type --delay 30 1000
wait_until 10 pixel_is_not $((x + 200)) $((y + 60)) "#542929"
check "background picture after typing" test "$(pixel $((x + 200)) $((y + 60)))" != "#542929"

# Pressed, then, once the window manager moves the window (from when it has
# taken the pointer: nudged a pixel at a time until the window follows), by
# 50,40 more in small steps. The window keeps the offset from its corner
# to the pointer that the press had.
xdotool mousemove --sync $((x + 200)) $((y + 60)) mousedown 1
n=0
until ! at_position "$x" "$y" || ((++n > 40)); do xdotool mousemove --sync $((x + 200 + n)) $((y + 60 + n)); done
for step in 1 2 3 4 5; do xdotool mousemove --sync $((x + 200 + n + 10 * step)) $((y + 60 + n + 8 * step)); done
wait_until 10 at_position $((x + n + 50)) $((y + n + 40))
xdotool mouseup 1
read -r nx ny < <(window_position)
check "dragged by 50,40 after $n nudges (now $nx,$ny from $x,$y)" test "$nx $ny" = "$((x + n + 50)) $((y + n + 40))"

xdotool mousemove $((nx + 377)) $((ny + 11)) click 1
wait_until 10 eval '! kill -0 "$kalto_pid"'
wait "$kalto_pid"
code=$?
check "exit code 0 after the close disc (got $code)" test "$code" = 0

# The end of a session closes the window as the close disc does, an error
# box open or not.
for signal in TERM INT HUP; do
  LC_ALL=C.UTF-8 "$kalto" & kalto_pid=$!
  screen_pids+=($kalto_pid)
  window=$(timeout $((10 * KALTO_TEST_SLOWDOWN)) xdotool search --sync --onlyvisible --pid "$kalto_pid" | head -1)
  if [[ $signal == HUP && -n $window ]]; then  # with an error box showing
    xdotool mousemove --window "$window" 200 115 click 1 type --delay 20 'x'
    echo -n 'x' | xclip -selection clipboard
    xdotool key --window "$window" shift+Insert
    check "an error box shows before SIGHUP" \
      wait_until 10 eval '[[ $(xdotool search --onlyvisible --pid "$kalto_pid" | wc -l) -ge 2 ]]'
  fi
  kill -s "$signal" "$kalto_pid"
  wait_until 10 eval '! kill -0 "$kalto_pid"'
  wait "$kalto_pid"
  code=$?
  check "exit code 0 after SIG$signal (got $code)" test -n "$window" -a "$code" = 0
done

echo "$passed passed, $failed failed"
((failed == 0))
