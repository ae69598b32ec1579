#!/usr/bin/env bash
# cpack makes the Debian package as a distribution would take it: lintian
# finds no error and no warning but those accepted below; the program is in
# /usr/games and its files in /usr/share/games/pummelnest; the package
# declares the libraries and the fonts it needs, and apt accepts it
# (simulated, so that the machine is left as it is). The game unpacked from
# it starts from its menu entry's Exec line with a fresh HOME and a PATH
# without the program's folder, finds its files, and keeps the progress in
# ~/.local/share/pummelnest.
# Usage: deb_package.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/play.sh"
source "$(dirname "$0")/menu_entry.sh"
build_dir=$(cd "$1" && pwd)
probe_beside "$build_dir/game"
work=$(mktemp -d)
trap 'stop_screen; rm -rf "$work"' EXIT
# the packer reads the file names ("König1.bmp") only in a UTF-8 locale
(cd "$work" && LC_ALL=C.UTF-8 cpack --config "$build_dir/CPackConfig.cmake" -B "$work/out" >/dev/null)
deb=$(echo "$work"/out/pummelnest_*.deb)
[[ -f "$deb" ]] || fail "cpack made no .deb"

# Accepted, each with its reason:
#   initial-upload-closes-no-bugs: the package is made here, not uploaded to
#     Debian, so there is no bug asking for it to close.
accepted=initial-upload-closes-no-bugs
lintian --fail-on error,warning --suppress-tags "$accepted" "$deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian: $(grep -E '^[EW]:' "$work/lintian.log" || tail -5 "$work/lintian.log")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libjpeg62-turbo fonts-dejavu-core; do
  [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
apt-get install --simulate "$deb" >"$work/apt.log" 2>&1 || fail "apt refuses the package: $(tail -5 "$work/apt.log")"

root=$work/root
dpkg-deb -x "$deb" "$root"
[[ -x "$root/usr/games/pummelnest" && ! -e "$root/usr/bin" ]] || fail "the program is not (only) in /usr/games"
[[ -f "$root/usr/share/games/pummelnest/wiese.bmp" && ! -e "$root/usr/share/pummelnest" ]] ||
  fail "the pictures and sounds are not (only) in /usr/share/games/pummelnest"
changelog_version=$(zcat "$root/usr/share/doc/pummelnest/changelog.Debian.gz" | sed -n '1s/^pummelnest (\(.*\)).*/\1/p')
[[ "$changelog_version" == "$(dpkg-deb -f "$deb" Version)" ]] ||
  fail "dist/changelog.Debian names version $changelog_version, the package $(dpkg-deb -f "$deb" Version)"
desktop=$root/usr/share/applications/de.pummelnest.pummelnest.desktop
[[ -f "$desktop" ]] || fail "no menu entry in the package"
for group in "Desktop Entry|/usr/games/pummelnest" "Desktop Action passend|/usr/games/pummelnest" \
  "Desktop Action klein|/usr/games/pummelnest --scale 1"; do
  [[ "$(entry_exec "$desktop" "${group%%|*}")" == "${group#*|}" ]] ||
    fail "[${group%%|*}] starts $(entry_exec "$desktop" "${group%%|*}"), not ${group#*|}"
done
home=$work/home
mkdir -p "$home"

start_screen 1024x768
# as a desktop starts the menu entry: in HOME, with a PATH that lacks the
# program's folder; the package's /usr/games/pummelnest lies under $root here
exec_argv "$(entry_exec "$desktop" "Desktop Entry")"
(cd "$home" && exec env -i DISPLAY="$DISPLAY" HOME="$home" PATH=/usr/bin:/bin SDL_AUDIODRIVER=dummy PUMMELNEST_CLOCK_RATE="$PLAY_RATE" \
  "$root${EXEC_ARGV[0]}" "${EXEC_ARGV[@]:1}") &
GAME_PID=$!
# 1× would fill only 55 % of the screen's height: the game takes 1.25×
PLAY_SCALE=1.25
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
