#!/usr/bin/env bash
# Every way a session can end keeps what was won: SIGTERM, also in the
# middle of the welcome (and then at once, not after the welcome's sounds),
# SIGHUP, SIGTERM followed by SIGHUP as a shutdown sends them, the game
# window destroyed by another client, and the X server going away.
# Usage: ending.sh GAME_DIR
set -euo pipefail
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"
source "$here/../e2e/play.sh"
source "$here/session.sh"
trap 'stop_screen; rm -rf "${PLAY_DIR:-}"' EXIT

# One run: the figure is chosen, then `$1` ends the session WAIT seconds
# later; the program must end within LIMIT tenths with status STATUS, the
# progress saved.
run_case() {
  local what=$1 wait=$2 limit=$3 status=$4
  fresh_play_dir "$GAME_DIR"
  start_own_screen
  start_to_selection || fail "the game did not start"
  choose_figure
  sleep "$wait"
  case $what in
    sigterm) kill -TERM "$GAME_PID" ;;
    sighup) kill -HUP "$GAME_PID" ;;
    shutdown) kill -TERM "$GAME_PID"; sleep 0.1; kill -HUP "$GAME_PID" ;;
    window) xdotool windowclose "$GAME_WINDOW" ;;
    display) kill "$XVFB_PID"; XVFB_PID="" ;;
  esac
  expect_end_within "$limit"
  [[ "$GAME_STATUS" == "$status" ]] || fail "$what: exit status $GAME_STATUS, not $status"
  expect_saved "$what"
  echo "$what: saved, ended $((ENDED_AFTER * 100)) ms after, status $GAME_STATUS"
  stop_screen
  rm -rf "$PLAY_DIR"
}

GAME_DIR=$1
# 2.5 s after the choice the welcome's first word (2.2 s) is half said and
# two more words (4 s) would follow
run_case sigterm 2.5 15 0
run_case sighup 8.5 10 0
run_case shutdown 2.5 15 0
run_case window 8.5 20 0
run_case display 8.5 30 1
echo "every way of ending kept the progress"
