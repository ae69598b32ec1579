#!/usr/bin/env bash
# While a sound is waited for the game takes no input, and what the child
# does meanwhile is dropped, not handled after the sound: a door click in
# the middle of the welcome asks nothing. The error box still answers at
# once, and its window destroyed by another client counts as answered
# instead of ending the game with an X error.
# Usage: waited_sounds.sh GAME_DIR
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"
source "$here/../e2e/play.sh"
source "$here/session.sh"
trap 'stop_screen; rm -rf "${PLAY_DIR:-}"' EXIT
GAME_DIR=$1
form_colour="srgb(191,191,255)"

box_gone_within() {
  local t
  for t in $(seq "$1"); do
    [[ -z "$(window_of_width other)" ]] && return 0
    sleep 0.1
  done
  return 1
}

# Without "hase.bmp" choosing the figure shows the error box, and the
# welcome follows behind it. Sets BOX.
room_behind_an_error_box() {
  fresh_play_dir "$GAME_DIR" hase.bmp
  start_own_screen
  start_to_selection || fail "the game did not start"
  choose_figure
  BOX=$(wait_for_window other 30)
  [[ -n "$BOX" ]] || fail "no error box for the missing hase.bmp"
}

# A click on the door 1.4 s into the welcome: after the welcome the room
# still stands, with no question asked.
fresh_play_dir "$GAME_DIR"
start_own_screen
start_to_selection || fail "the game did not start"
choose_figure
sleep 2.4
click_at "$DOOR_X" "$DOOR_Y"
sleep 7
[[ "$(pixel_at "$DOOR_X" "$DOOR_Y")" != "$form_colour" ]] || fail "the door click during the welcome was handled after it"
kill -0 "$GAME_PID" || fail "the game ended"
echo "a click during the welcome was dropped"
quit_by_door
stop_screen
rm -rf "$PLAY_DIR"

# Return answers the box in the middle of the welcome.
room_behind_an_error_box
sleep 2.5
xdotool windowfocus --sync "$BOX" 2>/dev/null || true
xdotool key Return
box_gone_within 10 || fail "the box did not close within a second of Return during the welcome"
echo "the error box was answered during the welcome"
stop_screen
rm -rf "$PLAY_DIR"

# The box's window destroyed by another client: the game goes on and takes
# keys again.
room_behind_an_error_box
sleep 8
xdotool windowclose "$BOX"
box_gone_within 20 || fail "the destroyed box is still there"
xdotool key Return Escape
sleep 1
kill -0 "$GAME_PID" || fail "the game ended after its error box was destroyed"
quit_by_door
expect_saved "after the box was destroyed"
echo "a destroyed error box counts as answered"
