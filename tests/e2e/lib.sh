# Shared helpers of the end-to-end scripts: a private Xvfb server, the program under
# test in the background, its trace lines, and waits. Source it after setting `label`
# (the name failures are reported under).
#
# Every wait has a deadline and polls its condition: a loaded machine (a sanitizer build
# beside other tests) takes its time, a quiet one goes on at once. Where a check needs
# the program to have run some steps (the pointer taken in before a press, a menu at
# rest), it counts frames (the "Test hook: frame <n>" traces) rather than time.
#
# Provides: $work (a temporary folder, removed at exit), fail, start_xvfb, start_game,
# wait_game (sets rc), wait_window (sets window), wait_until, wait_trace,
# wait_presented, frame_count, wait_frames, click_at, messages, screen_brightness, shot,
# light_pixels, changed, seconds_since.

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/pl-e2e-XXXXXX")
xvfb_pid=""
# PL_E2E_KEEP=<folder>: checks copy their screenshots there, and a failed check its
# whole work folder.
[ -z "${PL_E2E_KEEP:-}" ] || mkdir -p "$PL_E2E_KEEP"
game_pid=""
rc=""
window=""

# The programs under test share the machine with other tests: each gets two rasteriser
# threads, not one per core; and they trace their frames for the waits below.
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
export PL_TRACE_FRAMES=1

cleanup() {
  [ -n "$game_pid" ] && kill -9 "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL (${label:-e2e}): $*" >&2
  # PL_E2E_KEEP=<folder> keeps a failed check's screenshots and output for a look.
  if [ -n "${PL_E2E_KEEP:-}" ]; then
    cp -r "$work" "$PL_E2E_KEEP/" && echo "kept in $PL_E2E_KEEP/$(basename "$work")" >&2
  fi
  for f in out err; do
    [ -f "$work/$f" ] && { echo "--- std$f (without frame traces):" >&2; grep -v ': Test hook: frame ' "$work/$f" | head -c 4000 >&2; }
  done
  exit 1
}

# The sanitizer build: SDL's desktop-bus connection leaks by design.
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# The clock in microseconds, and the seconds (with a fraction) since such a reading.
now_us() { echo "${EPOCHREALTIME/[.,]/}"; }
seconds_since() { awk -v a="$1" -v b="${EPOCHREALTIME/[.,]/}" 'BEGIN { printf "%.2f", (b - a) / 1e6 }'; }
# The reading the given seconds (a fraction allowed) from now, and whether it has come.
deadline_in() { awk -v n="${EPOCHREALTIME/[.,]/}" -v s="$1" 'BEGIN { printf "%.0f", n + s * 1e6 }'; }
past() { [ "${EPOCHREALTIME/[.,]/}" -ge "$1" ]; }
# A short pause of the polls, without starting a process (a loaded machine starts
# processes slowly): a read that times out on a pipe nobody writes to.
exec {nap_fd}<> <(:)
nap() { read -rt "$1" -u "$nap_fd" || true; }

