#!/usr/bin/env bash
# The game installed into a temporary prefix and started as a desktop starts
# its menu entry, by the entry's Exec line in another folder with a PATH that
# lacks the program's folder, on a 2560 × 1440 screen: it finds its files
# under share/games/pummelnest, shows its windows three times larger (pixels
# as 3 × 3 blocks), takes clicks at the scaled positions (the figure, the
# door, yes) and keeps the progress in the per-user folder. A second start
# while it runs ends at once and leaves the first game and its progress
# alone. The entry's action "Klein" shows the game at its own size.
# Usage: installed_scaled.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"
source "$(dirname "$0")/menu_entry.sh"
build_dir=$(cd "$1" && pwd)
probe_beside "$build_dir/game"
work=$(mktemp -d)
trap 'stop_screen; rm -rf "$work"' EXIT
prefix="$work/Spiele für Kinder"
cmake --install "$build_dir" --prefix "$prefix" --strip >/dev/null
[[ -x "$prefix/bin/pummelnest" ]] || fail "no bin/pummelnest in the prefix"
[[ -f "$prefix/share/games/pummelnest/wiese.bmp" ]] || fail "no pictures under share/games/pummelnest"
[[ -z "$(find "$prefix" -iname '*.dat')" ]] || fail "a progress file was installed"

mkdir -p "$work/home" "$work/data/pummelnest"
# pattern game and maze won, in LF lines: the game reads this and saves it in its own form
printf '1\n0\n0\n1\n' >"$work/data/pummelnest/m1.dat"
expected=$(printf '1\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n' | od -An -c)
entry=$prefix/share/applications/de.pummelnest.pummelnest.desktop
# Runs the Exec line of the entry's GROUP (default: the entry itself) in the
# environment a desktop session gives, whose PATH lacks the prefix's bin.
run_installed() {
  exec_argv "$(entry_exec "$entry" "${1:-Desktop Entry}")"
  cd / && exec env -i DISPLAY="$DISPLAY" HOME="$work/home" XDG_DATA_HOME="$work/data" PATH=/usr/bin:/bin \
    SDL_AUDIODRIVER=dummy PUMMELNEST_CLOCK_RATE="$PLAY_RATE" "${EXEC_ARGV[@]}"
}

start_screen 2560x1440
(run_installed) &
GAME_PID=$!
splash=$(wait_for_window any 100)
[[ -n "$splash" ]] || fail "no window of class pummelnest appeared"
for _ in $(seq 50); do
  eval "$(xdotool getwindowgeometry --shell "$splash")"
  [[ "$WIDTH" == 2560 && "$HEIGHT" == 1440 ]] && break
  sleep 0.1
done
[[ "$WIDTH" == 2560 && "$HEIGHT" == 1440 ]] || fail "the backdrop is ${WIDTH}x${HEIGHT}, not the screen's 2560x1440"
PLAY_SCALE=3
skip_intro || fail "the installed game did not reach the player selection"
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
[[ "$WIDTH" == 1893 ]] || fail "the game window is $WIDTH wide, not 3 × 631"
[[ "$HEIGHT" == 1272 ]] || fail "the game window is $HEIGHT high, not 3 × 424"

second=$( (run_installed) 2>&1 ) || fail "the second start ended with status $?"
[[ "$second" == *"läuft schon"* ]] || fail "the second start said: $second"
kill -0 "$GAME_PID" || fail "the first game ended with the second start"
[[ "$(xdotool search --onlyvisible --class pummelnest | wc -l)" == 2 ]] || fail "the second start opened a window"

choose_figure  # clicked at the scaled place
hear_welcome
shot=$work/room.png
import -window root -depth 8 "$shot"
[[ -n "${E2E_SHOTS:-}" ]] && cp "$shot" "$E2E_SHOTS/installed_scaled_room.png"
convert "$shot" -crop "1893x1272+$ORIGIN_X+$ORIGIN_Y" +repage "$work/window.png"
convert "$work/window.png" -sample '631x424!' -sample '1893x1272!' "$work/blocks.png"
differ=$(compare -metric AE "$work/window.png" "$work/blocks.png" null: 2>&1) || true
[[ "$differ" == 0 ]] || fail "$differ screen pixels differ from their 3 × 3 block"
door=$(convert "$work/window.png" -format '%[pixel:p{1623,636}]' info:)
[[ "$door" != "$DIALOG_FORM" ]] || fail "no room with its door after clicking the scaled figure"

quit_by_door  # the door and yes clicked at their scaled places
[[ "$(od -An -c "$work/data/pummelnest/m1.dat")" == "$expected" ]] || fail "m1.dat in the per-user folder holds: $(od -An -c "$work/data/pummelnest/m1.dat")"
[[ -f "$work/data/pummelnest/m7.dat" ]] || fail "the other figures got no progress file"
[[ ! -e "$work/home/.local" ]] || fail "the game wrote under HOME although XDG_DATA_HOME is set"

# "Klein": the game at its own size on the same screen
(run_installed "Desktop Action klein") &
GAME_PID=$!
PLAY_SCALE=1
skip_intro || fail "the action Klein did not reach the player selection at the game's own size"
kill -TERM "$GAME_PID"
wait_game
[[ "$GAME_STATUS" == 0 ]] || fail "the game started by Klein ended with status $GAME_STATUS when asked to end"
echo "installed and scaled passed"
