#!/usr/bin/env bash
# The real binary on a virtual screen plays the maze: the room's beetle opens
# it, level 1 is chosen (no birds), and the beetle is steered to the house by
# arrow keys, each leg running until a wall stops it. On the way a held arrow
# key drives one leg (the key repeat must not change the motion) and a Shift
# on its own stops the beetle. The house puts the room's beetle on the shelf,
# and after quitting line 4 of the progress file records the maze as won.
# Set E2E_SHOTS to a folder to keep screenshots.
# Usage: play_maze.sh GAME_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"

# Positions in the game window: the room's beetle and the same pixel of it
# on the shelf, the level-1 button, a spot of the maze's bare ground.
BEETLE_X=364 BEETLE_Y=260
SHELF_X=54 SHELF_Y=254
LEVEL1_X=252 LEVEL1_Y=117
GROUND_X=20 GROUND_Y=300
BUTTON_FACE="srgb(212,208,200)"

# Taps KEY and waits until the beetle has run into the next wall.
leg() {
  xdotool key "$1"
  wait_idle
  wait_still
}

started=$SECONDS
prepare_play_dir "$1"
enter_room
beetle_colour=$(pixel_at "$BEETLE_X" "$BEETLE_Y" room)

click_at "$BEETLE_X" "$BEETLE_Y"
wait_idle
click_at "$LEVEL1_X" "$LEVEL1_Y"
wait_idle
[[ "$(pixel_at "$GROUND_X" "$GROUND_Y" maze)" == "$BUTTON_FACE" ]] || fail "the maze did not open over the room"

leg Up
# along the top, the arrow held down with its key repeat
xdotool keydown Right
wait_idle
wait_still
xdotool keyup Right

# down through the first bird's column; Shift alone stops the beetle on the way
xdotool key Down
wait_idle
moving_a=$(window_sum)
sleep 0.4
moving_b=$(window_sum)
[[ "$moving_a" != "$moving_b" ]] || fail "the beetle does not move after Down"
xdotool key Shift_L
wait_idle
stopped_a=$(window_sum stopped)
sleep 0.5
stopped_b=$(window_sum)
[[ "$stopped_a" == "$stopped_b" ]] || fail "Shift did not stop the beetle"
leg Down

leg Left
leg Up
leg Right
leg Up
leg Left
# down through the second bird's stretch: no bird at level 1
leg Down
leg Right
wait_idle  # the winning sound
wait_until 50 pixel_is_not "$GROUND_X" "$GROUND_Y" "$BUTTON_FACE" || true

[[ "$(pixel_at "$GROUND_X" "$GROUND_Y" won)" != "$BUTTON_FACE" ]] || fail "the maze still stands after the house"
[[ "$(pixel_at "$SHELF_X" "$SHELF_Y" shelf)" == "$beetle_colour" ]] || fail "the room's beetle is not on the shelf"
[[ "$(pixel_at "$BEETLE_X" "$BEETLE_Y" left)" != "$beetle_colour" ]] || fail "the room's beetle is still in its old place"
quit_by_door
[[ "$(progress_line 4)" == 1 ]] || fail "line 4 of m1.dat is '$(progress_line 4)', not 1"
echo "maze played to the house at level 1 in $((SECONDS - started)) s"
