#!/usr/bin/env bash
# Sound comes back when the sound server does. A PulseAudio server of the
# test's own (a null sink, no sound card needed) is started after the game,
# killed while the game sits in the room, and killed again right after a
# sound, while the device is still open; each time one sound plays while the
# server is away and it is then started again. What reaches the server is
# recorded from the sink's monitor, and every sound after a start must be
# heard there. Meanwhile the game says once, in one line, that it plays
# silently, and nothing of ALSA's.
# Usage: sound_comes_back.sh GAME_DIR
set -euo pipefail
# the sound server's comings and goings in real time, and whole sounds
# recorded from it: at the game's own pace
PLAY_RATE=1
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"
NO_X=332 NO_Y=252

prepare_play_dir "$1"
pulse=$(mktemp -d)
trap 'stop_server; stop_screen; rm -rf "$PLAY_DIR" "$pulse"' EXIT
# the server and every client (the game, pactl, parec) meet at this socket
# only: no session's own server is used, none is started on demand, and
# nothing is written to the home folder
export PULSE_SERVER=unix:$pulse/socket PULSE_COOKIE=$pulse/cookie
SERVER_PID="" RECORDER_PID=""

# A user's server, also when run as root (-n: no configuration file; the
# modules are the two named), kept running however long it is idle.
start_server() {
  rm -f "$pulse/socket"
  HOME=$pulse XDG_RUNTIME_DIR=$pulse PULSE_RUNTIME_PATH=$pulse/runtime \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=speakers" \
    -L "module-native-protocol-unix socket=$pulse/socket auth-anonymous=1" >>"$pulse/server.log" 2>&1 &
  SERVER_PID=$!
  wait_until 100 pactl info >/dev/null 2>&1 || fail "pulseaudio did not start: $(tail -5 "$pulse/server.log")"
}

# Killed as a crash would: no goodbye to the clients.
kill_server() {
  kill -KILL "$SERVER_PID"
  wait "$SERVER_PID" 2>/dev/null || true
  SERVER_PID="" RECORDER_PID=""
}

stop_server() { [[ -z "$SERVER_PID" ]] || kill_server; }

# Records what the sink plays from now on into $pulse/NAME.raw.
record() {
  RECORDING=$pulse/$1.raw
  parec -d speakers.monitor --raw --format=s16le --channels=1 --rate=8000 >"$RECORDING" 2>>"$pulse/server.log" &
  RECORDER_PID=$!
}

# The loudest sample recorded so far.
peak() { od -An -v -td2 -w2 "$RECORDING" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'; }
heard() { (($(peak) > 2000)); }

# Waits up to five seconds for sound in the recording, then stops it.
expect_heard() {
  wait_until 50 heard || fail "$1: the server got only silence (peak $(peak))"
  kill "$RECORDER_PID"
  wait "$RECORDER_PID" 2>/dev/null || true
  RECORDER_PID=""
  echo "$1: heard (peak $(peak))"
}

# The door asks (its question is not waited for) and is answered no.
door_and_no() {
  click_at "$DOOR_X" "$DOOR_Y"
  wait_pixel 5000 "$DOOR_X" "$DOOR_Y" "$DIALOG_FORM" || fail "the door did not ask"
  wait_idle
  "$@"
  click_at "$NO_X" "$NO_Y"
  wait_pixel 5000 "$DOOR_X" "$DOOR_Y" "!$DIALOG_FORM" || fail "no did not close the question"
  wait_idle
}

errors=$PLAY_DIR/stderr.txt
GAME_STDERR=$errors
# SDL's own choice of driver, as on a player's machine; while the server is
# away SDL tries ALSA, which is given no device here, so that a sound card
# of the machine can't stand in for the server
: >"$pulse/alsa.conf"
GAME_ENV=(SDL_AUDIODRIVER= ALSA_CONFIG_PATH="$pulse/alsa.conf")

# The game starts before the server: the intro's sounds find none.
reach_selection
start_server
record welcome
choose_figure
hear_welcome
expect_heard "the welcome once the server had started after the game"

# Killed while the game sits in the room (the device has rested and is
# closed); the door's question plays while it is away.
sleep $((3 + 1))
kill_server
door_and_no true
start_server
record question
door_and_no expect_heard "the door's question after the server came back"

# Killed while the device is still open, right after the answer's sound.
kill_server
start_server
record answer
door_and_no expect_heard "the door's question after the server went away while the device was open"

quit_by_door
told=$(grep -c "Kein Tonausgang" "$errors" || true)
[[ "$told" == 1 ]] || fail "the game told $told times that it plays without sound: $(cat "$errors")"
! grep -q "ALSA" "$errors" || fail "ALSA's messages reached standard error: $(cat "$errors")"
echo "sound came back each time the server did"
