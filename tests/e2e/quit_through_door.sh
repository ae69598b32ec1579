#!/usr/bin/env bash
# The real binary on a virtual screen: Esc skips the intro, the leftmost
# figure is chosen, the door is asked and answered yes. The figure's progress
# file must then hold what was read, in the game's own 39-byte form, and the
# program must have ended with status 0.
# The game runs in a copy of its folder, so that no child's progress in
# GAME_DIR is touched. Set E2E_SHOTS to a folder to keep screenshots.
# Usage: quit_through_door.sh GAME_DIR [wm]
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
game_dir=$(cd "$1" && pwd)

play_dir=$(mktemp -d)
cleanup() {
  stop_screen
  rm -rf "$play_dir"
}
trap cleanup EXIT
for f in "$game_dir"/*; do
  case "$(basename "$f")" in
    [mM][1-7].[dD][aA][tT]) ;;
    *) ln -s "$f" "$play_dir/" ;;
  esac
done
# pattern game and maze won, in LF lines and fewer than five of them
printf '1\n0\n0\n1\n' >"$play_dir/m1.dat"
expected=$(printf '1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' | od -An -c)

# Positions in the game window: the leftmost figure, the door and the yes picture.
figure_x=87 figure_y=286
door_x=541 door_y=212
yes_x=284 yes_y=252
form_colour="srgb(191,191,255)"

shot() {
  local file
  file=$(mktemp --suffix=.png)
  import -window root "$file"
  [[ -n "${E2E_SHOTS:-}" ]] && cp "$file" "$E2E_SHOTS/$1.png"
  echo "$file"
}

pixel() {
  /usr/bin/convert "$1" -format "%[pixel:p{$2,$3}]" info:
}

start_screen 1024x768
[[ "${2:-}" == wm ]] && start_window_manager
start_game "$play_dir"

splash=$(wait_for_window any 100)
[[ -n "$splash" ]] || fail "no window of class pummelnest appeared"
sleep 0.5
xdotool windowfocus --sync "$splash" 2>/dev/null || true
xdotool key Escape

game=$(wait_for_window 631 100)
[[ -n "$game" ]] || fail "the game window did not appear after Escape"
eval "$(xdotool getwindowgeometry --shell "$game")"
origin_x=$X origin_y=$Y

# the intro's closing words are waited for
sleep 3
xdotool mousemove $((origin_x + figure_x)) $((origin_y + figure_y)) click 1
# one second, then the three words of the welcome
sleep 8.5
room=$(shot room)
door_pixel=$(pixel "$room" $((origin_x + door_x)) $((origin_y + door_y)))
rm -f "$room"
[[ "$door_pixel" != "$form_colour" ]] || fail "no room with its door after choosing a figure"

xdotool mousemove $((origin_x + door_x)) $((origin_y + door_y)) click 1
sleep 1
asked=$(shot asked)
door_pixel=$(pixel "$asked" $((origin_x + door_x)) $((origin_y + door_y)))
rm -f "$asked"
[[ "$door_pixel" == "$form_colour" ]] || fail "the room still stands while the door asks ($door_pixel)"

xdotool mousemove $((origin_x + yes_x)) $((origin_y + yes_y)) click 1
for _ in $(seq 150); do
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$GAME_PID" 2>/dev/null && fail "the program did not end after yes"
wait_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"

[[ -f "$play_dir/m1.dat" && ! -L "$play_dir/m1.dat" ]] || fail "m1.dat is not a file"
[[ "$(stat -c %s "$play_dir/m1.dat")" == 39 ]] || fail "m1.dat has $(stat -c %s "$play_dir/m1.dat") bytes, not 39"
[[ "$(od -An -c "$play_dir/m1.dat")" == "$expected" ]] || fail "m1.dat holds: $(od -An -c "$play_dir/m1.dat")"
[[ -z "$(find "$play_dir" -maxdepth 1 -name '.*tmp')" ]] || fail "a temporary file was left behind"
echo "quit through the door passed"
