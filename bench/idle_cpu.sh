#!/usr/bin/env bash
# Processor time the real binary uses while nothing happens: at the player
# selection (the intro skipped with Esc) and in the room (the leftmost figure
# chosen, its welcome heard), SECONDS each (default 60). Counted in clock
# ticks over the whole process (/proc/PID/stat), which keeps the time of
# threads that have ended, such as the audio device's after its rest.
# Usage: bench/idle_cpu.sh GAME_DIR [seconds]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/xsession.sh"
source "$here/../tests/e2e/play.sh"
# the probe that tells when the game is back in its loop, as built beside the game
probe_beside "$1"
seconds=${2:-60}
prepare_play_dir "$1"

hz=$(getconf CLK_TCK)
cpu_ns() { awk -v hz="$hz" '{ printf "%d\n", ($14 + $15) * 1e9 / hz }' /proc/"$GAME_PID"/stat; }

# Prints the share of one core the game used over the next $seconds s.
idle_share() {
  local before after
  sleep 5  # the last sound ends and the screen settles
  before=$(cpu_ns)
  sleep "$seconds"
  after=$(cpu_ns)
  awk -v ns=$((after - before)) -v s="$seconds" -v where="$1" \
    'BEGIN { printf "idle CPU %s: %.3f %% of a core over %d s (%.1f ms)\n", where, 100 * ns / 1e9 / s, s, ns / 1e6 }'
}

reach_selection
idle_share "at the player selection"
choose_figure
hear_welcome
idle_share "in the room"
kill -TERM "$GAME_PID"; wait "$GAME_PID" || true
