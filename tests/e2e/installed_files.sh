#!/usr/bin/env bash
# The README's `cmake --install BUILD --prefix PREFIX --strip`, into a prefix
# whose name has a space and an umlaut, lays out what a desktop expects: the
# program in bin, stripped; its files in share/games/pummelnest; a menu entry
# whose every Exec line names that program by its full path (quoted, as the
# format asks) with the sizes "Passend" and "Klein" as actions; a metainfo
# file with the licences; both pass their validators; the icons in every
# size, the manual page and the copyright. Nothing of the Debian package's
# own layout comes along. Uninstalling removes it all, folders included.
# Usage: installed_files.sh BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/menu_entry.sh"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
build_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/Spiele für Kinder"
cmake --install "$build_dir" --prefix "$prefix" --strip >/dev/null
share=$prefix/share
program=$prefix/bin/pummelnest
[[ -x "$program" ]] || fail "no bin/pummelnest"
[[ "$(file -b "$program")" == *", stripped"* ]] || fail "bin/pummelnest is not stripped: $(file -b "$program")"
[[ -f "$share/games/pummelnest/marnolux.wav" && -f "$share/games/pummelnest/wiese.bmp" ]] ||
  fail "the pictures and sounds are not under share/games/pummelnest"
[[ -z "$(find "$prefix" -iname '*.dat')" ]] || fail "a progress file was installed"
[[ ! -e "$prefix/games" && ! -e "$share/doc/pummelnest/changelog.Debian.gz" ]] ||
  fail "the Debian package's program folder or changelog came along"

desktop=$share/applications/de.pummelnest.pummelnest.desktop
hints=$(desktop-file-validate "$desktop") || fail "desktop-file-validate refused the menu entry: $hints"
[[ -z "$hints" ]] || fail "desktop-file-validate has hints for the menu entry: $hints"
grep -qx 'Categories=Game;KidsGame;' "$desktop" || fail "the menu entry's categories are not Game;KidsGame;"
grep -qx 'Icon=pummelnest' "$desktop" || fail "the menu entry names another icon"
grep -qx 'Actions=passend;klein;' "$desktop" || fail "the menu entry does not offer the actions passend and klein"
# each group of the entry: its name (the entry's own is Pummelnest) and the
# options the program gets after its full path
while IFS='|' read -r group name options; do
  value=$(entry_exec "$desktop" "$group")
  exec_argv "$value"
  wanted=("$program" $options)
  [[ "$(printf '%q ' "${EXEC_ARGV[@]}")" == "$(printf '%q ' "${wanted[@]}")" ]] ||
    fail "[$group] starts Exec=$value, not ${wanted[*]}"
  awk -v group="[$group]" '/^\[/ { inside = ($0 == group) } inside' "$desktop" | grep -qx "Name=$name" ||
    fail "[$group] is not named $name"
done <<'GROUPS'
Desktop Entry|Pummelnest|
Desktop Action passend|Passend|
Desktop Action klein|Klein|--scale 1
GROUPS

metainfo=$share/metainfo/de.pummelnest.pummelnest.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli refused the metainfo"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo has no content rating"
grep -q '<project_license>GPL-3.0-or-later AND CC-BY-SA-4.0</project_license>' "$metainfo" ||
  fail "the metainfo does not name the game's licences"
for size in 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/pummelnest.png
  [[ "$(identify -format '%wx%h' "$icon")" == "${size}x$size" ]] || fail "$icon is not $size pixels square"
done
identify "$share/icons/hicolor/scalable/apps/pummelnest.svg" >/dev/null 2>&1 || fail "the scalable icon is no picture"
manual=$(MANWIDTH=80 man -l "$share/man/man6/pummelnest.6.gz" 2>&1) || fail "man cannot show the manual page"
[[ "$manual" == *"--scale"* ]] || fail "the manual page does not tell --scale"
grep -q '^License: CC-BY-SA-4.0' "$share/doc/pummelnest/copyright" || fail "no copyright file with the pictures' licence"
# the README's uninstall, given what this install laid out, leaves nothing
find "$prefix" \( -type f -o -type l \) >"$work/manifest"
"$(dirname "$0")/../../scripts/uninstall.sh" "$work/manifest"
[[ ! -e "$prefix" ]] || fail "uninstalling left: $(find "$prefix" | head)"
echo "installed files passed"
