#!/usr/bin/env bash
# The game window comes back when it was put away. Without a window manager:
# another window that took the keyboard gives it back when the child clicks
# into the maze (the arrows move the beetle again), and a second start
# brings the game window up over a window that covered it. With one: the
# minimised game window comes back with the splash, and with a second start
# (which says on standard error that the game runs already) while both are
# minimised: a start from the menu shows the running game.
# Usage: window_comes_back.sh GAME_DIR [wm]
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"
prepare_play_dir "$1"
trap 'stop_screen; kill "${OTHER_PID:-}" 2>/dev/null || true; rm -rf "$PLAY_DIR"' EXIT
enter_room "${2:-}"

# Whether the game window is on the screen and on top at its door.
game_on_top() { pixel_is "$DOOR_X" "$DOOR_Y" "$DOOR"; }
game_covered() { ! game_on_top; }
game_minimised() { ! xwininfo -id "$GAME_WINDOW" | grep -q IsViewable; }
DOOR=$(pixel_at "$DOOR_X" "$DOOR_Y")

# A second start of the game from the same folder ends at once, saying why.
second_start() {
  local said
  said=$( (cd "$PLAY_DIR" && exec env SDL_AUDIODRIVER=dummy PUMMELNEST_SCALE=1 PUMMELNEST_CLOCK_RATE="$PLAY_RATE" timeout 20 ./pummelnest) 2>&1) || fail "the second start ended with status $?"
  [[ "$said" == "pummelnest: Pummelnest läuft schon." ]] || fail "the second start said: $said"
}

if [[ "${2:-}" == wm ]]; then
  # the window manager puts the splash away with the game; brought back (as
  # a task bar does), the splash brings the game window with it
  splash=$(window_of_width 1024)
  xdotool windowminimize --sync "$GAME_WINDOW"
  wait_until 50 game_minimised || fail "the game window was not minimised"
  xdotool windowactivate "$splash"
  wait_until 50 game_on_top || fail "the splash came back, the minimised game did not"

  xdotool windowminimize --sync "$GAME_WINDOW"
  wait_until 50 game_minimised || fail "the game window was not minimised again"
  second_start
  wait_until 50 game_on_top || fail "the second start did not bring the minimised game back"
  echo "window comes back with a window manager passed"
  exit 0
fi

# a window of another program over the game window, with the keyboard
xmessage -geometry 900x700+0+0 "another program" &
OTHER_PID=$!
other=""
for _ in $(seq 50); do
  other=$(xdotool search --onlyvisible --classname xmessage 2>/dev/null | head -1 || true)
  [[ -n "$other" ]] && break
  sleep 0.1
done
[[ -n "$other" ]] || fail "the other window did not appear"
wait_until 50 game_covered || fail "the other window does not cover the game"
second_start
wait_until 50 game_on_top || fail "the second start did not bring the game window over the other one"

# the maze, then the other window takes the keyboard; a beetle that took
# the key would move within half a second of the game's time
play_steps openMaze
xdotool windowfocus --sync "$other"
before=$(window_sum)
xdotool key Down
game_sleep 500
[[ "$(window_sum)" == "$before" ]] || fail "the game took a key while the other window had the keyboard"
# a click into the maze's ground, where it does nothing, gives the keyboard back
click_at 20 300
wait_idle
xdotool key Down
wait_idle
game_sleep 400
[[ "$(window_sum)" != "$before" ]] || fail "after a click into the game the arrow keys do not move the beetle"
echo "window comes back passed"
