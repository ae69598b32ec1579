# Helpers for the end-to-end tests: a virtual screen of our own, optionally a
# window manager, and the game started from its folder. Source this file.

# Starts Xvfb on a free display and exports DISPLAY.
start_screen() {
  local size=${1:-1024x768}
  for n in $(seq 70 120); do
    if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then
      Xvfb ":$n" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
      XVFB_PID=$!
      export DISPLAY=":$n"
      for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    fi
  done
  echo "no free display for Xvfb" >&2
  return 1
}

start_window_manager() {
  openbox >/dev/null 2>&1 &
  WM_PID=$!
  sleep 0.5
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
