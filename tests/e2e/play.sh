# Helpers for the tests that play the game: a copy of the game folder with a
# progress file of our own for the leftmost figure, the intro skipped, the
# figure chosen, the room reached; pixels, clicks and drags in game-window
# coordinates; the games played by the play description tests/play/games.mjs;
# quitting through the door. Source this file after xsession.sh.

# Positions in the game window: the leftmost figure, the door and the yes
# picture; the colour of the dialog's form, which covers the door.
FIGURE_X=87 FIGURE_Y=286
DOOR_X=541 DOOR_Y=212
YES_X=284 YES_Y=252
DIALOG_FORM="srgb(191,191,255)"

# Makes PLAY_DIR, a new folder of links to GAME_DIR's files with m1.dat
# holding PROGRESS; files named NAME … are left out, and so are the progress
# files. The caller removes it.
make_play_dir() {
  local game_dir f skip
  game_dir=$(cd "$1" && pwd)
  probe_beside "$game_dir"
  PLAY_DIR=$(mktemp -d)
  for f in "$game_dir"/*; do
    case "$(basename "$f")" in [mM][1-7].[dD][aA][tT]) continue ;; esac
    for skip in "${@:3}"; do [[ "$(basename "$f")" == "$skip" ]] && continue 2; done
    ln -s "$f" "$PLAY_DIR/"
  done
  printf '%s' "$2" >"$PLAY_DIR/m1.dat"
}

# A little-endian number of four bytes, as printf escapes.
le32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }

# A WAV file of SECONDS of silence at RATE Hz, 8 bits, mono, on standard output.
silent_wav() {
  local bytes=$(($1 * $2))
  # shellcheck disable=SC2059
  printf "RIFF$(le32 $((bytes + 36)))WAVEfmt \\x10\\0\\0\\0\\x01\\0\\x01\\0$(le32 "$2")$(le32 "$2")\\x01\\0\\x08\\0data$(le32 "$bytes")"
  head -c "$bytes" /dev/zero | tr '\0' '\200'
}

# A play folder as above with m1.dat holding $2 (default: nothing won);
# removed at exit together with the screen.
prepare_play_dir() {
  make_play_dir "$1" "${2:-}"
  trap 'stop_screen; rm -rf "$PLAY_DIR"' EXIT
}

# With the game started (GAME_PID): lets the intro's first tick draw its
# frame and load the pictures, skips the rest of the intro with Esc and waits
# until the player selection stands and the intro's closing words have been
# said. Sets ORIGIN_X, ORIGIN_Y (the game window's client origin) and
# GAME_WINDOW. PLAY_SCALE is the scale the game shows itself at (1 by
# default). Says why on standard error and returns 1 where a window does
# not come.
skip_intro() {
  local splash game
  splash=$(wait_for_window any 200)
  [[ -n "$splash" ]] || { echo "no window of class pummelnest appeared" >&2; return 1; }
  GAME_WINDOW=$splash
  wait_drawn 10000 || { echo "the intro's frame was not drawn" >&2; return 1; }
  xdotool windowfocus --sync "$splash" 2>/dev/null || true
  xdotool key Escape
  game=$(wait_for_window "$(scaled 631)" 200)
  [[ -n "$game" ]] || { echo "the game window did not appear after Escape" >&2; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$game")"
  ORIGIN_X=$X ORIGIN_Y=$Y
  GAME_WINDOW=$game
  wait_idle  # the intro's closing words
}

# The game in PLAY_DIR started on a fresh screen ("wm" as $1 adds a window
# manager; PLAY_SCREEN sets its size, 1024x768 by default) and brought to
# the player selection.
reach_selection() {
  start_screen "${PLAY_SCREEN:-1024x768}"
  [[ "${1:-}" == wm ]] && start_window_manager
  start_game "$PLAY_DIR"
  skip_intro || fail "the game did not reach the player selection"
}

# The leftmost figure clicked at the player selection, until the room stands
# there; the welcome is still to come.
choose_figure() {
  local selection
  selection=$(pixel_at "$DOOR_X" "$DOOR_Y")
  click_at "$FIGURE_X" "$FIGURE_Y"
  wait_pixel 5000 "$DOOR_X" "$DOOR_Y" "!$selection" || fail "no room after choosing a figure"
}

# The room timer's first tick, one second after the choice, holds the game
# for the welcome (four seconds); waits until it has been heard. Called once
# the room stands. At a faster clock the welcome may be over before the
# probe looks: when no hold shows within the five and a half seconds (of the
# game's time) the choice and the welcome take, it has passed; a game held
# later is waited for all the same.
hear_welcome() {
  local window=${GAME_WINDOW:-$(window_of_width any)}
  [[ -n "$window" ]] || fail "no window of the game"
  "$PN_X_PROBE" busy "$window" "$(game_ms 1000)" "$(game_ms 5500)" || true
  wait_idle
}

# The game started on a fresh screen as by reach_selection, the leftmost
# figure chosen and its welcome heard: the room stands, ready for a click.
enter_room() {
  reach_selection "$@"
  choose_figure
  hear_welcome
}

# PLAY_SCALE ("1", "1.5", "3" …) in quarters: 4 is 1×.
play_quarters() {
  local whole=${PLAY_SCALE:-1} fraction=0
  [[ "$whole" == *.* ]] && fraction=${whole#*.} whole=${whole%.*}
  case "$fraction" in 0) fraction=0 ;; 25) fraction=1 ;; 5 | 50) fraction=2 ;; 75) fraction=3 ;; *) fail "PLAY_SCALE $PLAY_SCALE" ;; esac
  echo $((4 * whole + fraction))
}

# How many screen pixels N of the game window's pixels take, rounded up.
scaled() {
  local q
  q=$(play_quarters)
  echo $((($1 * q + 3) / 4))
}

# The screen's position of the game window's pixel (x, y): "X Y"; between
# whole scales, of the first screen pixel that shows it.
screen_at() {
  local q
  q=$(play_quarters)
  echo "$((ORIGIN_X + ($1 * q + 3) / 4)) $((ORIGIN_Y + ($2 * q + 3) / 4))"
}

# The colour of the pixel at (x, y) in the game window, as "srgb(r,g,b)";
# a screenshot is kept as NAME when E2E_SHOTS is set.
pixel_at() {
  [[ -n "${3:-}" ]] && shot "$3"
  # shellcheck disable=SC2046
  screen_pixel $(screen_at "$1" "$2")
}

# Whether the pixel at (x, y) in the game window is (not) COLOUR.
pixel_is() { [[ "$(pixel_at "$1" "$2")" == "$3" ]]; }
pixel_is_not() { ! pixel_is "$@"; }

# Whether the pixel at (x, y) is strongly red, as the drawn rewards are.
reddish() {
  local c r g b
  c=$(pixel_at "$1" "$2")
  c=${c#srgb(}
  IFS=, read -r r g b <<<"${c%)}"
  ((r > 180 && g < 100 && b < 100))
}

# Waits up to MS milliseconds until the pixel at (x, y) in the game window is
# COLOUR ("srgb(r,g,b)" or "red", either after "!" for any other colour), or
# any of several such pixels: X Y COLOUR …. Sets WAITED to the number (1 …)
# of the one that came.
wait_pixel() {
  local ms=$1 args=()
  shift
  while (($# >= 3)); do
    # shellcheck disable=SC2207
    args+=($(screen_at "$1" "$2") "$3")
    shift 3
  done
  WAITED=$("$PN_X_PROBE" wait "$ms" "${args[@]}")
}

# A left click at (x, y) in the game window.
click_at() {
  local q
  q=$(play_quarters)
  xdotool mousemove $((ORIGIN_X + (2 * $1 * q + q) / 8)) $((ORIGIN_Y + (2 * $2 * q + q) / 8)) click 1
}

# Drags with the left button from (x1, y1) to (x2, y2) in the game window,
# in small steps so that the game sees the moves.
drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 steps=8 i
  xdotool mousemove $((ORIGIN_X + x1)) $((ORIGIN_Y + y1)) mousedown 1
  for i in $(seq 1 $steps); do
    xdotool mousemove $((ORIGIN_X + x1 + (x2 - x1) * i / steps)) $((ORIGIN_Y + y1 + (y2 - y1) * i / steps))
  done
  xdotool mouseup 1
}

# A checksum of the game window's pixels as they are on the screen now; the
# screenshot is kept as NAME when E2E_SHOTS is set.
window_sum() {
  [[ -n "${1:-}" ]] && shot "$1"
  "$PN_X_PROBE" sum "$ORIGIN_X" "$ORIGIN_Y" "$(scaled 631)" "$(scaled 424)"
}

# Waits until the game window has stayed the same for 0.4 s of the game's
# time: more than three ticks of the maze's 125 ms timer, so a beetle still
# running would have moved.
wait_still() {
  "$PN_X_PROBE" still 30000 "$(game_ms 400)" "$ORIGIN_X" "$ORIGIN_Y" "$(scaled 631)" "$(scaled 424)" || fail "the game window did not come to rest"
}

# Plays STEP … of the play description in the game window, from the room
# and back to it: a game's name (pattern, shapes, eggs, maze, words; its win
# is checked in m1.dat, which must record exactly the games won so far,
# PLAY_WON before the first, default none), everyGame (each game of the
# table in turn) or openMaze. See
# tests/play/desktop.mjs.
play_steps() {
  GAME_WINDOW=$GAME_WINDOW ORIGIN_X=$ORIGIN_X ORIGIN_Y=$ORIGIN_Y PLAY_DIR=$PLAY_DIR \
    node "$(dirname "${BASH_SOURCE[0]}")/../play/desktop.mjs" "$@" || fail "playing $* did not go as it should"
}

# Quits through the door with yes and waits for the program to end by
# itself with status 0.
quit_by_door() {
  click_at "$DOOR_X" "$DOOR_Y"
  wait_pixel 5000 "$DOOR_X" "$DOOR_Y" "$DIALOG_FORM" || fail "the door did not ask"
  wait_idle
  click_at "$YES_X" "$YES_Y"
  wait_game_ends 150 "the program did not end after yes"
  [[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
}

# Line N (1 …) of the saved m1.dat, without its line end.
progress_line() {
  sed -n "$1p" "$PLAY_DIR/m1.dat" | tr -d '\r'
}

# Whether m1.dat records exactly the games in WON (five digits, 1 for won,
# in the order of its lines) as won.
progress_is() {
  local line
  for line in 1 2 3 4 5; do
    [[ "$(progress_line "$line")" == "${1:line-1:1}" ]] || return 1
  done
}
