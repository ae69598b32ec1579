#!/usr/bin/env bash
# The real binary on a virtual screen: Esc skips the intro, the leftmost
# figure is chosen, the door is asked and answered yes. The figure's progress
# file must then hold what was read, in the game's own 39-byte form, and the
# program must have ended with status 0.
# The game runs in a copy of its folder, so that no child's progress in
# GAME_DIR is touched. Set E2E_SHOTS to a folder to keep screenshots.
# Usage: quit_through_door.sh GAME_DIR [wm]
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"

# pattern game and maze won, in LF lines and fewer than five of them
prepare_play_dir "$1" $'1\n0\n0\n1\n'
expected=$(printf '1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' | od -An -c)

enter_room "${2:-}"
shot room
[[ "$(E2E_SHOTS="" pixel_at "$DOOR_X" "$DOOR_Y")" != "$DIALOG_FORM" ]] || fail "the dialog stands over the room before the door was clicked"
quit_by_door

[[ -f "$PLAY_DIR/m1.dat" && ! -L "$PLAY_DIR/m1.dat" ]] || fail "m1.dat is not a file"
[[ "$(stat -c %s "$PLAY_DIR/m1.dat")" == 39 ]] || fail "m1.dat has $(stat -c %s "$PLAY_DIR/m1.dat") bytes, not 39"
[[ "$(od -An -c "$PLAY_DIR/m1.dat")" == "$expected" ]] || fail "m1.dat holds: $(od -An -c "$PLAY_DIR/m1.dat")"
[[ -z "$(find "$PLAY_DIR" -maxdepth 1 -name '.*tmp')" ]] || fail "a temporary file was left behind"
echo "quit through the door passed"
