# Helpers for the reliability scripts: a copy of the game's folder with the
# same old progress each time, and the check of what a save of it writes.
# Source this file after tests/e2e/xsession.sh and tests/e2e/play.sh, which
# start the screen and the game and bring it to the room.

# What m1.dat holds before each run (pattern game and maze won, LF lines,
# fewer than five of them) and what a save of that room writes.
OLD_PROGRESS=$'1\n0\n0\n1\n'
SAVED_PROGRESS=$'1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n'

# A fresh folder of links to GAME_DIR's files with m1.dat as above; files
# named after $2 … are left out. Sets PLAY_DIR; the caller removes it.
fresh_play_dir() {
  make_play_dir "$1" "$OLD_PROGRESS" "${@:2}"
}

expect_saved() {
  [[ "$(cat "$PLAY_DIR/m1.dat"; echo x)" == "${SAVED_PROGRESS}x" ]] || fail "$1: m1.dat holds $(od -An -c "$PLAY_DIR/m1.dat")"
}
