#!/usr/bin/env bash
# A stop of the whole program (SIGSTOP, later SIGCONT) in the middle of a
# spoken sentence: the sentence goes on where it stood and is heard whole.
# The welcome's second word, "gut.wav", is stopped for two seconds; the game
# tells its sounds on standard error (PUMMELNEST_SOUND_TIMES), which must not
# show "gut.wav" cut off by the next word.
# Usage: stop_during_sentence.sh GAME_DIR
set -euo pipefail
# the sound itself, as long as it is: at the game's own pace
PLAY_RATE=1
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"
prepare_play_dir "$1"
log=$PLAY_DIR/sound-times.log
start_screen
GAME_ENV=(PUMMELNEST_SOUND_TIMES=1)
GAME_STDERR=$log
start_game "$PLAY_DIR"
skip_intro || fail "the game did not reach the player selection"
choose_figure
wait_until 100 grep -q "^sound-times mixed .* gut.wav$" "$log" || fail "the welcome's gut.wav did not begin"
sleep 0.3
kill -STOP "$GAME_PID"
sleep 2
kill -CONT "$GAME_PID"
wait_until 100 grep -q "^sound-times play .* auf.wav" "$log" || fail "the welcome did not go on after the stop"
# The mixer mixes a chunk (about 46 ms) ahead, and on a busy machine the
# game looks at the device a little late on either side of the stop: up to
# a tenth of a second is the measure's own spread (without the stop's time
# added to the wait, the cut is more than a second: the rest of the word).
cut=$(awk '$2 == "cut" && $4 == "gut.wav" { print $5 }' "$log")
[[ -z "$cut" ]] || awk -v ms="$cut" 'BEGIN { exit !(ms < 100) }' || fail "the stop cut $cut ms off gut.wav"
echo "a stop of 2 s in the middle of gut.wav: the word was heard whole${cut:+ (but $cut ms)}"
