#!/usr/bin/env bash
# End-to-end check of the front end in the game binary, started as a player starts it:
#   1. the splash shows and a click leaves it for the content warning, a click there
#      leads to the title, the title music is heard once the menu stands, and New Game
#      reaches the first intro slide;
#   2. from a new start, the music is switched off in the settings (closed with the
#      back key), and Quit in the menu ends the game with exit code 0, the option saved
#      in the store;
#   3. the next start reaches the title with the music off, and Quit ends it with 0.
# Sound goes through SDL's disk driver into a file, written at the pace of playback.
#
# Usage: front_end.sh <pale_lantern binary> <close_window tool>
set -euo pipefail

binary=$(readlink -f "$1")
close_window=$(readlink -f "$2")
title="Pale Lantern PREVIEW"
label="front end"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"
# Nothing here looks at drawing scale 4: the stage is drawn twice as large, on a screen
# of a quarter of the pixels.
scale=2
start_xvfb 960x540

# A click at a position of the 480 by 270 stage.
click_stage() { click_at "$(($1 * scale))" "$(($2 * scale))"; }

# The loudest sample (0 to 32767) of the recorded sound after the byte offset.
loudest_after() {
  python3 - "$work/audio.raw" "$1" <<'PY'
import array, sys
data = open(sys.argv[1], 'rb').read()[int(sys.argv[2]):]
samples = array.array('h', data[: len(data) // 2 * 2])
print(max((abs(s) for s in samples), default=0))
PY
}
audio_bytes() { stat -c %s "$work/audio.raw" 2>/dev/null || echo 0; }

# Starts the game in the scene (the splash when none is given), its sound recorded.
start_in() {
  rm -f "$work/audio.raw"
  start_game env ${1:+PL_START_SCENE=$1} SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio.raw" "$binary"
  wait_window "$title"
  wait_presented "${1:-61}"
}

# The mean colour of a box of stage pixels (x, y, w, h) of a shot as "r g b", 0 to 255.
colour() {
  convert "$work/$1.png" -crop "$(($4 * scale))x$(($5 * scale))+$(($2 * scale))+$(($3 * scale))" +repage -scale 1x1! \
    -format "%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]" info:
}
# The title's menu stands, with no panel over it: the New Game button shows its grey
# (107, 107, 109) where the scenery is dark before.
menu_stands() {
  shot menu
  colour menu 130 125 30 8 | awk '{ exit !($1 > 85 && $1 < 130 && $2 > 85 && $2 < 130 && $3 > 85 && $3 < 130) }'
}
# The settings panel stands over the menu: its brass left border (171, 148, 101 across
# its three pixels) where the menu shows dark trees.
settings_shown() {
  shot settings
  colour settings 136 140 3 30 | awk '{ exit !($1 > 130 && $2 > 110 && $3 < $1 - 40) }'
}

# In the title: clicks until a click skips the house's rise (the title takes clicks from
# its first second on), so that the whole menu stands at once.
skip_title_intro() {
  skipped() {
    click_stage 240 135
    menu_stands
  }
  wait_until 120 "the title's menu does not stand after clicks" skipped
}

# From the start to the title as a player goes: the splash (left with a click), then
# the content warning, which takes clicks from 1.5 s of its game time on: clicks until
# one leads on.
to_title() {
  splash_shows() { [ "$(screen_brightness)" != "0" ]; }
  wait_until 60 "the splash shows nothing" splash_shows
  left_splash() {
    click_stage 240 135
    has_trace "^Switching to scene 114\$"
  }
  wait_until 120 "clicks on the splash did not lead to the warning" left_splash
  wait_presented 114
  left_warning() {
    click_stage 240 135
    has_trace "^Switching to scene 42\$"
  }
  wait_until 120 "clicks on the warning did not lead to the title" left_warning
  wait_presented 42
}

# The loudest sound once the title's menu stands, over 2.5 s of sound and at least as
# many seconds of the game's frames.
title_loudness() {
  skip_title_intro
  local from frames
  from=$(audio_bytes)
  frames=$(($(frame_count) + 163))  # 2.5 s at 65 frames a second
  heard_long_enough() { [ "$(audio_bytes)" -ge $((from + 44100 * 4 * 5 / 2)) ] && [ "$(frame_count)" -ge "$frames" ]; }
  wait_until 120 "the title's sound was not recorded" heard_long_enough
  loudest_after "$from"
}

quit_from_menu() {
  click_stage 120 219  # Quit
  wait_game
  [ "$rc" -eq 0 ] || fail "Quit ended the game with exit code $rc"
}

# ---- 1: splash, warning, title with its music, New Game to the first intro slide ---------
start_in
to_title
loud=$(title_loudness)
[ "$loud" -gt 1000 ] || fail "the title music is not heard with the music on (loudest sample $loud)"
shot title
click_stage 120 129  # New Game
wait_trace "^Switching to scene 43\$" 60
wait_presented 43
# The slide fades its Skip button in (its light word in the bottom-right corner, where
# the title shows dark ground) from its fifth second on.
skip_box="$((430 * scale)) $((250 * scale)) $((40 * scale)) $((14 * scale))"
# shellcheck disable=SC2086
title_skip=$(light_pixels title $skip_box)
slide_skip=0
slide_shows() {
  shot slide
  # shellcheck disable=SC2086
  slide_skip=$(light_pixels slide $skip_box)
  [ "$slide_skip" -gt $((title_skip + 30 * scale * scale)) ]
}
wait_until 60 "the first intro slide does not show ($slide_skip light pixels where the title has $title_skip)" slide_shows
"$close_window" "$window"
wait_game

# ---- 2: music off in the settings, then Quit ---------------------------------------------
start_in
to_title
skip_title_intro
click_stage 443 221  # Settings
wait_until 60 "the settings did not open" settings_shown
wait_still $((270 * scale)) $((152 * scale)) $((30 * scale)) $((28 * scale))
cp "$work/second.png" "$work/box_before.png"
click_stage 285 166  # the music box
box_toggled() {
  cp "$work/box_before.png" "$work/first.png"
  shot second
  [ "$(changed $((270 * scale)) $((152 * scale)) $((30 * scale)) $((28 * scale)))" -gt 20 ]
}
wait_until 60 "the music box did not change at a click" box_toggled
xdotool key Escape  # the back key closes the settings
wait_until 60 "the menu is not back after the back key" menu_stands
quit_from_menu
grep -rq "OPT_BGMEnabledf" "$PL_STORAGE_DIR" || fail "the store does not hold the music switched off"

# ---- 3: the next start keeps the music off -----------------------------------------------
start_in
to_title
quiet=$(title_loudness)
[ "$quiet" -lt 100 ] || fail "the title music is heard after it was switched off (loudest sample $quiet)"
quit_from_menu
[ -n "${PL_E2E_KEEP:-}" ] && cp "$work"/*.png "$PL_E2E_KEEP"/
echo "front end: splash, warning and title (music $loud), new game to the first slide ($slide_skip light pixels on its Skip button), music off saved and kept at the next start (loudest $quiet), quit with 0"
