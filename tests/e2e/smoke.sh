#!/usr/bin/env bash
# The real binary on a virtual screen: the splash window covers the screen,
# Esc brings the game window, which stays above the backdrop when the
# backdrop is clicked, and the program ends with status 0 when asked to end
# (SDL turns SIGTERM into the same close request a window manager sends).
# Usage: smoke.sh GAME_DIR [wm]
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"
# a folder of its own: a second game started on the same progress folder would end at once
prepare_play_dir "$1"
start_screen 1024x768
[[ "${2:-}" == wm ]] && start_window_manager
start_game "$PLAY_DIR"

splash=$(wait_for_window any 100)
[[ -n "$splash" ]] || fail "no window of class pummelnest appeared"
for _ in $(seq 50); do
  eval "$(xdotool getwindowgeometry --shell "$splash")"
  [[ "$WIDTH" == 1024 && "$HEIGHT" == 768 ]] && break
  sleep 0.1
done
[[ "$WIDTH" == 1024 && "$HEIGHT" == 768 ]] || fail "splash window is ${WIDTH}x${HEIGHT}, not the screen's 1024x768"
[[ "$(xdotool getwindowname "$splash")" == Pummelnest ]] || fail "window title is not Pummelnest"

# the black splash is painted within a moment of appearing
corner=""
shot=$(mktemp --suffix=.png)
for _ in $(seq 50); do
  import -window root "$shot"
  corner=$(/usr/bin/convert "$shot" -format '%[pixel:p{5,5}]' info:)
  [[ "$corner" =~ ^(srgb\(0,0,0\)|black|gray\(0\))$ ]] && break
  sleep 0.1
done
rm -f "$shot"
[[ "$corner" =~ ^(srgb\(0,0,0\)|black|gray\(0\))$ ]] || fail "the screen's corner is $corner, not the black splash"

pixel_at() {
  local shot
  shot=$(mktemp --suffix=.png)
  import -window root "$shot"
  /usr/bin/convert "$shot" -format "%[pixel:p{$1,$2}]" info:
  rm -f "$shot"
}
is_black() { [[ "$1" =~ ^(srgb\(0,0,0\)|black|gray\(0\))$ ]]; }

xdotool key Escape
game=$(wait_for_window 631 100)
[[ -n "$game" ]] || fail "Esc did not bring the 631x424 game window"
GAME_WINDOW=$game
centre_painted() { ! is_black "$(pixel_at 512 384)"; }
wait_until 50 centre_painted || fail "the game window is not painted at the screen's centre"
for _ in 1 2 3; do
  xdotool mousemove 5 5 click 1
  wait_idle
done
is_black "$(pixel_at 512 384)" && fail "a click on the backdrop raised it over the game window"

kill -TERM "$GAME_PID"
wait_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo "smoke test passed"
