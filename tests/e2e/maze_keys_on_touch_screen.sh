#!/usr/bin/env bash
# The real binary on a machine that says it has a touch screen
# (PUMMELNEST_TOUCH=1; the virtual screen has none): the maze brings a pad
# of on-screen keys in a window of its own beside the game window, without
# covering it; its up key moves the beetle as the Up key does, and its stop
# stops it; the pad goes with the maze.
# Usage: maze_keys_on_touch_screen.sh GAME_DIR [wm]
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"

GAME_ENV=(PUMMELNEST_TOUCH=1)
prepare_play_dir "$1"
enter_room "${2:-}"
[[ -z "$(window_of_width other)" ]] || fail "the pad stands in the room"
click_at 364 260
wait_pixel 3000 20 300 "srgb(212,208,200)" || fail "the beetle did not open the maze"
wait_idle
click_at 252 117
wait_idle
pad=$(wait_for_window other 50)
[[ -n "$pad" ]] || fail "no pad of on-screen keys beside the maze"
eval "$(xdotool getwindowgeometry --shell "$pad")"
PAD_X=$X PAD_Y=$Y
((PAD_X >= ORIGIN_X + 631 || PAD_X + WIDTH <= ORIGIN_X)) || fail "the pad at $PAD_X,$PAD_Y covers the game window at $ORIGIN_X,$ORIGIN_Y"
# three buttons and two gaps of a quarter of one; the middle column's centre
cell=$((WIDTH * 2 / 7))
middle=$((cell + cell / 4 + cell / 2))
((cell >= 32)) || fail "the pad's keys are $cell px, too small for a finger"
shot maze-pad
still=$(window_sum)
# the up key: the middle of the top row's button
xdotool mousemove $((PAD_X + middle)) $((PAD_Y + cell / 2)) click 1
wait_idle
game_sleep 400
moved=$(window_sum)
[[ "$moved" != "$still" ]] || fail "the pad's up key did not move the beetle"
xdotool mousemove $((PAD_X + middle)) $((PAD_Y + middle)) click 1
wait_idle
stopped=$(window_sum)
game_sleep 500
[[ "$(window_sum)" == "$stopped" ]] || fail "the pad's stop did not stop the beetle"
# leaving the maze takes the pad away
click_at 604 404
wait_idle
click_at "$YES_X" "$YES_Y"
wait_idle
for _ in $(seq 30); do [[ -z "$(window_of_width other)" ]] && break; sleep 0.1; done
[[ -z "$(window_of_width other)" ]] || fail "the pad stayed after the maze was left"
echo "the maze's keys stand on the screen on a touch screen"
