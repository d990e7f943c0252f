#!/usr/bin/env bash
# End-to-end checks that play the preview in the game binary as a player does, under a
# private Xvfb server at drawing scale 2, with a screenshot of each room kept in an
# output folder. Progress is judged by the game's traces (each scene switch, each
# scene's first frame); a screenshot decides only where no trace tells (a journal page
# open, an item gone from the inventory bar).
#   new-game  a store that holds only the tutorial switched off (TutorialEnabled false):
#             the splash (61) and the content warning (114) are left by clicks, the
#             title's (42) New Game starts at once, the first slide's (43) Skip leads
#             through the loading scenes into the entrance hall (31), whose monologue is
#             read by clicks before its door leads into the dining room (29); its
#             cut-scene, clicked through, ends in the plain bedroom (28), not the
#             tutorial's. There the wake-up is read, the journal taken from the chest and
#             its first page read in the journal (50), and the door leads out to the
#             stairs corridor (27).
#   kid-room  a store whose automatic slot holds a game late in the route: the west
#             corridor (24) with the door handle and the brush with paint, the wallpaper
#             removed and journal page 4 read. Loaded from the title (Continue, then the
#             automatic slot), the handle is fitted on the kid-room door, the glyph
#             painted on the portrait once it has turned, its cut-scene clicked through,
#             and the door leads into the kid's room (32), whose two lines are clicked
#             through until the monster strikes and the end-of-preview screen (116)
#             follows; a key there returns to the title.
#
# Usage: playthrough.sh <new-game|kid-room> <pale_lantern binary> <close_window tool>
#                       <save_fixture tool> <output folder for the screenshots>
set -euo pipefail

scenario=$1
binary=$(readlink -f "$2")
close_window=$(readlink -f "$3")
save_fixture=$(readlink -f "$4")
shots=$5
title="Pale Lantern PREVIEW"
label="playthrough $scenario"
# shellcheck source=lib.sh
source "$(dirname "$0")/lib.sh"

export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export PL_STORAGE_DIR="$work/store"
mkdir -p "$PL_STORAGE_DIR"
rm -rf "$shots"
mkdir -p "$shots"
scale=2
start_xvfb $((480 * scale))x$((270 * scale))

# A click at a position of the 480 by 270 stage.
click_stage() { click_at "$(($1 * scale))" "$(($2 * scale))"; }

