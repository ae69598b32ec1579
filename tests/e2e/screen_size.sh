#!/usr/bin/env bash
# The game's size on the screen: on 1280 × 1024 at 1.75× (a whole step would
# leave it at 41 % of the screen's height), centred, with clicks taken at the
# scaled places. When the screen changes its size, the scale is chosen anew
# and the game window centred again: 800 × 600 gives 1×, 1024 × 768 gives
# 1.25×; a screen too small for the game says so in the game's own box, and
# the game goes on and keeps the progress. That box stands on the screen as
# it is, also when it changes while the box is up. `--scale 1` starts it small.
# Usage: screen_size.sh GAME_DIR [wm]
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"
prepare_play_dir "$1" "$(printf '1\r\n0\r\n0\r\n0\r\n0\r\n')"
command -v xrandr >/dev/null || fail "xrandr is missing (x11-xserver-utils)"

# The game window's size and place on the screen; sets ORIGIN_X, ORIGIN_Y.
expect_window() {
  local width=$1 height=$2 screen_w=$3 screen_h=$4
  for _ in $(seq 50); do
    eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
    [[ "$WIDTH" == "$width" && "$HEIGHT" == "$height" && "$X" == $(((screen_w - width) / 2)) && "$Y" == $(((screen_h - height) / 2)) ]] &&
      break
    sleep 0.1
  done
  [[ "$WIDTH" == "$width" && "$HEIGHT" == "$height" ]] || fail "the game window is ${WIDTH}x$HEIGHT on ${screen_w}x$screen_h, not ${width}x$height"
  [[ "$X" == $(((screen_w - width) / 2)) && "$Y" == $(((screen_h - height) / 2)) ]] ||
    fail "the game window stands at $X,$Y on ${screen_w}x$screen_h, not centred"
  ORIGIN_X=$X ORIGIN_Y=$Y
}

# A window of the game that is neither the game window nor the splash, which
# covers the screen of SIZE (WxH): the error box.
box_window() {
  local w
  for w in $(xdotool search --onlyvisible --class pummelnest 2>/dev/null); do
    [[ "$w" == "$GAME_WINDOW" ]] && continue
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
    [[ "${WIDTH}x$HEIGHT" == "$1" ]] && continue
    echo "$w"
    return 0
  done
  return 1
}

# The screen made SIZE (WxH) as a display setting does.
screen_becomes() {
  xrandr --fb "$1" >/dev/null 2>&1 || true
  [[ "$(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*x[0-9]*\) pixels.*/\1/p')" == "$1" ]] || fail "the screen did not become $1"
}

start_screen 1280x1024
[[ "${2:-}" == wm ]] && start_window_manager
PLAY_SCALE=1.75
start_game "$PLAY_DIR"
skip_intro || fail "the game did not reach the player selection"
expect_window 1105 742 1280 1024
choose_figure  # at the scaled place
hear_welcome
shot screen-size-1.75

screen_becomes 800x600
PLAY_SCALE=1
expect_window 631 424 800 600
wait_idle
click_at "$DOOR_X" "$DOOR_Y"
wait_pixel 5000 "$DOOR_X" "$DOOR_Y" "$DIALOG_FORM" || fail "the door did not ask at 1× after the screen shrank"
wait_idle
# no: back to the room
click_at 322 252
wait_pixel 5000 "$DOOR_X" "$DOOR_Y" "!$DIALOG_FORM" || fail "no did not bring the room back"
wait_idle

# The box wholly on the screen of SIZE (WxH); prints it. Sets BOX_X, BOX_Y
# (where it stands on the screen: xdotool counts a window manager's frame
# twice), WIDTH and HEIGHT.
box_on_screen() {
  local box
  box=$(box_window "$1") || return 1
  eval "$(xwininfo -id "$box" | awk '/Absolute upper-left X/ { print "BOX_X=" $4 } /Absolute upper-left Y/ { print "BOX_Y=" $4 }
                                     /Width:/ { print "WIDTH=" $2 } /Height:/ { print "HEIGHT=" $2 }')"
  ((BOX_X >= 0 && BOX_Y >= 0 && BOX_X + WIDTH <= ${1%x*} && BOX_Y + HEIGHT <= ${1#*x})) || return 1
  echo "$box"
}

screen_becomes 600x400
wait_until 50 box_window 600x400 >/dev/null || fail "no box told that the screen is too small"
box=$(box_window 600x400)
[[ "$(xdotool getwindowname "$box")" == Pummelnest ]] || fail "the box is not the game's"
kill -0 "$GAME_PID" || fail "the game ended when the screen became too small"
wait_until 20 box_on_screen 600x400 >/dev/null || fail "the box is off the 600x400 screen: $(xwininfo -id "$box" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"
xdotool windowfocus --sync "$box" 2>/dev/null || true
xdotool key Return
for _ in $(seq 50); do box_window 600x400 >/dev/null || break; sleep 0.1; done
! box_window 600x400 >/dev/null || fail "Return did not close the box"

# told again after the screen was large enough, the box follows the screen
# while it is up, and its OK button answers the mouse there
screen_becomes 800x600
screen_becomes 600x400
wait_until 50 box_window 600x400 >/dev/null || fail "no box on the screen that shrank again"
screen_becomes 480x360
wait_until 20 box_on_screen 480x360 >/dev/null || fail "the box is off the 480x360 screen: $(xwininfo -id "$(box_window 480x360)" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"
box_on_screen 480x360 >/dev/null
shot screen-size-box
xdotool mousemove $((BOX_X + WIDTH - 56)) $((BOX_Y + HEIGHT - 27)) click 1
for _ in $(seq 50); do box_window 480x360 >/dev/null || break; sleep 0.1; done
! box_window 480x360 >/dev/null || fail "its OK button did not close the box"

screen_becomes 1024x768
PLAY_SCALE=1.25
expect_window 789 530 1024 768
wait_idle
shot screen-size-1.25
quit_by_door
progress_is 10000 || fail "m1.dat holds: $(od -An -c "$PLAY_DIR/m1.dat")"

# asked for by the menu's "Klein": 1× on the large screen
stop_screen
start_screen 1280x1024
PLAY_SCALE=1
GAME_ENV=()
(cd "$PLAY_DIR" && exec env SDL_AUDIODRIVER=dummy PUMMELNEST_CLOCK_RATE="$PLAY_RATE" ./pummelnest --scale 1) &
GAME_PID=$!
skip_intro || fail "the game did not start with --scale 1"
expect_window 631 424 1280 1024
echo "screen size$([[ "${2:-}" == wm ]] && echo " with a window manager") passed"
