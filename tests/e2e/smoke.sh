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

# the black splash is painted within a moment of appearing; two neighbours
# black tell it from the server's black and white root weave
BLACK="srgb(0,0,0)"
corner_black() { [[ "$(screen_pixel 5 5)" == "$BLACK" && "$(screen_pixel 6 5)" == "$BLACK" ]]; }
wait_until 50 corner_black || fail "the screen's corner is $(screen_pixel 5 5), not the black splash"

xdotool key Escape
game=$(wait_for_window 631 100)
[[ -n "$game" ]] || fail "Esc did not bring the 631x424 game window"
GAME_WINDOW=$game
"$PN_X_PROBE" wait 5000 512 384 "!$BLACK" >/dev/null || fail "the game window is not painted at the screen's centre"
for _ in 1 2 3; do
  xdotool mousemove 5 5 click 1
  wait_idle
done
[[ "$(screen_pixel 512 384)" != "$BLACK" ]] || fail "a click on the backdrop raised it over the game window"

kill -TERM "$GAME_PID"
wait_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo "smoke test passed"
