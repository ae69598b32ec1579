#!/usr/bin/env bash
# Time from starting the real binary to its splash window being shown (the
# first frame is presented in the same loop pass), over several runs.
# Usage: bench/startup.sh GAME_DIR [runs]
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/xsession.sh"
game_dir=$(cd "$1" && pwd)
runs=${2:-10}
trap stop_screen EXIT
start_screen 1024x768
for i in $(seq "$runs"); do
  t0=$(date +%s%N)
  start_game "$game_dir"
  until xdotool search --onlyvisible --class pummelnest >/dev/null 2>&1; do sleep 0.01; done
  t1=$(date +%s%N)
  echo "run $i: $(( (t1 - t0) / 1000000 )) ms to the first splash frame"
  kill -TERM "$GAME_PID"; wait "$GAME_PID" || true
done
