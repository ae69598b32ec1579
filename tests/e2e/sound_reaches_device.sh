#!/usr/bin/env bash
# The real binary plays real sound: SDL's disk audio driver writes what the
# device would have played to a file. The logo loop starts at the intro's
# first tick; the file must then hold sound, not silence.
# Usage: sound_reaches_device.sh GAME_DIR
set -euo pipefail
# the sound itself, as long as it is: at the game's own pace
PLAY_RATE=1
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"
prepare_play_dir "$1"
out=$PLAY_DIR/device.raw
start_screen 1024x768
GAME_ENV=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out")
start_game "$PLAY_DIR"

# 16-bit stereo samples; the loudest one tells sound from silence
peak() { od -An -v -td2 -w2 "$out" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'; }
heard() {
  bytes=$(stat -c %s "$out")
  (( bytes > 22050 && $(peak) > 3000 ))
}
# the logo loop starts at the intro's first tick, one second after the start
wait_until 150 heard || true
kill -TERM "$GAME_PID"
wait_game
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
bytes=$(stat -c %s "$out")
(( bytes > 22050 )) || fail "only $bytes bytes reached the audio device"
(( $(peak) > 3000 )) || fail "the audio device got silence (peak $(peak))"
echo "sound reached the device: $bytes bytes, peak $(peak)"
