# Helpers for the reliability scripts: a copy of the game's folder, the game
# started in it, the room reached, and the checks of the saved progress.
# Source this file after tests/e2e/xsession.sh and tests/e2e/play.sh.

# What m1.dat holds before each run (pattern game and maze won, LF lines,
# fewer than five of them) and what a save of that room writes.
OLD_PROGRESS=$'1\n0\n0\n1\n'
SAVED_PROGRESS=$'1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n'

# Starts Xvfb on a display number it picks itself, so that screens started
# at the same moment by other tests never share one; exports DISPLAY.
start_own_screen() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  local number
  read -r -t 10 number <"$fifo" || number=""
  rm -f "$fifo"
  [[ -n "$number" ]] || fail "Xvfb did not start"
  export DISPLAY=":$number"
}

# A fresh folder of links to GAME_DIR's files with m1.dat as above; files
# named after $2 … are left out. Sets PLAY_DIR; the caller removes it.
fresh_play_dir() {
  local game_dir f skip
  game_dir=$(cd "$1" && pwd)
  shift
  PLAY_DIR=$(mktemp -d)
  for f in "$game_dir"/*; do
    case "$(basename "$f")" in [mM][1-7].[dD][aA][tT]) continue ;; esac
    for skip in "$@"; do [[ "$(basename "$f")" == "$skip" ]] && continue 2; done
    ln -s "$f" "$PLAY_DIR/"
  done
  printf '%s' "$OLD_PROGRESS" >"$PLAY_DIR/m1.dat"
}

# Starts the game in PLAY_DIR (with the variables in the array GAME_ENV
# added to its environment, its standard error to GAME_STDERR if set), skips the intro and waits PAUSE seconds
# (default 2.5: its closing words); sets ORIGIN_X, ORIGIN_Y and GAME_WINDOW.
# Fails (status 1, the reason on standard error) when a window does not come.
start_to_selection() {
  (cd "$PLAY_DIR" && exec env SDL_AUDIODRIVER=dummy ${GAME_ENV[@]+"${GAME_ENV[@]}"} ./pummelnest) 2>"${GAME_STDERR:-/dev/stderr}" &
  GAME_PID=$!
  local splash
  splash=$(wait_for_window any 300)
  [[ -n "$splash" ]] || { echo "no window of class pummelnest appeared" >&2; return 1; }
  sleep 0.5
  xdotool windowfocus --sync "$splash" 2>/dev/null || true
  xdotool key Escape
  GAME_WINDOW=$(wait_for_window 631 300)
  [[ -n "$GAME_WINDOW" ]] || { echo "the game window did not appear after Escape" >&2; return 1; }
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
  ORIGIN_X=$X ORIGIN_Y=$Y
  sleep "${1:-2.5}"
}

# Clicks the leftmost figure until the room stands there: a click during the
# intro's closing words, which a slow machine may still be saying, is dropped.
choose_figure() {
  local try t
  for try in 1 2 3; do
    click_at "$FIGURE_X" "$FIGURE_Y"
    for t in $(seq 10); do
      [[ "$(E2E_SHOTS="" pixel_at "$DOOR_X" "$DOOR_Y")" != "srgb(191,191,255)" ]] && return 0
      sleep 0.2
    done
  done
  fail "choosing the figure did not bring the room"
}

# Waits up to $1 tenths of a second for the game to end; sets GAME_STATUS
# and ENDED_AFTER (tenths), or fails.
expect_end_within() {
  local t
  for t in $(seq "$1"); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game still runs $(($1 / 10)) s later"
  ENDED_AFTER=$t
  wait_game
}

expect_saved() {
  [[ "$(cat "$PLAY_DIR/m1.dat"; echo x)" == "${SAVED_PROGRESS}x" ]] || fail "$1: m1.dat holds $(od -An -c "$PLAY_DIR/m1.dat")"
}
