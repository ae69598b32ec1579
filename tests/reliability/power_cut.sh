#!/usr/bin/env bash
# Power cuts while saving: the real binary on a slow disk (slow_disk.c,
# loaded with LD_PRELOAD, makes every step of a progress save take 100 to
# 300 ms) quits through the door and is killed with SIGKILL at a random
# moment of the save, TRIALS times in the same folder; every other trial
# the disk is full, so the save rewrites the file in place. After each kill
# m1.dat must hold the old bytes or the new ones, and at most one temporary
# file may stand beside it; a last run that is not killed must leave none.
# The sounds are replaced by short silent ones so that a trial takes seconds.
# Usage: power_cut.sh GAME_DIR [TRIALS]   (default 60)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xsession.sh"
source "$here/../e2e/play.sh"
source "$here/session.sh"
game_dir=$(cd "$1" && pwd)
trials=${2:-60}
work=$(mktemp -d)
trap 'stop_screen; rm -rf "$work"' EXIT
probe_beside "$game_dir"
cc -shared -fPIC -O1 -o "$work/slow_disk.so" "$here/slow_disk.c" -ldl

# 50 ms of silence at 8 kHz, 8 bits, mono
silence() {
  printf 'RIFF\xb4\x01\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x40\x1f\x00\x00\x01\x00\x08\x00data\x90\x01\x00\x00'
  head -c 400 /dev/zero | tr '\0' '\200'
}
PLAY_DIR=$work/game
mkdir "$PLAY_DIR"
for f in "$game_dir"/*; do
  case "$(basename "$f")" in
    [mM][1-7].[dD][aA][tT]) ;;
    *.wav) silence >"$PLAY_DIR/$(basename "$f")" ;;
    *) ln -s "$f" "$PLAY_DIR/" ;;
  esac
done

# A random m1.dat in a form the game never writes (LF or CR lines, fewer or
# more of them, stray text): the save always changes its bytes.
old_content() {
  local n ends=$'\n' i
  ((RANDOM % 2)) && ends=$'\r'
  n=$((2 + RANDOM % 12))
  for ((i = 0; i < n; i++)); do
    case $((RANDOM % 4)) in 0 | 1) printf '1%s' "$ends" ;; 2) printf '0%s' "$ends" ;; 3) printf 'x%s' "$ends" ;; esac
  done
}
# What the game saves for it: lines 1 to 5 as read, then eight "0", CR LF.
new_content() {
  local i line
  mapfile -t lines < <(tr '\r' '\n' <"$1")
  for ((i = 0; i < 13; i++)); do
    line=${lines[$i]:-}
    ((i < 5)) && [[ "$line" == 1 ]] && printf '1\r\n' || printf '0\r\n'
  done
}

# One run up to the yes on the door's question; KILL_AFTER seconds later
# (none: no kill) the game is killed. Sets STARTS and DONES from the log.
one_run() {
  local kill_after=$1 full=$2 log=$work/disk.log
  : >"$log"
  GAME_ENV=(LD_PRELOAD="$work/slow_disk.so" PN_SLOW_DISK_LOG="$log" PN_SLOW_DISK_FULL="$full")
  GAME_STDERR=$work/game.err start_game "$PLAY_DIR"
  skip_intro || { tail -5 "$work/game.err"; fail "the game did not start"; }
  choose_figure
  # The room timer's first tick comes a second after the choice and holds
  # the game for the welcome's three short silent sounds, which nothing on
  # the screen shows; a click meanwhile would be dropped.
  game_sleep 1300
  click_at "$DOOR_X" "$DOOR_Y"
  wait_pixel 5000 "$DOOR_X" "$DOOR_Y" "$DIALOG_FORM" || fail "the door did not ask"
  click_at "$YES_X" "$YES_Y"
  if [[ -n "$kill_after" ]]; then
    sleep "$kill_after"  # the random moment of the power cut
    kill -KILL "$GAME_PID" 2>/dev/null || true
  fi
  wait_game_ends 300 "the game did not end after yes"
  STARTS=$(grep -c '^start' "$log" || true)
  DONES=$(grep -c '^done' "$log" || true)
  LAST=$(tail -1 "$log" | cut -d' ' -f1)
}

start_screen
inside=0 before=0 after=0 torn=0 most_tmp=0
for ((t = 1; t <= trials; t++)); do
  old_content >"$PLAY_DIR/m1.dat"
  cp "$PLAY_DIR/m1.dat" "$work/old"
  new_content "$work/old" >"$work/new"
  full=$((t % 2))
  one_run "$(printf '0.%03d' $((RANDOM % 1000)))" "$full"
  if cmp -s "$PLAY_DIR/m1.dat" "$work/old"; then state=old
  elif cmp -s "$PLAY_DIR/m1.dat" "$work/new"; then state=new
  else state=torn; torn=$((torn + 1)); fi
  if ((STARTS == 0)); then before=$((before + 1))
  elif [[ "$LAST" == start ]]; then inside=$((inside + 1))
  else after=$((after + 1)); fi
  tmp=$(find "$PLAY_DIR" -maxdepth 1 -name '.*' -type f | wc -l)
  ((tmp > most_tmp)) && most_tmp=$tmp
  echo "trial $t (disk $([[ $full == 1 ]] && echo full || echo free)): killed $([[ $STARTS == 0 ]] && echo before || ([[ $LAST == start ]] && echo inside || echo after)) the save, m1.dat $state, $tmp temporary file(s)"
  [[ $state != torn ]] || { od -c "$PLAY_DIR/m1.dat" | head; fail "m1.dat is torn after trial $t"; }
  ((tmp <= 1)) || fail "$tmp temporary files after trial $t"
done

old_content >"$PLAY_DIR/m1.dat"
new_content "$PLAY_DIR/m1.dat" >"$work/new"
one_run "" 0
cmp -s "$PLAY_DIR/m1.dat" "$work/new" || fail "the run that was not killed did not save"
left=$(find "$PLAY_DIR" -maxdepth 1 -name '.*' -type f | wc -l)
((left == 0)) || fail "$left temporary file(s) left after a whole save"
echo "$trials kill trials: $inside inside the save, $before before it, $after after it; no torn file; at most $most_tmp temporary file at a time, none after a whole save"
