#!/usr/bin/env bash
# Every picture and sound file beside the game, one at a time, missing,
# empty, cut to half its length and replaced by garbage of its own length,
# in the real binary. Each run takes the road that uses the file: the intro,
# the choice and the welcome, a visit to every game, the door (road
# "visit"), or a player with all five rewards through the end scene (road
# "end"). Whatever is damaged, an error box that comes is answered, the
# game must go on to its end and end with status 0 (where a reward picture
# can't be loaded the rewards are not all on the shelf and the end scene
# never comes: the door ends that run), and a picture
# must give the error box at least once (a sound gives the alert instead,
# which only the ear can tell). Files the roads never use are counted.
# Usage: damaged_files.sh GAME_DIR [NAME ...]   (default: every file)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/xsession.sh"
source "$here/../e2e/play.sh"
source "$here/session.sh"
game_dir=$(cd "$1" && pwd)
probe_beside "$game_dir"
shift
work=$(mktemp -d)
trap 'stop_screen; rm -rf "$work"' EXIT

# Positions in the game window: an apple, the locomotive, the eggs, the
# beetle and the hare in the room; each game's exit.
APPLE=(452 284) LOCO=(262 340) EGGS=(308 277) BEETLE=(364 260) HARE=(356 308)
EXIT_PATTERN=(480 401) EXIT_SHAPES=(541 336) EXIT_EGGS=(552 408) EXIT_MAZE=(604 401) EXIT_WORDS=(561 380)
# Used only on the road through the end scene.
END_ONLY=" Lok2.bmp eier.bmp hase2.bmp uberrasch.wav oh.wav piep.wav "

BOXES=0
answer_boxes() {
  local box
  box=$(window_of_width other)
  while [[ -n "$box" ]]; do
    BOXES=$((BOXES + 1))
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key --window "$box" Return 2>/dev/null || xdotool key Return
    sleep 0.3
    box=$(window_of_width other)
  done
}

alive() { kill -0 "$GAME_PID" 2>/dev/null; }

pause() {
  local t
  for ((t = 0; t < $1; t++)); do
    alive || return 0
    answer_boxes
    sleep 0.5
  done
}

visit() {
  click_at "$1" "$2"
  pause 1
  click_at "$3" "$4"
  pause 1
  click_at "$YES_X" "$YES_Y"
  pause 1
}

# One run on a road; sets RESULT.
run_road() {
  local road=$1
  start_game "$PLAY_DIR"
  local splash
  splash=$(wait_for_window any 100)
  [[ -n "$splash" ]] || { RESULT="no window"; return; }
  pause 3
  xdotool windowfocus --sync "$splash" 2>/dev/null || true
  xdotool key Escape
  pause 5
  local game
  game=$(window_of_width 631)
  [[ -n "$game" ]] || { RESULT="no game window"; return; }
  eval "$(xdotool getwindowgeometry --shell "$game")"
  ORIGIN_X=$X ORIGIN_Y=$Y
  click_at "$FIGURE_X" "$FIGURE_Y"
  pause 16
  if [[ $road == visit ]]; then
    visit "${APPLE[@]}" "${EXIT_PATTERN[@]}"
    visit "${LOCO[@]}" "${EXIT_SHAPES[@]}"
    visit "${EGGS[@]}" "${EXIT_EGGS[@]}"
    visit "${BEETLE[@]}" "${EXIT_MAZE[@]}"
    visit "${HARE[@]}" "${EXIT_WORDS[@]}"
    click_at "$DOOR_X" "$DOOR_Y"
    pause 2
    click_at "$YES_X" "$YES_Y"
  fi
  pause 60
  if alive && [[ $road == end ]]; then
    click_at "$DOOR_X" "$DOOR_Y"
    pause 2
    click_at "$YES_X" "$YES_Y"
    pause 10
  fi
  if alive; then
    RESULT="still running at the end of the road"
    kill "$GAME_PID" 2>/dev/null || true
  fi
  wait_game
  [[ -n "${RESULT:-}" ]] && return
  RESULT="status $GAME_STATUS"
}

damage() {
  local file=$1 how=$2 size
  size=$(stat -L -c %s "$game_dir/$file")
  case $how in
    missing) ;;
    empty) : >"$PLAY_DIR/$file" ;;
    cut) head -c $((size / 2)) "$game_dir/$file" >"$PLAY_DIR/$file" ;;
    garbage) head -c "$size" /dev/urandom >"$PLAY_DIR/$file" ;;
  esac
}

names=("$@")
if ((${#names[@]} == 0)); then
  for f in "$game_dir"/*.bmp "$game_dir"/*.wav; do names+=("$(basename "$f")"); done
fi
start_screen
tried=0 failed=0
for file in "${names[@]}"; do
  road=visit
  [[ "$END_ONLY" == *" $file "* ]] && road=end
  for how in missing empty cut garbage; do
    fresh_play_dir "$game_dir" "$file"
    [[ $road == end ]] && printf '1\r\n1\r\n1\r\n1\r\n1\r\n' >"$PLAY_DIR/m1.dat"
    damage "$file" "$how"
    BOXES=0 RESULT=""
    run_road "$road"
    verdict=ok
    [[ "$RESULT" == "status 0" ]] || verdict="FAIL ($RESULT)"
    [[ $file == *.bmp && $BOXES == 0 && $verdict == ok ]] && verdict="FAIL (no error box)"
    [[ $verdict == ok ]] || failed=$((failed + 1))
    tried=$((tried + 1))
    echo "$file $how ($road): $BOXES error box(es), $RESULT: $verdict"
    rm -rf "$PLAY_DIR"
  done
done
echo "$tried damaged files tried, $failed failed"
((failed == 0))
