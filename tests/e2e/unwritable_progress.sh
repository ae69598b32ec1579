#!/usr/bin/env bash
# The real binary started as its menu entry starts it (from another folder,
# here one that was deleted while the game was started from it; the
# progress in the per-user folder), where the per-user folder can't be made
# or written: a file stands where XDG_DATA_HOME's folder should be, or, with
# "full" (root only, else skipped), the disk is full. The game still starts
# and says on standard error what is wrong; it reaches the figure selection,
# a figure enters the room (the error box tells that its file can't be
# opened), and the door's yes shows the error box for the file it can't
# write before the game ends. Nothing is written anywhere.
# Usage: unwritable_progress.sh GAME_DIR [full]
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"
game_dir=$(cd "$1" && pwd)
probe_beside "$game_dir"
work=$(mktemp -d)
mounted=""
trap 'stop_screen; [[ -z "$mounted" ]] || umount "$work/disk"; rm -rf "$work"' EXIT

if [[ "${2:-}" == full ]]; then
  mkdir "$work/disk"
  if [[ $EUID != 0 ]] || ! mount -t tmpfs -o size=64k tmpfs "$work/disk" 2>/dev/null; then
    echo "skipped: a small tmpfs can't be mounted here"
    exit 77
  fi
  mounted=yes
  dd if=/dev/zero of="$work/disk/filler" bs=4k 2>/dev/null || true
  data=$work/disk
  told="kein Platz mehr auf dem Datenträger. Schaffe Platz auf dem Datenträger"
else
  : >"$work/data"
  data=$work/data
  told="Der Ordner $data/pummelnest kann nicht angelegt werden: auf dem Weg dorthin steht eine Datei, wo ein Ordner sein müsste."
fi

# Waits for the error box, closes it with Return and waits until it is gone.
close_error_box() {
  local box
  box=$(wait_for_window other 100)
  [[ -n "$box" ]] || fail "$1"
  shot "box-$2"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Return
  wait_until 50 eval '[[ -z "$(window_of_width other)" ]]' || fail "Return did not close the error box"
}

mkdir "$work/gone"
start_screen 1024x768
(cd "$work/gone" && rmdir "$work/gone" &&
  exec env HOME="$work/home" XDG_DATA_HOME="$data" SDL_AUDIODRIVER=dummy PUMMELNEST_SCALE=1 PUMMELNEST_CLOCK_RATE="$PLAY_RATE" "$game_dir/pummelnest") 2>"$work/errors" &
GAME_PID=$!
skip_intro || fail "the game did not reach the player selection; standard error: $(cat "$work/errors")"
grep -qF "$told" "$work/errors" || fail "standard error says: $(cat "$work/errors")"

selection=$(pixel_at "$DOOR_X" "$DOOR_Y")
click_at "$FIGURE_X" "$FIGURE_Y"
close_error_box "no error box for the figure's file that is not there" opened
wait_pixel 5000 "$DOOR_X" "$DOOR_Y" "!$selection" || fail "no room after choosing a figure"

# The welcome holds the game a moment after the choice, and a click on the
# door meanwhile is dropped; it plays behind the error box, where the game
# answers pings, so the click is tried again until the door asks.
for _ in 1 2 3; do
  wait_idle
  click_at "$DOOR_X" "$DOOR_Y"
  wait_pixel 2000 "$DOOR_X" "$DOOR_Y" "$DIALOG_FORM" && break
done
pixel_is "$DOOR_X" "$DOOR_Y" "$DIALOG_FORM" || fail "the door did not ask"
wait_idle
click_at "$YES_X" "$YES_Y"
close_error_box "no error box for the progress that could not be saved" saved
wait_game_ends 150 "the program did not end after yes"
[[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"

if [[ -n "$mounted" ]]; then
  [[ -z "$(find "$data" -type f ! -name filler)" ]] || fail "written on the full disk: $(find "$data" -type f)"
else
  [[ -f "$data" && ! -s "$data" ]] || fail "the file in place of the folder was changed"
fi
[[ ! -e "$work/home" ]] || fail "written under HOME: $(find "$work/home")"
echo "a progress folder that can't be written lets the game play and tells each failed save"
