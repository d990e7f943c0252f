# Shared helpers of the end-to-end scripts that go through the game's title on a stage
# of 480 by 270 drawn at $scale: clicks and colours at stage positions, the title's menu
# reached by skipping the house's rise, and a saved game loaded as a player loads it.
# Source it after lib.sh, with `scale` set.
#
# Provides: click_stage, colour, pixels_of, menu_stands, skip_title_rise, load_automatic_slot.

# A click at a position of the stage.
click_stage() { click_at "$(($1 * scale))" "$(($2 * scale))"; }

# The mean colour of a box of stage pixels (x, y, w, h) of a shot as "r g b", 0 to 255.
colour() {
  convert "$work/$1.png" -crop "$(($4 * scale))x$(($5 * scale))+$(($2 * scale))+$(($3 * scale))" +repage -scale 1x1! \
    -format "%[fx:int(255*r+0.5)] %[fx:int(255*g+0.5)] %[fx:int(255*b+0.5)]" info:
}

# The number of pixels of a box of stage pixels (x, y, w, h) of a shot in a colour
# ("rgb(r,g,b)"), give or take 5%.
pixels_of() {
  convert "$work/$1.png" -crop "$(($5 * scale))x$(($6 * scale))+$(($3 * scale))+$(($4 * scale))" +repage \
    -fuzz 5% -fill black +opaque "$2" -fill white -opaque "$2" -colorspace Gray -format "%[fx:int(mean*w*h+0.5)]" info:
}

# The title's menu stands, with no panel over it: the New Game button's grey (107, 107,
# 109, its lettering included) where the scenery is a dark blue-grey (44, 44, 54) before
# the menu and a panel's violet (41, 33, 50) covers it.
menu_stands() {
  shot menu
  colour menu 130 125 30 8 | awk '{ exit !($1 > 85 && $1 < 130 && $2 > 85 && $2 < 130 && $3 > 85 && $3 < 130) }'
}

# Clicks the title (which takes clicks from its first second on) until a click has
# skipped the house's rise and the whole menu stands.
skip_title_rise() {
  _str_skipped() {
    click_stage 240 135
    menu_stands
  }
  wait_until 120 "the title's menu does not stand after clicks" _str_skipped
}

# From the title just presented: the rise skipped, Continue (shown only with a saved game
# in the store) opens the slots, and a click on the automatic slot's box loads the game
# through the loading scene 111.
load_automatic_slot() {
  skip_title_rise
  click_stage 120 174 # Continue
  _las_loaded() {
    click_stage 250 150 # the automatic slot's box
    has_trace "^Switching to scene 111\$"
  }
  wait_until 120 "the automatic slot was not loaded" _las_loaded
}
