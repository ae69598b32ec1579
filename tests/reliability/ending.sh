#!/usr/bin/env bash
# Every way a session can end keeps what was won: SIGTERM, also in the
# middle of the welcome (and then at once, not after the welcome's sounds),
# SIGHUP, SIGTERM followed by SIGHUP as a shutdown sends them, the game
# window destroyed by another client, and the X server going away.
# Usage: ending.sh GAME_DIR
set -euo pipefail
# how soon each end comes, not after the welcome's sounds, is measured: at
# the game's own pace
PLAY_RATE=1
here=$(dirname "$0")
source "$here/../e2e/xsession.sh"
source "$here/../e2e/play.sh"
source "$here/session.sh"
trap 'stop_screen; rm -rf "${PLAY_DIR:-}"' EXIT

# One run: the figure is chosen, then `$1` ends the session in the middle of
# the welcome (WHEN "welcome": the game has been held by it for a second,
# and more of it is to come) or after it ("room"); the program must end
# within LIMIT tenths with status STATUS, the progress saved.
run_case() {
  local what=$1 when=$2 limit=$3 status=$4
  fresh_play_dir "$GAME_DIR"
  start_screen
  start_game "$PLAY_DIR"
  skip_intro || fail "the game did not start"
  choose_figure
  case $when in
    welcome) wait_busy 5 ;;
    room) hear_welcome ;;
  esac
  case $what in
    sigterm) kill -TERM "$GAME_PID" ;;
    sighup) kill -HUP "$GAME_PID" ;;
    # a shutdown sends SIGHUP a moment after SIGTERM
    shutdown) kill -TERM "$GAME_PID"; sleep 0.1; kill -HUP "$GAME_PID" ;;
    window) xdotool windowclose "$GAME_WINDOW" ;;
    display) kill "$XVFB_PID"; XVFB_PID="" ;;
  esac
  wait_game_ends "$limit" "$what: the game still runs $((limit / 10)) s later"
  [[ "$GAME_STATUS" == "$status" ]] || fail "$what: exit status $GAME_STATUS, not $status"
  expect_saved "$what"
  echo "$what: saved, ended $((ENDED_AFTER * 100)) ms after, status $GAME_STATUS"
  stop_screen
  rm -rf "$PLAY_DIR"
}

GAME_DIR=$1
run_case sigterm welcome 15 0
run_case sighup room 10 0
run_case shutdown welcome 15 0
run_case window room 20 0
run_case display room 30 1
echo "every way of ending kept the progress"
