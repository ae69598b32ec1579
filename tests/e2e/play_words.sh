#!/usr/bin/env bash
# The real binary on a virtual screen plays the word puzzle: the hare in the
# room opens it, all sixteen letters are dragged onto "Osterhase" and
# "Osterei", the finish brings the room back with both rewards on the shelf,
# and quitting through the door records the puzzle as won in line 5.
# Set E2E_SHOTS to a folder to keep screenshots.
# Usage: play_words.sh GAME_DIR
set -euo pipefail
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/play.sh"

# Positions in the game window: the hare in the room and the puzzle panel.
HARE_X=356 HARE_Y=308
PANEL_X=86 PANEL_Y=73
GREEN="srgb(0,128,0)"
WHITE="srgb(255,255,255)"
BLUE="srgb(0,0,255)"
# The exit circle's middle, and a point of the O of f1 (its left stroke).
EXIT_X=$((PANEL_X + 475)) EXIT_Y=$((PANEL_Y + 307))
O_X=$((PANEL_X + 82)) O_Y=$((PANEL_Y + 26))

# Letter, its home in the panel and its target's place: Osterhase, then Osterei.
moves=(
  "5 40 216 80 8"    "6 136 216 104 8"  "7 112 200 120 8"  "8 248 200 128 8"
  "9 48 272 144 8"   "10 243 152 155 8" "11 148 128 172 8" "12 262 256 190 8"
  "13 174 112 206 8"
  "14 328 248 232 40" "16 312 112 256 40" "15 360 136 272 40" "17 392 120 280 40"
  "19 376 192 296 40" "20 402 248 306 40" "18 458 129 322 41"
)

started=$(date +%s)
prepare_play_dir "$1"
enter_room

click_at "$HARE_X" "$HARE_Y"
wait_until 30 pixel_is $((PANEL_X + 5)) $((PANEL_Y + 300)) "$GREEN" || fail "the hare did not open the word puzzle"
pixel_is "$O_X" "$O_Y" "$WHITE" || fail "the O of Osterhase is not white at first"
shot words-fresh

# Each letter is grabbed 3 px in and 20 px down and let go with that point
# over its target; the praise holds the game, so the next drag waits in the queue.
# Each letter placed is praised and the finished first word is spoken, both
# holding the game: a drag meanwhile would be dropped, so each waits.
for m in "${moves[@]}"; do
  read -r letter hx hy tx ty <<<"$m"
  drag $((PANEL_X + hx + 3)) $((PANEL_Y + hy + 20)) $((PANEL_X + tx + 3)) $((PANEL_Y + ty + 20))
  sleep 1.2
  [[ $letter == 13 ]] && sleep 1.2
done

# Both words done: the exit circle goes for the two seconds before the finish.
wait_until 250 pixel_is "$EXIT_X" "$EXIT_Y" "$GREEN" || fail "the exit circle did not go: not every letter was placed"
shot words-complete
pixel_is "$O_X" "$O_Y" "$BLUE" || fail "the O of Osterhase did not take the blue O's colour"

wait_until 60 pixel_is_not $((PANEL_X + 5)) $((PANEL_Y + 300)) "$GREEN" || fail "the finish did not bring the room back"
shot words-shelf

quit_by_door
[[ "$(progress_line 5)" == 1 ]] || fail "line 5 of m1.dat is '$(progress_line 5)', not 1"
echo "word puzzle played through in $(($(date +%s) - started)) s"