# Runs a command every twentieth of a second until it succeeds; fails with the message
# when the given seconds pass first, or when the program under test has ended without
# the command succeeding.
# (The helpers' own variables have names of their own: the commands they run see them.)
wait_until() {
  local _wu_seconds=$1 _wu_message=$2 _wu_deadline
  shift 2
  _wu_deadline=$(deadline_in "$_wu_seconds")
  while :; do
    "$@" && return 0
    [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null && { "$@" && return 0; fail "$_wu_message (the program ended)"; }
    past "$_wu_deadline" && fail "$_wu_message (waited ${_wu_seconds}s)"
    nap 0.05
  done
}

# Starts Xvfb with a screen of the given size ("1920x1080") on a display number it
# picks itself (free even when tests run in parallel).
start_xvfb() {
  local size=$1
  # -noreset: the server keeps running unchanged when a run of the game closes its
  # last connection, so a second run never meets a server in the middle of a reset.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local deadline
  deadline=$(deadline_in 30)
  until [ -s "$work/display" ]; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    past "$deadline" && fail "Xvfb gave no display number"
    nap 0.05
  done
  export DISPLAY=":$(head -n1 "$work/display")"
  # The server answers before any program under test connects.
  answers() { xdotool getdisplaygeometry >/dev/null 2>&1; }
  wait_until 30 "Xvfb on $DISPLAY does not answer: $(cat "$work/xvfb.log")" answers
}

# Runs a program in the background with the real X11 video driver, in $work, with its
# standard output in $work/out and its standard error in $work/err.
start_game() {
  rm -f "$work/out" "$work/err"
  (cd "$work" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$@" >"$work/out" 2>"$work/err") &
  game_pid=$!
}

# Waits up to the given seconds (a fraction allowed; by default three minutes: a
# sanitizer build's way out holds its leak scan, which takes seconds, and many more on a
# loaded machine) for the program to end, and sets rc to its exit code.
wait_game() {
  local seconds=${1:-180} deadline
  deadline=$(deadline_in "$seconds")
  while kill -0 "$game_pid" 2>/dev/null; do
    past "$deadline" && fail "the program did not end within ${seconds}s"
    nap 0.02
  done
  rc=0
  wait "$game_pid" || rc=$?
  game_pid=""
}

# The trace messages, without their "<file>:<line>: " origin and without the frame
# traces. (A reader that stops early, grep -q, ends it with SIGPIPE: that is no failure.)
messages() { sed -E '/: Test hook: frame [0-9]+$/d; s/^[^:]*:[0-9]+: //' "$work/out" 2>/dev/null || true; }
has_trace() { messages | grep -qE "$1"; }

# Waits up to the given seconds (default 120) for a trace message matching the
# extended regular expression.
wait_trace() {
  wait_until "${2:-120}" "no trace \"$1\"" has_trace "$1"
}

# Waits until the first frame of the scene has been shown.
wait_presented() {
  wait_trace "^Presented first frame of scene $1\$" "${2:-120}"
}

# Waits until a visible window has the given title and, if given, the extended regular
# expression matches a trace message; sets window.
wait_window() {
  local _ww_title=$1 _ww_ready=${2:-}
  window_up() {
    window=$(xdotool search --onlyvisible --name "^${_ww_title}\$" 2>/dev/null | head -n1 || true)
    [ -n "$window" ]
  }
  wait_until 120 "no window titled \"$_ww_title\"" window_up
  [ -z "$_ww_ready" ] || wait_trace "$_ww_ready"
}

# The number of frames the program has begun (0 before the first; each is traced once,
# in order).
frame_count() { grep -c ': Test hook: frame [0-9]*$' "$work/out" 2>/dev/null || true; }

# Waits until the given number of frames more than now have begun: the program has then
# run at least that many frames less one to their end, whatever the machine's speed.
wait_frames() {
  local _wf_target
  _wf_target=$(($(frame_count) + $1))
  frames_reached() { [ "$(frame_count)" -ge "$_wf_target" ]; }
  wait_until 60 "the program did not run $1 more frames" frames_reached
}

# Moves the pointer to a point of the screen and waits until the server has it there.
# A pointer already there is left alone: xdotool's --sync waits for a move that then
# never comes, for 15 s, which on a slow game also lets the program run on far past
# what the check meant (a second click on the same spot landing in the next scene).
move_pointer() {
  local _mp_x _mp_y
  eval "$(xdotool getmouselocation --shell 2>/dev/null | sed -nE 's/^X=([0-9]+)$/_mp_x=\1/p; s/^Y=([0-9]+)$/_mp_y=\1/p')"
  [ "${_mp_x:-}" = "$1" ] && [ "${_mp_y:-}" = "$2" ] && return 0
  xdotool mousemove --sync "$1" "$2"
}

# A click at a point of the screen, as a hand makes it: the pointer rests on the place
# until the program has taken it in (actors see a move one step late), the button is
# held over some frames (press and release in different steps), and the release is
# taken in before the click returns (unless the click ended the program).
click_at() {
  move_pointer "$1" "$2"
  wait_frames 4
  xdotool mousedown 1
  wait_frames 3
  xdotool mouseup 1
  local _ca_target
  _ca_target=$(($(frame_count) + 3))
  release_taken() { [ "$(frame_count)" -ge "$_ca_target" ] || ! kill -0 "$game_pid" 2>/dev/null; }
  wait_until 60 "the program did not take the release in" release_taken
}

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
# of the screen (x, y, w, h), as a whole number.
changed() {
  local geometry="$3x$4+$1+$2"
  convert "$work/first.png" -crop "$geometry" +repage "$work/a.png"
  convert "$work/second.png" -crop "$geometry" +repage "$work/b.png"
  { compare -metric AE -fuzz 2% "$work/a.png" "$work/b.png" null: 2>&1 || true; } | awk '$1 ~ /^[0-9.e+]+$/ { printf "%d", $1; next } { print "not a count: " $0 }'
}

# Two shots "first" and "second", the given number of frames apart.
shots_apart() {
  shot first
  wait_frames "$1"
  shot second
}

# Waits until a box of the screen (x, y, w, h) is at rest: fewer than the given number
# of pixels (default 50) change over six frames. Leaves the last shot as "second".
wait_still() {
  local _ws_box="$1 $2 $3 $4" _ws_most=${5:-50}
  box_still() {
    shots_apart 6
    # shellcheck disable=SC2086
    [ "$(changed $_ws_box)" -lt "$_ws_most" ]
  }
  wait_until 60 "the screen at ($_ws_box) did not come to rest" box_still
}
