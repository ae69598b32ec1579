#!/usr/bin/env bash
# While a sound is waited for the game takes no input, and what the child
# does meanwhile is dropped, not handled after the sound: a door click in
# the middle of the welcome asks nothing. The error box still answers at
# once, and its window destroyed by another client counts as answered
# instead of ending the game with an X error.
# Usage: waited_sounds.sh GAME_DIR
set -euo pipefail
# where the welcome is, is told by the clock: at the game's own pace
PLAY_RATE=1
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"
source "$here/../e2e/play.sh"
source "$here/session.sh"
trap 'stop_screen; rm -rf "${PLAY_DIR:-}"' EXIT
GAME_DIR=$1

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
  start_screen
  start_game "$PLAY_DIR"
  skip_intro || fail "the game did not start"
  choose_figure
  BOX=$(wait_for_window other 30)
  [[ -n "$BOX" ]] || fail "no error box for the missing hase.bmp"
}

# A click on the door once the welcome has held the game for a second:
# after the welcome the room still stands, with no question asked.
fresh_play_dir "$GAME_DIR"
start_screen
start_game "$PLAY_DIR"
skip_intro || fail "the game did not start"
choose_figure
wait_busy 5
click_at "$DOOR_X" "$DOOR_Y"
wait_idle
pixel_is_not "$DOOR_X" "$DOOR_Y" "$DIALOG_FORM" || fail "the door click during the welcome was handled after it"
kill -0 "$GAME_PID" || fail "the game ended"
echo "a click during the welcome was dropped"
quit_by_door
stop_screen
rm -rf "$PLAY_DIR"

# Return answers the box in the middle of the welcome. While the box stands
# the game answers pings even during a sound, so only the clock tells where
# the welcome is: the room timer's first tick comes a second after the
# choice, and 2.5 s after it the welcome is half said.
room_behind_an_error_box
sleep 2.5
xdotool windowfocus --sync "$BOX" 2>/dev/null || true
xdotool key Return
box_gone_within 10 || fail "the box did not close within a second of Return during the welcome"
echo "the error box was answered during the welcome"
stop_screen
rm -rf "$PLAY_DIR"

# The box's window destroyed by another client once the welcome is over (by
# the clock, as above): the game goes on and takes keys again.
room_behind_an_error_box
sleep 8
xdotool windowclose "$BOX"
box_gone_within 20 || fail "the destroyed box is still there"
wait_idle
xdotool key Return Escape
wait_idle
kill -0 "$GAME_PID" || fail "the game ended after its error box was destroyed"
quit_by_door
expect_saved "after the box was destroyed"
echo "a destroyed error box counts as answered"
