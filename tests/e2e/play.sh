# Helpers for end-to-end tests that play the game: a copy of the game folder
# with a fresh progress file for the leftmost figure, the intro skipped, the
# figure chosen, the room reached; clicks and drags in game-window
# coordinates; quitting through the door. Source this file after xsession.sh.

# Positions in the game window: the leftmost figure, the door and the yes
# picture; the colour of the dialog's form, which covers the door.
FIGURE_X=87 FIGURE_Y=286
DOOR_X=541 DOOR_Y=212
YES_X=284 YES_Y=252
DIALOG_FORM="srgb(191,191,255)"

# A copy of GAME_DIR's files (links) in PLAY_DIR, with m1.dat holding $2
# (default: nothing won); removed at exit together with the screen.
prepare_play_dir() {
  local game_dir
  game_dir=$(cd "$1" && pwd)
  PLAY_DIR=$(mktemp -d)
  trap 'stop_screen; rm -rf "$PLAY_DIR"' EXIT
  for f in "$game_dir"/*; do
    case "$(basename "$f")" in
      [mM][1-7].[dD][aA][tT]) ;;
      *) ln -s "$f" "$PLAY_DIR/" ;;
    esac
  done
  printf '%s' "${2:-}" >"$PLAY_DIR/m1.dat"
}

# Starts the game in PLAY_DIR on a fresh screen ("wm" as $1 adds a window
# manager; PLAY_SCREEN sets its size, 1024x768 by default, and PLAY_SCALE
# the scale the game shows itself at there, 1 by default), lets the intro's
# first tick draw its frame and load the pictures, skips the rest of the
# intro, chooses the leftmost figure and waits for the welcome to end. Sets
# ORIGIN_X, ORIGIN_Y (the game window's client origin) and GAME_WINDOW.
enter_room() {
  reach_selection "$@"
  choose_figure
}

# The first half of enter_room: the player selection stands, the intro's
# closing words have been spoken.
reach_selection() {
  start_screen "${PLAY_SCREEN:-1024x768}"
  [[ "${1:-}" == wm ]] && start_window_manager
  start_game "$PLAY_DIR"
  local splash game
  splash=$(wait_for_window any 100)
  [[ -n "$splash" ]] || fail "no window of class pummelnest appeared"
  GAME_WINDOW=$splash
  wait_until 100 screen_drawn || fail "the intro's frame was not drawn"
  xdotool windowfocus --sync "$splash" 2>/dev/null || true
  xdotool key Escape
  game=$(wait_for_window $((631 * ${PLAY_SCALE:-1})) 100)
  [[ -n "$game" ]] || fail "the game window did not appear after Escape"
  eval "$(xdotool getwindowgeometry --shell "$game")"
  ORIGIN_X=$X ORIGIN_Y=$Y
  GAME_WINDOW=$game
  wait_idle  # the intro's closing words
}

# The second half: the leftmost figure chosen, the welcome heard.
choose_figure() {
  local selection
  selection=$(E2E_SHOTS="" pixel_at "$DOOR_X" "$DOOR_Y")
  click_at "$FIGURE_X" "$FIGURE_Y"
  wait_until 50 pixel_is_not "$DOOR_X" "$DOOR_Y" "$selection" || fail "no room after choosing a figure"
  # the room timer's first tick, one second later, holds the game for the welcome
  wait_busy 5
  wait_idle
}

# Whether anything but black is on the screen.
screen_drawn() {
  [[ "$(import -window root png:- | /usr/bin/convert png:- -format '%[max]' info:)" != 0 ]]
}

# Whether the pixel at (x, y) in the game window is (not) COLOUR.
pixel_is() { [[ "$(E2E_SHOTS="" pixel_at "$1" "$2")" == "$3" ]]; }
pixel_is_not() { ! pixel_is "$@"; }

# A left click at (x, y) in the game window.
click_at() {
  local s=${PLAY_SCALE:-1}
  xdotool mousemove $((ORIGIN_X + s * $1 + s / 2)) $((ORIGIN_Y + s * $2 + s / 2)) click 1
}

# Drags with the left button from (x1, y1) to (x2, y2) in the game window,
# in small steps so that the game sees the moves.
drag() {
  local x1=$1 y1=$2 x2=$3 y2=$4 steps=8 i
  xdotool mousemove $((ORIGIN_X + x1)) $((ORIGIN_Y + y1)) mousedown 1
  for i in $(seq 1 $steps); do
    xdotool mousemove $((ORIGIN_X + x1 + (x2 - x1) * i / steps)) $((ORIGIN_Y + y1 + (y2 - y1) * i / steps))
    sleep 0.02
  done
  xdotool mouseup 1
}

# The colour of a pixel of the screen at (x, y) in game-window coordinates,
# as "srgb(r,g,b)".
pixel_at() {
  local file
  file=$(mktemp --suffix=.png)
  import -window root "$file"
  [[ -n "${E2E_SHOTS:-}" && -n "${3:-}" ]] && cp "$file" "$E2E_SHOTS/$3.png"
  local s=${PLAY_SCALE:-1}
  /usr/bin/convert "$file" -format "%[pixel:p{$((ORIGIN_X + s * $1)),$((ORIGIN_Y + s * $2))}]" info:
  rm -f "$file"
}

# A checksum of the game window's pixels as they are on the screen now; the
# screenshot is kept as NAME when E2E_SHOTS is set.
window_sum() {
  local file
  file=$(mktemp --suffix=.png)
  import -window root "$file"
  [[ -n "${E2E_SHOTS:-}" && -n "${1:-}" ]] && cp "$file" "$E2E_SHOTS/$1.png"
  /usr/bin/convert "$file" -crop "631x424+${ORIGIN_X}+${ORIGIN_Y}" +repage rgb:- | md5sum
  rm -f "$file"
}

# Waits until the game window stays the same for 0.4 s (three ticks of the
# maze's 125 ms timer).
wait_still() {
  local before now
  before=$(window_sum)
  for _ in $(seq 300); do
    sleep 0.4
    now=$(window_sum)
    [[ "$now" == "$before" ]] && return 0
    before=$now
  done
  fail "the game window did not come to rest"
}

# Keeps a screenshot in $E2E_SHOTS/NAME.png when E2E_SHOTS is set.
shot() {
  [[ -n "${E2E_SHOTS:-}" ]] && import -window root "$E2E_SHOTS/$1.png"
  return 0
}

# Quits through the door with yes and waits for the program to end by
# itself with status 0.
quit_by_door() {
  click_at "$DOOR_X" "$DOOR_Y"
  wait_until 50 pixel_is "$DOOR_X" "$DOOR_Y" "$DIALOG_FORM" || fail "the door did not ask"
  wait_idle  # the question
  click_at "$YES_X" "$YES_Y"
  wait_game_ends 150 "the program did not end after yes"
  [[ "$GAME_STATUS" == 0 ]] || fail "exit status $GAME_STATUS"
}

# Line N (1 …) of the saved m1.dat, without its line end.
progress_line() {
  sed -n "$1p" "$PLAY_DIR/m1.dat" | tr -d '\r'
}
