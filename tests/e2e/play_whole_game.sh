#!/usr/bin/env bash
# The whole game by the real binary, from an empty progress file: the intro
# skipped, the leftmost figure chosen, all five games won with the mouse and
# the keyboard, each win saved at once, then the egg opens over the room and
# the program ends by itself with status 0, leaving the figure's progress
# cleared for a new game. The games are played by the play description
# (tests/play/games.mjs), which tells each game's time.
# Set E2E_SHOTS to a folder to keep screenshots; PLAY_RATE to play at
# another pace than ten times the game's own.
# Usage: play_whole_game.sh GAME_DIR [wm]
set -euo pipefail
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/play.sh"

started=$SECONDS
prepare_play_dir "$1"
enter_room "${2:-}"
shot room
echo "  room: $((SECONDS - started)) s"
[[ ! -s "$PLAY_DIR/m1.dat" ]] || fail "m1.dat was written before anything was won"
play_steps everyGame
shot shelf

# the completion test runs every two seconds; then the scene plays for about
# twenty seconds of the game's time and the program ends by itself
t=$SECONDS shown="" scene_shot=$(($(date +%s%N) / 1000000 + $(game_ms 8000)))
for _ in $(seq 600); do
  kill -0 "$GAME_PID" 2>/dev/null || break
  [[ -z "$shown" && $(($(date +%s%N) / 1000000)) -ge $scene_shot ]] && { shot end-scene; shown=yes; }
  sleep 0.1
done
kill -0 "$GAME_PID" 2>/dev/null && fail "the program did not end after the end scene"
wait_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo "  end scene: $((SECONDS - t)) s"
expected=$(printf '0\r\n%.0s' $(seq 13) | od -An -c)
[[ "$(od -An -c "$PLAY_DIR/m1.dat")" == "$expected" ]] || fail "m1.dat holds: $(od -An -c "$PLAY_DIR/m1.dat")"
echo "the whole game played through in $((SECONDS - started)) s"
