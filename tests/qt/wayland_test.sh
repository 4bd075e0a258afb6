#!/usr/bin/env bash
# Kalto running natively on Wayland: Weston nested in Xvfb (its X11 backend,
# so that xdotool's input reaches it) with Kalto as its client, looked at
# pixel by pixel and read over the accessibility bus. Checks that the window
# shows frameless with the plain colour, that typing converts, that left and
# right drags on the bare surface move it (the compositor runs the move),
# that the link's pointing hand stays while its hint shows and after,
# and that the error box appears with a title bar of the program's own (its
# caption and a close button: Weston leaves decorations to the client, and
# Qt's would add minimise and maximise) and goes.
#   wayland_test.sh PATH_TO_KALTO
set -uo pipefail
kalto=$1
here=$(cd "$(dirname "$0")" && pwd)
passed=0 failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $1"; fi
}
for tool in Xvfb weston xdotool wl-copy import dbus-launch /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh test installs it)"; exit 1; }
done
[[ -n $(find /usr/lib -path '*qt6/plugins/platforms/libqwayland*.so' 2>/dev/null | head -1) ]] ||
  { echo "missing Qt's Wayland plugin (qt6-wayland)"; exit 1; }

source "$here/../../scripts/virtual-screen.sh"
start_virtual_screen || exit 1
scratch=$(mktemp -d)
trap 'stop_screen_processes; rm -rf "$scratch"' EXIT

# A private session bus with the accessibility bus on it.
eval "$(dbus-launch --sh-syntax)"
screen_pids+=("$DBUS_SESSION_BUS_PID")
unset AT_SPI_BUS_ADDRESS
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & screen_pids+=($!)

shot() { import -window root "$scratch/$1.png"; }
# The pointer as Weston draws it: the pixels around a point, which change
# when it arrives there or goes.
crop_around() { convert "$scratch/$1.png" -crop "32x24+$(($2 - 10))+$(($3 - 6))" +repage "$scratch/$1-crop.ppm"; }
region_changed() {
  shot "$1-now" && crop_around "$1" "$2" "$3" && crop_around "$1-now" "$2" "$3" &&
    ! cmp -s "$scratch/$1-crop.ppm" "$scratch/$1-now-crop.ppm"
}
move_pointer() {  # move_pointer X Y: there and drawn
  shot moving
  xdotool mousemove "$1" "$2"
  wait_until 5 region_changed moving "$1" "$2"
}
# Weston draws the pointer where it was just moved, on its bare desktop.
# Generous deadlines: on a busy machine its shell's first frames came late
# (a sanitizer run beside stress-ng saw none within 15 s).
weston_sees_pointer() {
  shot seen && xdotool mousemove --sync 600 400 && wait_until 3 region_changed seen 600 400 &&
    shot seen && xdotool mousemove --sync 1000 740 && wait_until 3 region_changed seen 1000 740
}
# Weston on the virtual screen, up once it draws the pointer where it was
# moved. No on-screen keyboard: it would pop up over the window's lower half
# whenever an entry box takes the focus.
printf '[input-method]\npath=\n' >"$scratch/weston.ini"
socket=kalto-test-$$
weston --backend=x11-backend.so --width=1024 --height=768 --socket="$socket" --config="$scratch/weston.ini" \
  --use-pixman --idle-time=0 >"$scratch/weston.log" 2>&1 & screen_pids+=($!)
weston_pid=$!
wait_until 10 test -S "$XDG_RUNTIME_DIR/$socket" && wait_until 20 weston_sees_pointer ||
  { echo "FAILED: Weston did not start"; cat "$scratch/weston.log"; exit 1; }
export WAYLAND_DISPLAY=$socket

