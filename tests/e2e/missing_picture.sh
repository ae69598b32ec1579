#!/usr/bin/env bash
# The real binary with "wiese.bmp" missing: the intro's first tick shows the
# error box (a third window of the game, titled Pummelnest), the intro goes
# on behind it, and the box stays in front when the intro's end shows the
# game window. Return closes it, and a window of the game holds the
# keyboard again.
# Usage: missing_picture.sh GAME_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
probe_beside "$1"
copy=$(mktemp -d)
trap 'stop_screen; rm -rf "$copy"' EXIT
cp -r "$1"/. "$copy"
rm "$copy/wiese.bmp"
start_screen 1024x768
start_game "$copy"

box=$(wait_for_window other 200)
[[ -n "$box" ]] || fail "no error box appeared"
[[ "$(xdotool getwindowname "$box")" == Pummelnest ]] || fail "the error box is not titled Pummelnest"
kill -0 "$GAME_PID" || fail "the game ended"

# the intro ends by itself about 29 s after the start: the box stays on top
game=$(wait_for_window 631 450)
[[ -n "$game" ]] || fail "the intro did not end behind the box"
GAME_WINDOW=$game
wait_idle  # the intro's end and its closing words
eval "$(xdotool getwindowgeometry --shell "$box")"
inside=$(screen_pixel $((X + WIDTH - 10)) $((Y + 10)))
[[ "$inside" == "srgb(240,240,240)" ]] || fail "the error box is hidden behind the game window (saw $inside)"

xdotool key Return
for _ in $(seq 50); do
  [[ -z "$(window_of_width other)" ]] && break
  sleep 0.1
done
[[ -z "$(window_of_width other)" ]] || fail "Return did not close the error box"
kill -0 "$GAME_PID" || fail "the game ended after the box"
focus=$(xdotool getwindowfocus 2>/dev/null || true)
[[ -n "$focus" ]] && xdotool search --class pummelnest | grep -qx "$focus" || fail "no window of the game has the keyboard after the box closed"
echo "missing picture shows the error box"
