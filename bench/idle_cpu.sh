#!/usr/bin/env bash
# CPU time the real binary uses while the player selection waits for a
# click: Esc skips the intro, then 30 s are measured.
# Usage: bench/idle_cpu.sh GAME_DIR [seconds]
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/xsession.sh"
game_dir=$(cd "$1" && pwd)
seconds=${2:-30}
trap stop_screen EXIT
start_screen 1024x768
start_game "$game_dir"
sleep 2
xdotool key Escape
sleep 8  # the title sound and "mann.wav" end
ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "idle CPU: %.3f %% of a core over %d s\n", 100 * t / hz / s, s }'
