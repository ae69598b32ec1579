#!/usr/bin/env bash
# The egg hunt played by the real binary: three visits, seven finds on each
# of the first two, left by the exit and yes; the twentieth find on the third
# visit closes the hunt and puts the eggs on the shelf. After quitting, line 3
# of the figure's progress file records the hunt as won.
# Set E2E_SHOTS to a folder to keep screenshots.
# Usage: play_eggs.sh GAME_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"

# In the game window: the eggs in the room, the reward on the shelf, the
# hunt's exit, and each marker's left frame column at its middle row.
EGGS_X=308 EGGS_Y=277
REWARD_X=108 REWARD_Y=188
EXIT_X=552 EXIT_Y=408
declare -A FRAME=(
  [Shape12]="70 282" [Shape20]="269 390" [Shape21]="275 243" [Shape26]="408 293"
  [Shape27]="432 411" [Shape28]="515 207" [Shape29]="472 167"
)
RED="srgb(255,0,0)"

# A click in the middle of the marker, whose frame is 3 px wide; its praise
# is waited for.
find_egg() {
  read -r x y <<<"${FRAME[$1]}"
  click_at $((x + 10)) "$y"
  wait_idle
}

# How many of the named markers show their frame, from one screenshot.
frames_shown() {
  local file format="" m x y
  file=$(mktemp --suffix=.png)
  import -window root "$file"
  for m in "$@"; do
    read -r x y <<<"${FRAME[$m]}"
    format+="%[pixel:p{$((ORIGIN_X + x)),$((ORIGIN_Y + y))}]\n"
  done
  /usr/bin/convert "$file" -format "$format" info: | grep -c "^$RED\$" || true
  rm -f "$file"
}

# Waits up to 15 s for the frames of all named markers: each find's praise
# holds the game until it has been heard.
wait_for_frames() {
  for _ in $(seq 50); do
    [[ "$(frames_shown "$@")" == $# ]] && return 0
    sleep 0.2
  done
  fail "only $(frames_shown "$@") of the frames of $* are shown"
}

enter_hunt() {
  click_at "$EGGS_X" "$EGGS_Y"
  wait_idle
  [[ "$(frames_shown "${all[@]}")" == 0 ]] || fail "a frame is shown on entering"
}

leave_hunt() {
  click_at "$EXIT_X" "$EXIT_Y"
  wait_idle
  shot asked
  click_at "$YES_X" "$YES_Y"
  wait_idle
}

started=$SECONDS
all=(Shape12 Shape20 Shape21 Shape26 Shape27 Shape28 Shape29)
prepare_play_dir "$1"
enter_room
shot room
door_in_room=$(pixel_at "$DOOR_X" "$DOOR_Y")
shelf_before=$(pixel_at "$REWARD_X" "$REWARD_Y")

for visit in 1 2; do
  enter_hunt
  [[ $visit == 1 ]] && shot hunt
  for m in "${all[@]}"; do find_egg "$m"; done
  wait_for_frames "${all[@]}"
  [[ $visit == 1 ]] && shot found
  leave_hunt
  [[ "$(pixel_at "$DOOR_X" "$DOOR_Y")" == "$door_in_room" ]] || fail "the room is not back after yes on visit $visit"
done

enter_hunt
for m in Shape12 Shape20 Shape21 Shape26 Shape27; do find_egg "$m"; done
wait_for_frames Shape12 Shape20 Shape21 Shape26 Shape27
[[ "$(pixel_at "$DOOR_X" "$DOOR_Y")" != "$door_in_room" ]] || fail "the hunt closed before the twentieth find"
find_egg Shape28 last
for _ in $(seq 50); do
  [[ "$(pixel_at "$DOOR_X" "$DOOR_Y")" == "$door_in_room" ]] && break
  sleep 0.2
done
[[ "$(pixel_at "$DOOR_X" "$DOOR_Y" won)" == "$door_in_room" ]] || fail "the twentieth find did not close the hunt"
[[ "$(pixel_at "$REWARD_X" "$REWARD_Y")" != "$shelf_before" ]] || fail "no eggs on the shelf after the win"

quit_by_door
[[ "$(progress_line 3)" == 1 ]] || fail "line 3 of m1.dat is '$(progress_line 3)', not 1"
[[ "$(progress_line 1)$(progress_line 2)$(progress_line 4)$(progress_line 5)" == 0000 ]] || fail "another game is recorded as won"
echo "egg hunt won over three visits in $((SECONDS - started)) s"
