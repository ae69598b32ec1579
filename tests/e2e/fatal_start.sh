#!/usr/bin/env bash
# The real binary where it can't be shown: without any display it ends at
# once with a non-zero status and says why on standard error; on a screen too
# small for the game window it says the same in a message box as well, and
# ends when the box is closed, or with the box when it is ended.
# Usage: fatal_start.sh GAME_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
game_dir=$(cd "$1" && pwd)
errors=$(mktemp)
trap 'stop_screen; rm -f "$errors"' EXIT

status=0
(cd "$game_dir" && exec env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy timeout 20 ./pummelnest) 2>"$errors" || status=$?
[[ $status != 0 ]] || fail "without a display the program ended with status 0"
[[ $status != 124 ]] || fail "without a display the program kept running"
grep -q "^pummelnest: Kein Bildschirm gefunden: DISPLAY ist nicht gesetzt" "$errors" || fail "standard error says: $(cat "$errors")"

start_screen 600x400
(cd "$game_dir" && exec env SDL_AUDIODRIVER=dummy ./pummelnest) 2>"$errors" &
GAME_PID=$!
# the message box is the one window on the screen, titled Pummelnest
box_window() { xwininfo -root -children 2>/dev/null | awk '$2 == "\"Pummelnest\":" { print $1; exit }'; }
box_shown() { [[ -n "$(box_window)" ]]; }
wait_until 100 box_shown || fail "no message box on the small screen"
box=$(box_window)
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before its message box was closed"
shot too-small
xdotool windowfocus --sync $((box)) 2>/dev/null || true
xdotool key Return
wait_game_ends 50 "the program did not end when its message box was closed"
[[ "$GAME_STATUS" != 0 ]] || fail "on a small screen the program ended with status 0"
grep -q "^pummelnest: Bildschirm zu klein: 600 × 400 Bildpunkte, nötig sind 631 × 424.$" "$errors" || fail "standard error says: $(cat "$errors")"
closed_status=$GAME_STATUS

# ended by SIGTERM while its box is up, the program takes the box along:
# nothing of it stays behind (a process that has died but was not yet
# reaped counts as gone)
(cd "$game_dir" && exec env SDL_AUDIODRIVER=dummy ./pummelnest) 2>"$errors" &
GAME_PID=$!
wait_until 100 box_shown || fail "no message box on the small screen the second time"
children=$(pgrep -P "$GAME_PID" || true)
kill -TERM "$GAME_PID"
wait_game_ends 50 "SIGTERM did not end the program while its message box was up"
left_behind() {
  local pid
  for pid in $children; do
    [[ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" =~ ^[^ZX]$ ]] && return 0
  done
  return 1
}
for _ in $(seq 30); do left_behind || box_shown || break; sleep 0.1; done
! left_behind || fail "a process of the program outlived it: $(for p in $children; do ps -o pid=,args= -p "$p"; done)"
! box_shown || fail "the message box outlived the program"
echo "a start where nothing can be shown is told and ends with status $closed_status; SIGTERM takes its box along"
