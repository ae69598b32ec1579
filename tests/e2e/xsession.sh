# Helpers for the end-to-end tests: a virtual screen of our own, optionally a
# window manager, and the game started from its folder. Source this file.

# Starts Xvfb on a display that the server itself finds free, and exports
# DISPLAY: tests running side by side each get their own.
start_screen() {
  local size=${1:-1024x768} number
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  XVFB_PID=$!
  # the number is written once the server takes connections
  for _ in $(seq 200); do
    [[ $(wc -l <"$number") -ge 1 ]] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  export DISPLAY=":$(tr -dc 0-9 <"$number")"
  rm -f "$number"
  [[ "$DISPLAY" != ":" ]] || fail "Xvfb did not start"
}

# Starts openbox and waits until it manages the screen.
start_window_manager() {
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  fail "openbox did not start"
}

# Starts the game from the folder $1 (its working directory).
start_game() {
  (cd "$1" && exec env SDL_AUDIODRIVER=dummy ./pummelnest) &
  GAME_PID=$!
}

# Waits for the game to end; sets GAME_STATUS to its exit status.
wait_game() {
  GAME_STATUS=0
  wait "$GAME_PID" || GAME_STATUS=$?
  GAME_PID=""
}

# Waits up to TENTHS tenths of a second for the game to end by itself, and
# then for its status (GAME_STATUS); fails with MESSAGE if it goes on.
wait_game_ends() {
  for _ in $(seq "$1"); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "$2"
  wait_game
}

# Prints the first visible window of the game that is WIDTH pixels wide;
# "any" takes any of them, "other" one that is neither the 1024-wide splash
# nor the 631-wide game window (the error box).
window_of_width() {
  for w in $(xdotool search --onlyvisible --class pummelnest 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)"
    if [[ "$1" == any ]] || [[ "$1" == other && "$WIDTH" != 1024 && "$WIDTH" != 631 ]] || [[ "$WIDTH" == "$1" ]]; then
      echo "$w"
      return
    fi
  done
}

# Waits up to TENTHS tenths of a second for such a window; prints it.
wait_for_window() {
  local found=""
  for _ in $(seq "$2"); do
    found=$(window_of_width "$1")
    [[ -n "$found" ]] && break
    sleep 0.1
  done
  echo "$found"
}

# Whether the game answers a ping at its window within MS milliseconds. It
# answers only while its loop runs: not during a handler, nor while a sound
# it waits for plays.
game_answers() {
  local window=${GAME_WINDOW:-$(window_of_width any)}
  [[ -n "$window" ]] || return 1
  "$PN_X_PING" "$window" "$1"
}

# Waits up to SECONDS (default 30) until the game has handled everything sent
# to it so far: the second of two pings is answered only after the handlers
# of the events that came before the first have returned.
wait_idle() {
  local ms=$((${1:-30} * 1000))
  game_answers "$ms" && game_answers "$ms" || fail "the game did not come back to its loop within ${1:-30} s"
}

# Waits up to SECONDS for the game to be held for a second or more: a sound
# it waits for, such as the welcome, has begun.
wait_busy() {
  local until=$((SECONDS + $1))
  while ((SECONDS < until)); do
    game_answers 1000 || return 0
    sleep 0.05
  done
  fail "the game was not held by anything within $1 s"
}

# Waits up to TENTHS tenths of a second until COMMAND… succeeds.
wait_until() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

stop_screen() {
  [[ -n "${GAME_PID:-}" ]] && kill "$GAME_PID" 2>/dev/null || true
  [[ -n "${WM_PID:-}" ]] && kill "$WM_PID" 2>/dev/null || true
  [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
