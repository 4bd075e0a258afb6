# Sourced by the scripts that run Kalto on a virtual X screen. Provides
#   start_virtual_screen         Xvfb (1024 x 768) on a display of its own,
#                                exported as DISPLAY, with a runtime folder
#                                of its own as XDG_RUNTIME_DIR
#   start_window_manager         openbox on that display, once it manages windows
#   wait_until SECONDS COMMAND…  runs COMMAND until it succeeds; fails after
#                                SECONDS times KALTO_TEST_SLOWDOWN
#   KALTO_TEST_SLOWDOWN          how much longer every deadline is on this
#                                machine, exported for the tests' own waits:
#                                given, or the load per core rounded up, 2 to 10
#   screen_pids                  the processes to stop; a script adds its own
# Everything in screen_pids is stopped when the script exits.

screen_pids=()
if [[ -z ${KALTO_TEST_SLOWDOWN:-} ]]; then
  read -r load _ </proc/loadavg
  KALTO_TEST_SLOWDOWN=$(awk -v load="$load" -v cores="$(nproc)" \
    'BEGIN { s = int(load / cores + 0.999); print (s < 2 ? 2 : (s > 10 ? 10 : s)) }')
fi
export KALTO_TEST_SLOWDOWN
screen_runtime=
stop_screen_processes() {
  for p in "${screen_pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  [[ -z $screen_runtime ]] || rm -rf "$screen_runtime"
}
trap stop_screen_processes EXIT

# Xvfb takes the first display no other server holds and says which
# (-displayfd), so that two runs that start at once never share one.
# -noreset: by default Xvfb resets whenever its last client leaves, and
# drops whoever connects meanwhile (Weston, started just as another client
# left, failed so in one run of six) and forgets the root window's
# properties (the accessibility bus's address among them).
# Wayland sockets, locks and the like go to a folder of this run's own.
start_virtual_screen() {
  screen_runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR=$screen_runtime
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  local number=$screen_runtime/display
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  screen_pids+=($!)
  wait_until 10 grep -q '^[0-9][0-9]*$' "$number" || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$(<"$number")
  wait_until 5 xdpyinfo && return 0
  echo "Xvfb did not answer on $DISPLAY" >&2
  return 1
}

wait_until() {
  local deadline=$((SECONDS + $1 * KALTO_TEST_SLOWDOWN))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# A window manager that has taken the screen names itself on the root window.
start_window_manager() {
  openbox >/dev/null 2>&1 &
  screen_pids+=($!)
  wait_until 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    echo "openbox did not take the screen" >&2
}
