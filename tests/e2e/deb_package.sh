#!/usr/bin/env bash
# cpack makes the Debian package; it declares the libraries and the fonts it
# needs, apt accepts it (simulated, so that the machine is left as it is),
# and the game unpacked from it starts from its menu entry's Exec line with
# a fresh HOME, finds its files, and keeps the progress in
# ~/.local/share/pummelnest.
# Usage: deb_package.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"
build_dir=$(cd "$1" && pwd)
probe_beside "$build_dir/game"
work=$(mktemp -d)
trap 'stop_screen; rm -rf "$work"' EXIT
# the packer reads the file names ("König1.bmp") only in a UTF-8 locale
(cd "$work" && LC_ALL=C.UTF-8 cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >/dev/null)
deb=$(echo "$work"/out/pummelnest_*.deb)
[[ -f "$deb" ]] || fail "cpack made no .deb"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libjpeg62-turbo fonts-dejavu-core; do
  [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 || fail "apt refuses the package: $(tail -5 "$work/apt.log")"

root=$work/root
dpkg-deb -x "$deb" "$root"
desktop=$root/usr/share/applications/de.pummelnest.pummelnest.desktop
[[ -f "$desktop" ]] || fail "no menu entry in the package"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
home=$work/home
mkdir -p "$home"

start_screen 1024x768
# as a desktop starts a menu entry: in HOME, the program found on PATH
(cd "$home" && exec env -u XDG_DATA_HOME HOME="$home" PATH="$root/usr/bin:$PATH" SDL_AUDIODRIVER=dummy $exec_line) &
GAME_PID=$!
skip_intro || fail "the game from the package did not reach the player selection"
[[ -d "$home/.local/share/pummelnest" ]] || fail "no per-user folder under the fresh HOME"
before=$(stat -c %i "$home/.local/share/pummelnest/m1.dat" 2>/dev/null) || fail "no progress file for the first figure"
choose_figure
hear_welcome
quit_by_door
after=$(stat -c %i "$home/.local/share/pummelnest/m1.dat")
[[ "$after" != "$before" ]] || fail "leaving did not save m1.dat in the per-user folder"
[[ "$(stat -c %s "$home/.local/share/pummelnest/m1.dat")" == 39 ]] || fail "m1.dat is not the game's 39 bytes"
[[ "$(ls "$home/.local/share/pummelnest")" == "$(printf 'm%d.dat\n' 1 2 3 4 5 6 7)" ]] || fail "the per-user folder holds: $(ls -A "$home/.local/share/pummelnest")"
[[ -z "$(find "$root" -newer "$deb" -type f)" ]] || fail "the game wrote into its installation"
echo "deb package passed"
