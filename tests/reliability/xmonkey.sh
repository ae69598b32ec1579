#!/usr/bin/env bash
# The monkey on the real binary: random clicks, drags and keys through the
# X server for MINUTES minutes (default 15), on a screen of its own, with a
# window manager when "wm" is given. Meant for a build with the sanitizers
# (cmake -DPN_SANITIZE=ON): any sanitizer report is a finding. A game that
# ends with status 0 (the door, the end scene) is started again in the same
# folder; any other end is a finding, and so is a game that stops using the
# processor for 30 s while it is being clicked (a hang). Its memory is told
# each minute, to show whether it grows.
# Usage: xmonkey.sh GAME_DIR [MINUTES] [wm]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xsession.sh"
source "$here/../e2e/play.sh"
source "$here/session.sh"
minutes=${2:-15}
trap 'status=$?; ((status == 0)) || echo "xmonkey.sh ended with status $status" >&2; stop_screen; rm -rf "${PLAY_DIR:-}"' EXIT
fresh_play_dir "$1"
log=$PLAY_DIR/.stderr
# a small quarantine, so that the memory told is the game's and not freed
# memory the sanitizer holds back
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$here/../lsan.supp

start_screen
[[ "${3:-}" == wm ]] && start_window_manager

launch() {
  (cd "$PLAY_DIR" && exec env SDL_AUDIODRIVER=dummy ./pummelnest) 2>>"$log" &
  GAME_PID=$!
  STARTS=$((STARTS + 1))
  sleep 1
}

cpu_ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat" 2>/dev/null || echo 0; }
rss_kb() { awk '/VmRSS/ {print $2}' "/proc/$GAME_PID/status" 2>/dev/null || echo 0; }

random_action() {
  local x=$((RANDOM % 1024)) y=$((RANDOM % 768))
  # most of it inside the game window, which stands in the middle
  ((RANDOM % 4)) && x=$((196 + RANDOM % 631)) y=$((172 + RANDOM % 424))
  case $((RANDOM % 10)) in
    0 | 1 | 2 | 3) xdotool mousemove "$x" "$y" click 1 ;;
    4) xdotool mousemove "$x" "$y" click $((2 + RANDOM % 2)) ;;
    5 | 6) xdotool mousemove "$x" "$y" mousedown 1 mousemove $((x + RANDOM % 200)) $((y + RANDOM % 200)) \
      mousemove $((196 + RANDOM % 631)) $((172 + RANDOM % 424)) mouseup 1 ;;
    7) xdotool key "$(shuf -n1 -e Left Right Up Down Left Right Up Down Escape Return space a)" ;;
    8) xdotool keydown "$(shuf -n1 -e Left Right Up Down)" sleep 0.$((RANDOM % 9)) keyup Left keyup Right keyup Up keyup Down ;;
    9) sleep 0.$((RANDOM % 9)) ;;
  esac
}

STARTS=0 findings=0 actions=0
launch
first_rss=""
end=$((SECONDS + minutes * 60))
next_minute=$((SECONDS + 60))
last_ticks=$(cpu_ticks) still_since=$SECONDS
while ((SECONDS < end)); do
  if ! kill -0 "$GAME_PID" 2>/dev/null; then
    wait_game
    if [[ "$GAME_STATUS" != 0 ]]; then
      echo "FINDING: the game ended with status $GAME_STATUS"
      findings=$((findings + 1))
    fi
    launch
    last_ticks=$(cpu_ticks) still_since=$SECONDS
  fi
  random_action 2>/dev/null || true
  actions=$((actions + 1))
  ticks=$(cpu_ticks)
  if [[ "$ticks" != "$last_ticks" ]]; then
    last_ticks=$ticks still_since=$SECONDS
  elif ((SECONDS - still_since > 30)); then
    echo "FINDING: the game has not run for 30 s (a hang)"
    gdb -p "$GAME_PID" -batch -ex "thread apply all bt 15" 2>/dev/null | grep -E "^#|^Thread" | head -40 || true
    findings=$((findings + 1))
    kill -KILL "$GAME_PID" 2>/dev/null || true
  fi
  if ((SECONDS >= next_minute)); then
    rss=$(rss_kb)
    [[ -z "$first_rss" ]] && first_rss=$rss
    echo "minute $(((SECONDS - end) / 60 + minutes)): $actions actions, $STARTS starts, memory $((rss / 1024)) MiB"
    next_minute=$((SECONDS + 60))
  fi
done
kill "$GAME_PID" 2>/dev/null || true
wait_game
if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log"; then
  grep -E -A12 "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log" | head -60
  echo "FINDING: sanitizer report"
  findings=$((findings + 1))
fi
echo "$minutes minutes$([[ "${3:-}" == wm ]] && echo " with a window manager"): $actions actions, $STARTS starts, $findings finding(s), memory $((${first_rss:-0} / 1024)) MiB after a minute"
((findings == 0))
