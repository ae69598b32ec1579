#!/usr/bin/env bash
# Time from starting a program to its first frame on the screen: the real
# game (its splash window) and a bare SDL2 window that presents one black
# frame, started alternately on the same virtual screen. Both write a line to
# the descriptor PUMMELNEST_FIRST_FRAME_FD right after their first present.
# Usage: bench/startup.sh GAME_DIR [runs] [BARE_WINDOW]
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/xsession.sh"
game_dir=$(cd "$1" && pwd)
runs=${2:-10}
bare=${3:-$game_dir/../bench/bare_window}
[[ -x "$bare" ]] || fail "no bare window program at $bare (build the target bare_window)"
bare=$(cd "$(dirname "$bare")" && pwd)/$(basename "$bare")
fifo=$(mktemp -u)
mkfifo "$fifo"
exec 3<>"$fifo"
rm -f "$fifo"
trap stop_screen EXIT
start_screen 1280x1024

# Sets MS to the milliseconds from the start of COMMAND (run in GAME_DIR) to its line.
first_frame_ms() {
  local t0 t1 line
  t0=$EPOCHREALTIME
  (cd "$game_dir" && PUMMELNEST_FIRST_FRAME_FD=3 SDL_AUDIODRIVER=dummy exec "$@") &
  GAME_PID=$!
  read -r -t 20 -u 3 line || fail "$1 presented no frame within 20 s"
  t1=$EPOCHREALTIME
  kill -TERM "$GAME_PID"
  wait "$GAME_PID" || true
  GAME_PID=""
  MS=$(( (10#${t1//[.,]/} - 10#${t0//[.,]/}) / 1000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

game_ms=() bare_ms=()
for i in $(seq "$runs"); do
  first_frame_ms "$bare"
  bare_ms+=("$MS")
  first_frame_ms ./pummelnest
  game_ms+=("$MS")
  echo "run $i: bare window ${bare_ms[-1]} ms, game ${game_ms[-1]} ms"
done
mb=$(printf '%s\n' "${bare_ms[@]}" | median)
mg=$(printf '%s\n' "${game_ms[@]}" | median)
awk -v b="$mb" -v g="$mg" 'BEGIN { printf "median to the first frame: bare window %.1f ms, game %.1f ms, ratio %.2f\n", b, g, g / b }'
