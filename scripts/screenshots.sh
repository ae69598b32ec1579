#!/usr/bin/env bash
# Remakes the README's screenshots from the real binary on a virtual screen:
# the figure selection, the room and each of the five games, as the game
# window shows them (631 × 424). Needs the test packages (Xvfb, xdotool,
# ImageMagick) and a built game with its tests (the probe build/tests/x_probe).
# Usage: scripts/screenshots.sh [GAME_DIR [OUT_DIR]]   (build/game, docs/screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game_dir=${1:-$root/build/game}
out=${2:-$root/docs/screenshots}
[[ -x "$game_dir/pummelnest" ]] || { echo "no game in $game_dir: build it first" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
source "$root/tests/e2e/xsession.sh"
source "$root/tests/e2e/play.sh"
prepare_play_dir "$game_dir"

# The game window as it is now, into OUT_DIR/NAME.png.
keep() {
  import -window root -depth 8 "$PLAY_DIR/screen.png"
  convert "$PLAY_DIR/screen.png" -crop "631x424+${ORIGIN_X}+${ORIGIN_Y}" +repage -strip "$out/$1.png"
  echo "$out/$1.png"
}

# the selection: the intro skipped, the closing words over
reach_selection
keep selection
stop_screen

# Enters the room anew, clicks each of the given points in turn (each once
# the game has answered the one before) and keeps the window as NAME.
room_then() {
  local name=$1
  shift
  enter_room
  while (($#)); do
    click_at "$1" "$2"
    wait_idle
    shift 2
  done
  keep "$name"
  stop_screen
}

room_then room
room_then pattern 452 284
room_then shapes 262 340
room_then eggs 308 277
room_then maze 364 260 252 117
room_then words 356 308
