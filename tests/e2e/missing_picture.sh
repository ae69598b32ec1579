#!/usr/bin/env bash
# The real binary with "wiese.bmp" missing: the intro's first tick shows the
# error box (a third window of the game, titled Pummelnest), the intro goes
# on behind it, and Return closes it.
# Usage: missing_picture.sh GAME_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
copy=$(mktemp -d)
trap 'stop_screen; rm -rf "$copy"' EXIT
cp -r "$1"/. "$copy"
rm "$copy/wiese.bmp"
start_screen 1024x768
start_game "$copy"

box_window() {
  for w in $(xdotool search --onlyvisible --class pummelnest 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if [[ "$WIDTH" != 1024 && "$WIDTH" != 631 ]]; then
      echo "$w"
      return
    fi
  done
}

box=""
for _ in $(seq 100); do
  box=$(box_window)
  [[ -n "$box" ]] && break
  sleep 0.1
done
[[ -n "$box" ]] || fail "no error box appeared"
[[ "$(xdotool getwindowname "$box")" == Pummelnest ]] || fail "the error box is not titled Pummelnest"
kill -0 "$GAME_PID" || fail "the game ended"
xdotool key Return
for _ in $(seq 50); do
  [[ -z "$(box_window)" ]] && break
  sleep 0.1
done
[[ -z "$(box_window)" ]] || fail "Return did not close the error box"
kill -0 "$GAME_PID" || fail "the game ended after the box"
echo "missing picture shows the error box"
