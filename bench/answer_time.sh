#!/usr/bin/env bash
# Answer time of the real binary: from the release of a mouse button to the
# mixer's first chunk of the sound it starts, and to the first non-silent
# sample of it handed to the audio driver. SDL's disk driver stands in for
# the sound card and records what the mixer produces; the game tells the
# moments (PUMMELNEST_SOUND_TIMES, in SDL's milliseconds). The room's beetle
# opens the maze (kafer.wav), its exit asks (regal2.wav), yes goes back; the
# welcome's three waited-for sounds show whether one cut off the end of the
# one before, in the game's account and in the recording, where each must be
# found whole. Prints every click's times and the medians.
# Usage: bench/answer_time.sh BUILD_DIR [rounds]
set -euo pipefail
build=$(cd "$1" && pwd)
rounds=${2:-10}
source "$(dirname "$0")/../tests/e2e/xsession.sh"
source "$(dirname "$0")/../tests/e2e/play.sh"
export PN_X_PROBE="$build/tests/x_probe"
out=$(mktemp -d)
times="$out/times.txt"

GAME_ENV=(SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/recording.raw" PUMMELNEST_SOUND_TIMES=1)
GAME_STDERR=$times

BEETLE_X=364 BEETLE_Y=260
EXIT_X=604 EXIT_Y=401

prepare_play_dir "$build/game"
trap 'stop_screen; rm -rf "$PLAY_DIR" "$out"' EXIT
enter_room
for _ in $(seq "$rounds"); do
  click_at "$BEETLE_X" "$BEETLE_Y"
  wait_idle
  sleep 0.3
  click_at "$EXIT_X" "$EXIT_Y"
  wait_idle
  sleep 0.3
  click_at "$YES_X" "$YES_Y"
  wait_idle
  sleep 0.3
done
kill -TERM "$GAME_PID"
wait "$GAME_PID" || true

echo "recorded: $(($(stat -c %s "$out/recording.raw") / 4)) frames at the mixer's rate"
(cd "$build/game" && "$build/bench/bench_recording_check" "$out/recording.raw" sp.wav gut.wav auf.wav) || true
awk '
  $1 != "sound-times" { next }
  $2 == "click" { click = $3 }
  $2 == "play" && $6 == "waited" { waited[$4] = 1 }
  $2 == "play" { asked = $3; name = $4 }
  $2 == "play" && asked - click > 200 { click = "" }  # not the click'"'"'s own sound
  $2 == "mixed" && click != "" { mixed[n] = $3 - click }
  $2 == "heard" && click != "" {
    heard[n] = $3 - click
    printf "click → %s: asked after %d ms, mixed after %d ms, at the driver after %d ms\n", name, asked - click, mixed[n], heard[n]
    n++; click = ""
  }
  $2 == "cut" && waited[$4] { cuts++; printf "cut: %s lost its last %s ms to the next sound\n", $4, $5 }
  function median(a, k,   i, j, t) {
    for (i = 0; i < k; i++) for (j = i + 1; j < k; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return k % 2 ? a[int(k / 2)] : (a[k / 2 - 1] + a[k / 2]) / 2
  }
  END {
    printf "%d clicks: median %.1f ms to the mixer, %.1f ms to the driver (worst %d ms)\n", n, median(mixed, n), median(heard, n), heard[n - 1]
    printf "waited-for sounds cut short: %d\n", cuts
  }' "$times"
