#!/usr/bin/env bash
# The real binary's resident memory once the room stands (the intro skipped
# with Esc, the leftmost figure chosen, its welcome heard), on screens of the
# sizes given (default 1280x1024 and 2560x1440), from /proc/PID/status and
# /proc/PID/smaps_rollup.
# Usage: bench/memory.sh GAME_DIR [WIDTHxHEIGHT …]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/xsession.sh"
source "$here/../tests/e2e/play.sh"
# the probe that tells when the game is back in its loop, as built beside the game
probe_beside "$1"
game_dir=$1
shift
sizes=("${@:-1280x1024}")
(($#)) || sizes=(1280x1024 2560x1440)

kb() { awk -v k="$1" '$1 == k ":" { print $2 }' "$2"; }

# The scale the game chooses on a screen of W × H: the largest whole one that
# leaves the game window within 90 % of it.
scale_for() {
  local w=$1 h=$2 s=1
  while ((s < 8 && 10 * 631 * (s + 1) <= 9 * w && 10 * 424 * (s + 1) <= 9 * h)); do s=$((s + 1)); done
  echo "$s"
}

for size in "${sizes[@]}"; do
  prepare_play_dir "$game_dir"
  PLAY_SCALE=$(scale_for "${size%x*}" "${size#*x}") PLAY_SCREEN=$size enter_room
  sleep 2
  status=/proc/$GAME_PID/status rollup=/proc/$GAME_PID/smaps_rollup
  printf 'screen %s (scale %s): resident %.1f MB (anonymous %.1f, files %.1f, shared memory %.1f), proportional %.1f MB, peak %.1f MB\n' "$size" "$(scale_for "${size%x*}" "${size#*x}")" \
    "$(kb VmRSS "$status")e-3" "$(kb RssAnon "$status")e-3" "$(kb RssFile "$status")e-3" "$(kb RssShmem "$status")e-3" \
    "$(kb Pss "$rollup")e-3" "$(kb VmHWM "$status")e-3"
  stop_screen
  rm -rf "$PLAY_DIR"
  GAME_PID="" WM_PID="" XVFB_PID=""
done
