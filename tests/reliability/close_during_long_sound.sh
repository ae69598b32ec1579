#!/usr/bin/env bash
# The window manager's close (Alt+F4) ends a waited-for sound at once, as
# SIGTERM does, and the session ends the usual way: progress saved, status
# 0. The welcome's first sound is replaced by one of 60 s; the close comes
# once it has held the game for a second. Without a window manager the
# close is sent as one sends it (WM_DELETE_WINDOW); under openbox by Alt+F4.
# Usage: close_during_long_sound.sh GAME_DIR
set -euo pipefail
# how soon the close ends a long sound is measured: at the game's own pace
PLAY_RATE=1
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"
source "$here/../e2e/play.sh"
source "$here/session.sh"
trap 'stop_screen; rm -rf "${PLAY_DIR:-}"' EXIT
GAME_DIR=$1

run_case() {
  fresh_play_dir "$GAME_DIR" sp.wav
  silent_wav 60 8000 >"$PLAY_DIR/sp.wav"
  start_screen
  [[ "$1" == wm ]] && start_window_manager
  start_game "$PLAY_DIR"
  skip_intro || fail "the game did not start"
  choose_figure
  wait_busy 5
  case $1 in
    plain) "$PN_X_PROBE" close "$GAME_WINDOW" ;;
    wm) xdotool key alt+F4 ;;
  esac
  wait_game_ends 20 "$1: the game still runs 2 s after the close, held by the sound"
  [[ "$GAME_STATUS" == 0 ]] || fail "$1: exit status $GAME_STATUS"
  expect_saved "$1"
  echo "$1: the close ended the 60 s sound after $((ENDED_AFTER * 100)) ms, progress saved"
  stop_screen
  rm -rf "$PLAY_DIR"
}

run_case plain
run_case wm
