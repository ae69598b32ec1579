#!/usr/bin/env bash
# The real binary on a virtual screen plays the shape puzzle to its end: the
# locomotive in the room opens it, every red piece is dragged with the mouse
# onto its yellow targets, the locomotive drives off and its reward stands on
# the shelf; quitting then records the win in line 2 of the progress file.
# Set E2E_SHOTS to a folder to keep screenshots.
# Usage: play_shapes.sh GAME_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"

# The play area Panel6 in game-window coordinates: Panel5 stands at
# (40, 64), the play area at (8, 8) in it.
AREA_X=48 AREA_Y=72
LOCO_X=262 LOCO_Y=340      # the room's locomotive Image20
EXIT_X=541 EXIT_Y=336      # the puzzle's blue exit Shape8
LOCO_BODY_X=260 LOCO_BODY_Y=345
REWARD_X=132 REWARD_Y=234  # the red body of the reward Image21 on the shelf

# "srgb(r,g,b)" as "r g b".
channels() {
  local c=${1#srgb(}
  c=${c%)}
  echo "${c//,/ }"
}

# Whether the pixel at (x, y) is strongly red (r > 180, g < 100, b < 100);
# the screenshot is kept as NAME.
is_red() {
  local r g b
  read -r r g b <<<"$(channels "$(pixel_at "$1" "$2" "${3:-probe}")")"
  ((r > 180 && g < 100 && b < 100))
}

# Drags the piece whose top-left stands at (px, py) in the play area until
# it stands at (tx, ty), held 10 px inside its corner.
# A piece that fits is praised, and the praise holds the game: a drag
# meanwhile would be dropped, so the next one waits for its end.
drop_piece() {
  drag $((AREA_X + $1 + 10)) $((AREA_Y + $2 + 10)) $((AREA_X + $3 + 10)) $((AREA_Y + $4 + 10))
  sleep 1.2
}

start=$SECONDS
prepare_play_dir "$1" "$(printf '0\r\n0\r\n0\r\n0\r\n0\r\n')"
mkdir -p "${E2E_SHOTS:-/tmp}"
enter_room

read -r r g b <<<"$(channels "$(pixel_at $LOCO_BODY_X $LOCO_BODY_Y room)")"
((r > 200 && g > 150 && b < 100)) || fail "no yellow locomotive in the room (srgb($r,$g,$b))"
click_at $LOCO_X $LOCO_Y
wait_idle
[[ "$(pixel_at $((AREA_X + 2)) $((AREA_Y + 2)) puzzle)" == "srgb(0,225,0)" ]] || fail "the puzzle's green play area is not shown"
[[ "$(pixel_at $EXIT_X $EXIT_Y probe)" == "srgb(0,0,255)" ]] || fail "the puzzle's blue exit is not shown"
is_red $((AREA_X + 372)) $((AREA_Y + 52)) || fail "the tall red piece Z1 is not at its place"

# Waits up to 30 s for the pixel at (x, y) to turn red; keeps the shot as NAME.
wait_for_red() {
  for _ in $(seq 60); do
    is_red "$1" "$2" "$3" && return 0
    sleep 0.2
  done
  return 1
}

# homes: Z1 (345, 2), Z4 (345, 210), Z2 (408, 28), Z3 (344, 104)
drop_piece 345 2 39 25        # Z1 onto the chimney l10
wait_for_red $((AREA_X + 66)) $((AREA_Y + 75)) first-drop || fail "the chimney did not turn red"
# A praise holds the program; the drags meanwhile wait in order.
drop_piece 345 210 148 97     # Z4 onto the small block L2
for wheel in "52 209" "166 209" "268 208"; do
  read -r x y <<<"$wheel"
  drop_piece 408 28 "$x" "$y"  # Z2 onto L7, L8, L9
done
for block in "227 20" "11 124" "123 124" "227 124"; do
  read -r x y <<<"$block"
  drop_piece 344 104 "$x" "$y"  # Z3 onto L3, L4, L5, L6
done

# after "lokinRegal.wav" the red locomotive drives left over the green at
# the play area's left edge, and after 83 ticks the room comes back
wait_for_red $((AREA_X + 5)) $((AREA_Y + 250)) driving || fail "the finished locomotive does not drive off"
for _ in $(seq 60); do
  [[ "$(pixel_at $EXIT_X $EXIT_Y probe)" == "srgb(0,0,255)" ]] || break
  sleep 0.2
done
is_red $REWARD_X $REWARD_Y reward || fail "no locomotive reward on the shelf"
read -r r g b <<<"$(channels "$(pixel_at $LOCO_BODY_X $LOCO_BODY_Y room-after)")"
((r > 200 && g > 150 && b < 100)) && fail "the room's locomotive is still there after the drive-off"

quit_by_door
[[ "$(progress_line 2)" == 1 ]] || fail "line 2 of m1.dat is '$(progress_line 2)', not 1"
[[ "$(progress_line 1)" == 0 ]] || fail "line 1 of m1.dat is '$(progress_line 1)', not 0"
echo "shape puzzle played to its reward in $((SECONDS - start)) s"