# The first pixel of exactly this colour, row by row: "X Y".
first() {
  convert "$scratch/$1.png" -depth 8 "rgb:$scratch/$1.rgb"
  /usr/bin/python3 - "$scratch/$1.rgb" "$2" <<'PY'
import sys
data, colour = open(sys.argv[1], "rb").read(), bytes.fromhex(sys.argv[2])
at = data.find(colour)
while at >= 0 and at % 3:
    at = data.find(colour, at + 1)
if at >= 0:
    print(at // 3 % 1024, at // 3 // 1024)
PY
}
query() { /usr/bin/python3 "$here/atspi_query.py" "$@" 2>/dev/null; }
# Waits for the query to print `expected`; prints what it printed last.
await() {
  local expected=$1 args=("${@:2}")
  query_gives() { [[ $(query "${args[@]}") == "$expected" ]]; }
  wait_until 6 query_gives
  query "${args[@]}"
}
# The close disc's position in a new shot named $1 is not "$2".
disc_moved_from() { shot "$1" && [[ $(first "$1" FF0000) != "$2" ]]; }
# The close disc where it rests: two shots in a row find it at the same place.
disc_rests() {
  shot rest-1 && shot rest-2 && [[ $(first rest-1 FF0000) == "$(first rest-2 FF0000)" ]] && first rest-2 FF0000 >"$scratch/rest"
}
# drag BUTTON X Y: pressed there, then, once the compositor moves the window
# (from when the program has asked it to: nudged a pixel at a time until the
# window follows), by (50, 40) in small steps. Prints where the disc rested
# when the drag by (50, 40) began.
drag() {
  local from n=0
  from=$(first before FF0000)
  xdotool mousemove --sync "$2" "$3" mousedown "$1"
  until shot nudged && [[ $(first nudged FF0000) != "$from" ]]; do
    ((++n <= 40)) || break
    xdotool mousemove --sync $(($2 + n)) $(($3 + n))
  done
  wait_until 5 disc_rests
  cat "$scratch/rest"
  for step in 1 2 3 4 5; do xdotool mousemove --sync $(($2 + n + 10 * step)) $(($3 + n + 8 * step)); done
  xdotool mouseup "$1"
}

QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 "$kalto" >"$scratch/kalto.log" 2>&1 &
kalto_pid=$!
screen_pids+=($kalto_pid)
pixel() { convert "$scratch/$1.png" -crop "1x1+$2+$3" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }
# The window in place at its full size (Weston zooms a new window in): its
# first maroon pixel is its top-left corner, with the close disc 377 px right.
settled() {
  shot start
  read -r x y < <(first start 542929)
  [[ -n ${x:-} && $(pixel start $((x + 377)) $((y + 12))) == "#FF0000" ]]
}
wait_until 15 settled
read -r x y < <(first start 542929)
[[ -n ${x:-} ]] || { echo "FAILED: no window appeared"; cat "$scratch/kalto.log"; exit 1; }

check "plain maroon surface" test "$(pixel start $((x + 200)) $((y + 60)))" = "#542929"
check "the close disc in its corner" test "$(pixel start $((x + 377)) $((y + 12)))" = "#FF0000"
read -r disc_x disc_y < <(first start FF0000)

# Typed once the box has the keyboard, from a click in it (Weston, which
# drew the pointer where it was moved at start, has it off its panel).
box_has_keyboard() { xdotool mousemove --sync $((x + 200)) $((y + 115)) click 1 && query focused | grep -qx text; }
check "a click in the currency box gives it the keyboard" wait_until 10 box_has_keyboard
xdotool type --delay 40 1000
result=$(await "152.45 Euros" label "Résultat en euros")
check "typing 1000 converts (got '$result')" test "$result" = "152.45 Euros"

# The pointer's shape where it rests: the pixels around it that change when
# it goes elsewhere, as a digest.
pointer_shape() {  # pointer_shape X Y
  shot pointer-on
  xdotool mousemove $((x + 300)) $((y + 40))
  wait_until 5 region_changed pointer-on "$1" "$2"
  convert "$scratch/pointer-on-crop.ppm" "$scratch/pointer-on-now-crop.ppm" \
    -compose difference -composite -threshold 0 -depth 1 gray:- | md5sum
}
hint_below() { shot hint && [[ $(pixel hint $(($1 + 10)) $(($2 + 28))) == "#FFFFDC" ]]; }
move_pointer $((x + 110)) $((y + 297))  # left of the link, on the same maroon
arrow=$(pointer_shape $((x + 110)) $((y + 297)))
lx=$((x + 231)) ly=$((y + 297))  # on the link
# Shown for 2.5 s from 500 ms after the pointer rests: seen by the wait
# itself, not by a later look. On a busy machine the pointer may be drawn
# there only after the hint has gone, so it comes again, from off the link.
hint_on_hover() {
  local attempt
  for attempt in 1 2 3; do
    ((attempt == 1)) || move_pointer $((x + 110)) $((y + 297))
    move_pointer "$lx" "$ly"
    wait_until 5 hint_below "$lx" "$ly" && return 0
    echo "note: no hint seen on hovering the link, attempt $attempt"
  done
  return 1
}
check "the link's hint shows" hint_on_hover
check "the pointer is no arrow while the link's hint shows" test "$(pointer_shape "$lx" "$ly")" != "$arrow"
move_pointer "$lx" "$ly"
wait_until 5 hint_below "$lx" "$ly"
wait_until 5 eval '! hint_below "$lx" "$ly"'
check "nor once it has gone" test "$(pointer_shape "$lx" "$ly")" != "$arrow"

for button in 1 3; do
  shot before; read -r bx by < <(first before FF0000)
  read -r dx dy < <(drag "$button" $((bx - 177)) $((by + 48)))  # the bare surface, left of the close disc
  wait_until 5 eval 'disc_rests && [[ $(cat "$scratch/rest") == "$((dx + 50)) $((dy + 40))" ]]'
  read -r ax ay <"$scratch/rest"
  check "a drag with button $button moves the window by 50,40 (from $dx,$dy to $ax,$ay)" \
    test "$((ax - dx)) $((ay - dy))" = "50 40"
done

# Text that is no number, pasted: the error box, then Return closes it.
shot now; read -r rx ry < <(first now FF0000)
printf 'abc' | wl-copy
xdotool mousemove --sync $((rx - 177)) $((ry + 176)) click 1 key shift+Insert
check "the error box appears" test "$(await 1 dialogs)" = 1
read -r w h buttons < <(query dialog | tr -d ':')
check "its buttons are its title bar's Close and OK, no other (got: $buttons)" test "$buttons" = "Close, OK"
# The box's light grey, on the screen, is the box alone: no decoration
# drawn around it (Qt's, of the same grey, adds 3 px at the sides and 30 px
# above). The grey area found from the first long run of it, as "W H".
grey_area() {
  convert "$scratch/$1.png" -depth 8 "rgb:$scratch/$1.rgb"
  /usr/bin/python3 - "$scratch/$1.rgb" <<'PY'
import sys
data, grey = open(sys.argv[1], "rb").read(), bytes.fromhex("EFEFEF")
width, height = 1024, 768
is_grey = lambda x, y: data[3 * (y * width + x):3 * (y * width + x) + 3] == grey
seed = next(((x, y) for y in range(height) for x in range(0, width - 200, 8)
             if all(is_grey(x + i, y) for i in range(200))), None)
if seed is None:
    sys.exit()
seen, todo = {seed}, [seed]
while todo:
    x, y = todo.pop()
    for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
        if 0 <= n[0] < width and 0 <= n[1] < height and n not in seen and is_grey(*n):
            seen.add(n)
            todo.append(n)
xs, ys = [p[0] for p in seen], [p[1] for p in seen]
print(max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
PY
}
box_shown() { shot box && grey_area box >"$scratch/grey"; }
wait_until 5 eval 'box_shown && [[ $(cat "$scratch/grey") == "$((w - 2)) $((h - 2))" ]]'
check "nothing drawn around the box (its grey is $(cat "$scratch/grey"), the box ${w}x$h inside its outline)" \
  test "$(cat "$scratch/grey")" = "$((w - 2)) $((h - 2))"
xdotool key Return
check "Return closes it" test "$(await 0 dialogs)" = 0

# Frameless: the band above and around the window's top edge looks the same
# once the program has gone (Weston places windows where it likes; its panel,
# whose clock ticks, is left out).
shot final; read -r fx fy < <(first final FF0000)
kill "$kalto_pid" 2>/dev/null
wait "$kalto_pid" 2>/dev/null
wait_until 5 disc_moved_from gone "$fx $fy"  # the window is gone from the screen
# The window's top-left corner, then the bands above it and left of it that
# lie on the desktop (below the panel, on the screen).
wx=$((fx - (disc_x - x))) wy=$((fy - (disc_y - y)))
bands=()
top=$((wy - 24 < 32 ? 32 : wy - 24))
((wy - top > 0)) && bands+=("406x$((wy - top))+$((wx > 8 ? wx - 8 : 0))+$top")
((wx >= 8)) && bands+=("8x307+$((wx - 8))+$((wy < 32 ? 32 : wy))")
around=0
for band in "${bands[@]}"; do
  convert "$scratch/final.png" -crop "$band" +repage "$scratch/final-band.png"
  convert "$scratch/gone.png" -crop "$band" +repage "$scratch/gone-band.png"
  count=$(/usr/bin/python3 "$here/differing_pixels.py" "$scratch/final-band.png" "$scratch/gone-band.png")
  [[ $count =~ ^[0-9]+$ ]] || count=1
  around=$((around + count))
done
check "no frame or title bar around the window (${#bands[@]} bands, $around pixels drawn there)" \
  test "${#bands[@]}" -gt 0 -a "$around" = 0
wl-copy --clear 2>/dev/null
echo "$passed passed, $failed failed"
if ((failed > 0)); then  # what the two said, for the failures above
  kill -0 "$weston_pid" 2>/dev/null || echo "Weston had ended"
  echo "--- Weston's log, its end:"; tail -n 25 "$scratch/weston.log"
  echo "--- Kalto's:"; tail -n 25 "$scratch/kalto.log"
fi
((failed == 0))
