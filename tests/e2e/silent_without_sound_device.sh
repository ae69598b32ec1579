#!/usr/bin/env bash
# On a machine without any sound device the game plays silently and says so
# in one line of its own: nothing of what the sound libraries say when they
# find no device reaches the terminal, however many sounds try a device. The
# intro, the welcome and the door's question each look for one.
# Skipped (77) where ALSA sees a sound card.
# Usage: silent_without_sound_device.sh GAME_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"

if [[ -r /proc/asound/cards ]] && ! grep -q "no soundcards" /proc/asound/cards; then
  echo "SKIP: this machine has a sound card"
  exit 77
fi
prepare_play_dir "$1"
errors=$PLAY_DIR/stderr.txt
# SDL's own choice of driver, as on a player's machine; no sound server
# either, not even one started on demand
GAME_ENV=(SDL_AUDIODRIVER= PULSE_SERVER="unix:$PLAY_DIR/no-sound-server")
GAME_STDERR=$errors
enter_room
quit_by_door
expected="pummelnest: Kein Tonausgang gefunden, das Spiel läuft ohne Ton."
[[ "$(cat "$errors")" == "$expected" ]] || fail "standard error says, instead of one line about the sound:
$(cat "$errors")"
echo "without a sound device the game said so in one line"
