#!/usr/bin/env bash
# A sound file the game can't take in bounded time and memory, put in place
# of one of its own: 16 MiB of 8-bit mono at 4 kHz (70 minutes) as the
# intro's loop. It is refused as a damaged file is, the alert sounding in
# its place: the game goes on answering, and SIGTERM ends it at once rather
# than after the minute its conversion would take.
# Usage: odd_sound_file.sh GAME_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"
make_play_dir "$1" "" marnolux.wav
trap 'stop_screen; rm -rf "$PLAY_DIR"' EXIT
silent_wav 4194 4000 >"$PLAY_DIR/marnolux.wav"
start_screen
start_game "$PLAY_DIR"
GAME_WINDOW=$(wait_for_window any 200)
[[ -n "$GAME_WINDOW" ]] || fail "no window of the game appeared"
wait_drawn 10000 || fail "the intro's frame was not drawn"
# the loop starts with that frame
game_sleep 500
game_answers 2000 || fail "the game does not answer once the 70-minute loop was asked for"
kill -TERM "$GAME_PID"
wait_game_ends 30 "SIGTERM did not end the game within 3 s"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
echo "a 16 MiB sound file at 4 kHz is refused: the game answered and ended in $((ENDED_AFTER * 100)) ms"
