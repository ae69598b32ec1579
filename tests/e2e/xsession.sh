# Helpers for the tests of the real binary: a virtual screen of our own,
# optionally a window manager, the game started and ended, its windows, and
# waits for what the game does, by the probe tests/e2e/x_probe.cpp (its path
# in PN_X_PROBE). Source this file; tests/e2e/play.sh adds the game window's
# coordinates and the way to the room.

# The game's clock runs PLAY_RATE times faster than the wall clock
# (PUMMELNEST_CLOCK_RATE), 10 unless the test sets it: the game's pace in a
# tenth of the time. Tests of the pace or the sound itself set PLAY_RATE=1.
# Every wait that stands for the game's own time goes through game_ms;
# timeouts are upper bounds and stay as they are. tests/play/view.mjs reads
# the same variable.
export PLAY_RATE=${PLAY_RATE:-10}

# The real milliseconds in which the game's clock advances by MS, rounded up.
game_ms() { awk -v ms="$1" -v rate="$PLAY_RATE" 'BEGIN { r = ms / rate; print (r == int(r)) ? r : int(r) + 1 }'; }

# Sleeps for MS milliseconds of the game's time.
game_sleep() { sleep "$(awk -v ms="$1" -v rate="$PLAY_RATE" 'BEGIN { printf "%.3f", ms / rate / 1000 }')"; }

# Sets PN_X_PROBE, unless it is set, to the probe built beside GAME_DIR
# (BUILD/game → BUILD/tests/x_probe), for scripts run by hand.
probe_beside() {
  [[ -n "${PN_X_PROBE:-}" ]] || PN_X_PROBE=$(cd "$1/.." && pwd)/tests/x_probe
  [[ -x "$PN_X_PROBE" ]] || fail "no probe at $PN_X_PROBE: build the target x_probe or set PN_X_PROBE"
  export PN_X_PROBE
}

# Starts Xvfb on a display number it picks itself (-displayfd), so that
# screens started at the same moment by tests side by side never share one,
# and exports DISPLAY. -noreset: the server does not reset when its last
# client goes, so a game started right after the previous one ended finds it
# there.
start_screen() {
  local fifo number=""
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -noreset -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  # the number is written once the server takes connections
  read -r -t 10 number <"$fifo" || number=""
  rm -f "$fifo"
  [[ -n "$number" ]] || fail "Xvfb did not start"
  export DISPLAY=":$number"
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

# Starts the game from the folder $1 (its working directory) without sound,
# its clock at PLAY_RATE, with the variables in the array GAME_ENV added to its environment and its
# standard error to GAME_STDERR, if they are set. The tests click at whole
# scales: without PLAY_SCALE the game is shown at 1× (PUMMELNEST_SCALE=1);
# with it, at the scale the game chooses for the screen by itself.
start_game() {
  local scale=()
  [[ -n "${PLAY_SCALE:-}" ]] || scale=(PUMMELNEST_SCALE=1)
  (cd "$1" && exec env SDL_AUDIODRIVER=dummy PUMMELNEST_CLOCK_RATE="$PLAY_RATE" ${scale[@]+"${scale[@]}"} ${GAME_ENV[@]+"${GAME_ENV[@]}"} ./pummelnest) 2>"${GAME_STDERR:-/dev/stderr}" &
  GAME_PID=$!
}

# Waits for the game to end; sets GAME_STATUS to its exit status.
wait_game() {
  GAME_STATUS=0
  wait "$GAME_PID" || GAME_STATUS=$?
  GAME_PID=""
}

# Waits up to TENTHS tenths of a second for the game to end by itself, and
# then for its status (GAME_STATUS; ENDED_AFTER: the tenths it took); fails
# with MESSAGE if it goes on.
wait_game_ends() {
  local t
  for t in $(seq "$1"); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$GAME_PID" 2>/dev/null && fail "$2"
  ENDED_AFTER=$t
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
  "$PN_X_PROBE" ping "$window" "$1"
}

# Waits up to SECONDS (default 30) until the game has handled everything sent
# to it so far, every sound it waited for included: it answers three pings in
# a row at once. It answers only in its loop; between two sounds of one
# handler it may answer one, but the next, sent a moment later, finds the
# next sound playing. "At once" is quicker than the shortest waited-for
# sound (half a second of the game's time), the pause between pings shorter
# still. As DesktopView.idle in tests/play/desktop.mjs.
wait_idle() {
  local window=${GAME_WINDOW:-$(window_of_width any)} end=$((SECONDS + ${1:-30})) quick=0 prompt spacing status
  prompt=$(game_ms 150) spacing=$(game_ms 100)
  ((prompt < 15)) && prompt=15
  ((prompt > 100)) && prompt=100
  ((spacing > 30)) && spacing=30
  [[ -n "$window" ]] || fail "no window of the game to ask"
  while ((quick < 3)); do
    ((SECONDS <= end)) || fail "the game did not come back to its loop within ${1:-30} s"
    ((quick)) && sleep "0.0$(printf '%02d' "$spacing")"
    status=0
    "$PN_X_PROBE" ping "$window" "$prompt" || status=$?
    case $status in
      0) quick=$((quick + 1)) ;;
      1) quick=0 ;;
      *) fail "the game's window $window can't be asked" ;;
    esac
  done
}

# Waits up to SECONDS for the game to be held for a second of its time or
# more: a sound it waits for, such as the welcome, has begun.
wait_busy() {
  local window=${GAME_WINDOW:-$(window_of_width any)}
  [[ -n "$window" ]] && "$PN_X_PROBE" busy "$window" "$(game_ms 1000)" $(($1 * 1000)) || fail "the game was not held by anything within $1 s"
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

# The colour of the screen's pixel at (x, y), as "srgb(r,g,b)".
screen_pixel() { "$PN_X_PROBE" pixel "$1" "$2"; }

# Waits up to MS milliseconds until anything but black is on the screen.
wait_drawn() { "$PN_X_PROBE" drawn "$1"; }

# Keeps a screenshot in $E2E_SHOTS/NAME.png when E2E_SHOTS is set.
shot() {
  [[ -n "${E2E_SHOTS:-}" ]] && import -window root -depth 8 "$E2E_SHOTS/$1.png"
  return 0
}

stop_screen() {
  [[ -n "${GAME_PID:-}" ]] && kill "$GAME_PID" 2>/dev/null || true
  [[ -n "${WM_PID:-}" ]] && kill "$WM_PID" 2>/dev/null || true
  [[ -n "${XVFB_PID:-}" ]] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  GAME_PID="" WM_PID="" XVFB_PID=""
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
