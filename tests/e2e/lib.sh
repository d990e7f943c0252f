# Shared helpers of the end-to-end scripts: a private Xvfb server, the program under
# test in the background, and its trace lines. Source it after setting `label` (the
# name failures are reported under).
#
# Provides: $work (a temporary folder, removed at exit), fail, start_xvfb, start_game,
# wait_game (sets rc), wait_window (sets window), messages, screen_brightness, shot,
# light_pixels, changed.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/pl-e2e-XXXXXX")
xvfb_pid=""
game_pid=""
rc=""
window=""

cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL (${label:-e2e}): $*" >&2
  for f in out err; do
    [ -f "$work/$f" ] && { echo "--- std$f:" >&2; head -c 4000 "$work/$f" >&2; }
  done
  exit 1
}

# The sanitizer build: SDL's desktop-bus connection leaks by design.
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Starts Xvfb with a screen of the given size ("1920x1080") on a display number it
# picks itself (free even when tests run in parallel).
start_xvfb() {
  local size=$1
  # -noreset: the server keeps running unchanged when a run of the game closes its
  # last connection, so a second run never meets a server in the middle of a reset.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.05
  done
  [ -s "$work/display" ] || fail "Xvfb gave no display number"
  export DISPLAY=":$(head -n1 "$work/display")"
  # The server answers before any program under test connects.
  for _ in $(seq 1 200); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && return
    sleep 0.05
  done
  fail "Xvfb on $DISPLAY does not answer: $(cat "$work/xvfb.log")"
}

# Runs a program in the background with the real X11 video driver, in $work, with its
# standard output in $work/out and its standard error in $work/err.
start_game() {
  (cd "$work" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$@" >"$work/out" 2>"$work/err") &
  game_pid=$!
}

# Waits up to the given seconds for the program to end and sets rc to its exit code.
wait_game() {
  local seconds=$1
  for _ in $(seq 1 $((seconds * 20))); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
      rc=0
      wait "$game_pid" || rc=$?
      game_pid=""
      return
    fi
    sleep 0.05
  done
  fail "the program did not end within ${seconds}s"
}

# Waits until a visible window has the given title and the given extended regular
# expression matches a line of the program's standard output; sets window.
wait_window() {
  local title=$1 ready=$2
  for _ in $(seq 1 1200); do
    kill -0 "$game_pid" 2>/dev/null || fail "the program ended before its window appeared"
    window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && grep -qE "$ready" "$work/out" && return
    sleep 0.05
  done
  fail "no window titled \"$title\""
}

# The trace messages, without their "<file>:<line>: " origin.
messages() { sed -E 's/^[^:]*:[0-9]+: //' "$work/out"; }

# Mean brightness of the whole screen (0 black, 1 white).
screen_brightness() {
  import -window root "$work/shot.png" 2>/dev/null || fail "no screenshot"
  convert "$work/shot.png" -colorspace Gray -format "%[fx:mean]" info:
}

# A screenshot of the whole screen as $work/<name>.png.
shot() { import -window root "$work/$1.png" 2>/dev/null || fail "no screenshot"; }

# The number of light pixels (text) in a box of a shot (x, y, w, h in screen pixels).
light_pixels() {
  convert "$work/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 60% -format "%[fx:int(mean*w*h)]" info:
}

# The number of pixels that differ between the shots "first" and "second" inside a box
# of the screen (x, y, w, h).
changed() {
  local geometry="$3x$4+$1+$2"
  convert "$work/first.png" -crop "$geometry" +repage "$work/a.png"
  convert "$work/second.png" -crop "$geometry" +repage "$work/b.png"
  compare -metric AE -fuzz 2% "$work/a.png" "$work/b.png" null: 2>&1 || true
}

# Runs a command every tenth of a second until it succeeds or the given seconds pass;
# fails with the given message then. A slow machine (a sanitizer build under load)
# takes its time; a fast one goes on at once.
wait_until() {
  local seconds=$1 message=$2
  shift 2
  for _ in $(seq 1 $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$message"
}