# The number of pixels that differ between two shots, over the whole screen or inside a
# box of stage pixels (x, y, w, h).
differ() {
  local crop=()
  [ $# -gt 2 ] && crop=(-crop "$(($5 * scale))x$(($6 * scale))+$(($3 * scale))+$(($4 * scale))" +repage)
  convert "$work/$1.png" "${crop[@]}" "$work/a.png"
  convert "$work/$2.png" "${crop[@]}" "$work/b.png"
  { compare -metric AE -fuzz 10% "$work/a.png" "$work/b.png" null: 2>&1 || true; } |
    awk '$1 ~ /^[0-9.e+]+$/ { printf "%d", $1; next } { print "not a count: " $0 }'
}

# The scene switches asked for so far, and whether more have been since a count.
switches() { messages | grep -c '^Switching to scene ' || true; }
switched_since() { [ "$(switches)" -gt "$1" ]; }
# Whether the scene's first frame has been shown at least the given number of times.
presented_times() { [ "$(messages | grep -c "^Presented first frame of scene $1\$" || true)" -ge "$2" ]; }

# The room's screenshot, kept as <n>-<name>.png in the output folder once the screen has
# settled (a fade-in over, at most a little animation left such as a pulsing prompt:
# fewer than 4% of the pixels change over six frames), or after 30 s as it then stands; a screen that leaves by
# itself meanwhile (the splash) is kept as it stood last before the switch.
shot_count=0
room_shot() {
  local deadline before
  deadline=$(deadline_in 30)
  before=$(switches)
  shot first
  while :; do
    wait_frames 6
    switched_since "$before" && cp "$work/first.png" "$work/second.png" && break
    shot second
    [ "$(differ first second)" -lt $((5200 * scale * scale)) ] && break
    past "$deadline" && break
    cp "$work/second.png" "$work/first.png"
  done
  shot_count=$((shot_count + 1))
  cp "$work/second.png" "$shots/$(printf '%02d' "$shot_count")-$1.png"
  cp "$work/second.png" "$work/$1.png"
}

# Clicks at the stage points given (x y x y ...) in turn, again and again, until a trace
# matches the extended regular expression or, for "-", until a new scene switch is
# asked for; fails after the given seconds. The clicks begin only when that has not
# happened yet (the splash leaves by itself after some seconds).
click_until() {
  local seconds=$1 message=$2 _cu_trace=$3 _cu_before
  shift 3
  _cu_before=$(switches)
  local points=("$@")
  led_on() {
    if [ "$_cu_trace" = - ]; then switched_since "$_cu_before"; else has_trace "$_cu_trace"; fi
  }
  clicks_lead_on() {
    local i
    led_on && return 0
    for ((i = 0; i < ${#points[@]}; i += 2)); do
      click_stage "${points[i]}" "${points[i + 1]}"
      led_on && return 0
    done
    return 1
  }
  wait_until "$seconds" "$message" clicks_lead_on
}

if [ "$scenario" = new-game ]; then
  "$save_fixture" "$PL_STORAGE_DIR" TutorialEnabled=false || fail "the fixture store was not written"
  start_game "$binary"
  wait_window "$title"

  # ---- The splash and the content warning, each left by a click ------------------------
  wait_presented 61
  room_shot splash
  click_until 120 "the splash did not lead to the content warning" '^Switching to scene 114$' 240 135
  wait_presented 114
  room_shot warning
  click_until 120 "the content warning did not lead to the title" '^Switching to scene 42$' 240 135

  # ---- The title: New Game starts at once (the automatic slot holds no game) -----------
  wait_presented 42
  room_shot title
  click_until 120 "New Game did not lead to the first slide" '^Switching to scene 43$' 120 129

  # ---- The first slide's Skip (it answers from 6 s on), the loading scenes, the hall ----
  wait_presented 43
  room_shot slide
  click_until 120 "the Skip button did not lead to the intro's loading scene" '^Switching to scene 111$' 450 257
  wait_presented 31 180

  # ---- The arrival: clicks read the monologue, then the dining-room door opens ----------
  # The door's hotspot (region 5 from (360, 70), 50 by 120); a click moves the monologue
  # on wherever it falls, and leads through the door once the monologue has ended.
  room_shot hall
  click_until 180 "the arrival did not lead through the dining-room door" - 395 160
  has_trace '^Switching to scene 29$' || fail "the dining-room door did not lead straight to the dining room"

  # ---- The first dining-room visit, clicked through to the collapse ---------------------
  wait_presented 29
  room_shot dining
  click_until 300 "the dining-room visit did not end" - 440 20
  has_trace '^Switching to scene 51$' && fail "the tutorial's bedroom followed with the tutorial switched off"
  has_trace '^Switching to scene 28$' || fail "the collapse did not lead to the bedroom"

  # ---- The bedroom: the wake-up, the journal from the chest, its first page ------------
  # Clicks move the wake-up's two lines on; then a click on the chest (region 11 from
  # (60, 170), 80 by 50) takes the journal lying on it (from (80, 172)), which goes to the
  # inventory bar's first slot (94, 252), ahead of the phone; a click there opens the
  # journal. (The bar stands from the start: a click on that slot before the journal is
  # taken would pick the phone, which the chest refuses.)
  wait_presented 28 120
  room_shot bedroom
  # The room brightens slowly as the player wakes, so the folder is told from the chest
  # under it by how much brighter it is, not by a change since an earlier shot. Both
  # boxes lie on the chest's lid, above the dialog panel (from y 181): a box under the
  # panel would measure the panel whenever a line is shown, as it is after each click.
  brightness() {
    convert "$work/$1.png" -crop "$(($4 * scale))x$(($5 * scale))+$(($2 * scale))+$(($3 * scale))" +repage \
      -colorspace Gray -format "%[fx:mean]" info:
  }
  journal_taken() {
    click_stage 125 205
    wait_frames 4
    shot chest
    awk -v folder="$(brightness chest 82 173 26 7)" -v chest="$(brightness chest 114 174 22 6)" \
      'BEGIN { exit !(folder < 1.3 * chest) }'
  }
  wait_until 180 "the journal was not taken from the chest" journal_taken
  click_until 60 "the inventory's journal did not open the journal" '^Switching to scene 50$' 94 252
  wait_presented 50
  room_shot journal
  # The first page's thumbnail (from (50, 30), 40 by 50) opens the page over the index.
  page_open() {
    click_stage 70 55
    shot page
    [ "$(differ journal page)" -gt $((20000 * scale * scale)) ]
  }
  wait_until 60 "the journal's first page did not open" page_open
  room_shot page1
  # The page's close button (452, 24), then the journal's exit (452, 248).
  click_until 60 "the journal was not left" - 452 24 452 248
  bedroom_again() { presented_times 28 2; }
  wait_until 180 "the journal did not lead back to the bedroom" bedroom_again

  # ---- The remark on the journal, clicked through, and the door (region 10) ------------
  room_shot bedroom_remark
  click_until 120 "the bedroom door did not lead out" - 25 135
  wait_presented 27 180
  room_shot stairs_corridor
  for scene in 51 15; do
    has_trace "^Switching to scene $scene\$" && fail "the game went to scene $scene on the way"
  done
  summary="splash, warning, title, slide, hall (31), dining room (29), bedroom (28), journal (50), stairs corridor (27)"

elif [ "$scenario" = kid-room ]; then
  "$save_fixture" "$PL_STORAGE_DIR" Current_Scene=Scene_Corridor2 SaveSlot0.Current_Scene=Scene_Corridor2 \
    SaveSlot0.Can_Move=true SaveSlot0.Can_Save=true SaveSlot0.Corridor3_Wallpaper_Removed=true \
    SaveSlot0.JournalPage04_Read=true SaveSlot0.DoorHandle_PickedUp=true "SaveSlot0.SaveDate=2026-12-13 10:00:00" \
    Slot0Inv1+=BrushWithPaint Slot0Inv1+=DoorHandle || fail "the fixture store was not written"
  start_game env PL_START_SCENE=42 "$binary"
  wait_window "$title"

  # ---- The title: Continue, then the automatic slot's box ------------------------------
  # The first click skips the house's rise; with the slots open, the point of Continue
  # lies on the empty first manual slot, which takes no click.
  wait_presented 42
  room_shot title
  click_until 120 "the automatic slot was not loaded through the loading scene" '^Switching to scene 111$' 120 174 250 145
  wait_presented 24 180

  # ---- The west corridor: the handle, then the glyph -----------------------------------
  # The inventory bar holds the brush with paint in its first slot (94, 252) and the door
  # handle in its second (132, 252). The handle picked and used on the kid-room door
  # (region 0 from (120, 110), 60 by 130) leaves the bar: its slot empties.
  room_shot west_corridor
  cp "$work/west_corridor.png" "$work/before.png"
  slot_emptied() {
    shot now
    [ "$(differ before now "$1" 240 28 28)" -gt $((150 * scale * scale)) ]
  }
  handle_fitted() {
    click_stage 132 252
    click_stage 150 175
    slot_emptied 118
  }
  wait_until 120 "the door handle was not fitted" handle_fitted
  room_shot handle_fitted
  # The portrait turns for some seconds; then the brush with paint used on it (region 1
  # from (200, 70), 60 by 60) paints the glyph and leaves the bar. Until the portrait has
  # turned, the brush is refused and stays; no click goes to the door, which kills the
  # player while the portrait is unguarded.
  glyph_painted() {
    click_stage 94 252
    click_stage 230 100
    slot_emptied 80
  }
  wait_until 120 "the glyph was not painted on the portrait" glyph_painted
  room_shot glyph
  # Clicks move the glyph's cut-scene on; once it has ended the door opens.
  click_until 120 "the kid-room door did not open after the glyph" - 240 135 150 175
  has_trace '^Switching to scene 107$' || fail "the kid-room door did not go through the loading scene"
  has_trace '^Switching to scene 15$' && fail "the portrait killed the player"

  # ---- The kid's room: two lines clicked through, the monster, the end of the preview ---
  wait_presented 32 180
  room_shot kid_room
  click_until 180 "the kid's room did not lead to the end-of-preview screen" '^Switching to scene 116$' 240 135
  wait_presented 116 120
  # The thank-you text fades in from 3 s on; keys are taken from 8 s on.
  room_shot end_of_preview
  key_leaves() {
    xdotool key space
    wait_frames 3
    has_trace '^Switching to scene 42$'
  }
  wait_until 120 "a key did not leave the end-of-preview screen" key_leaves
  presented_twice() { presented_times 42 2; }
  wait_until 120 "the title did not come back" presented_twice
  room_shot title_again
  summary="title, west corridor (24), handle, glyph, kid's room (32), end of preview (116), title (42)"
else
  fail "no scenario $scenario"
fi

"$close_window" "$window"
wait_game
[ "$rc" = 0 ] || fail "exit code $rc after closing the window"
echo "ok ($scenario: $summary; $shot_count screenshots in $shots)"
