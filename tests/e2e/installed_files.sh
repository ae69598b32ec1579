#!/usr/bin/env bash
# cmake --install into a temporary prefix lays out what a desktop expects:
# the program in bin, its files in share/pummelnest, a menu entry and a
# metainfo file that pass their validators, and the icons in every size.
# Usage: installed_files.sh BUILD_DIR
set -euo pipefail
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
build_dir=$(cd "$1" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
share=$prefix/share
[[ -x "$prefix/bin/pummelnest" ]] || fail "no bin/pummelnest"
[[ -f "$share/pummelnest/marnolux.wav" && -f "$share/pummelnest/wiese.bmp" ]] ||
  fail "the pictures and sounds are not under share/pummelnest"
desktop=$share/applications/de.pummelnest.pummelnest.desktop
metainfo=$share/metainfo/de.pummelnest.pummelnest.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate refused the menu entry"
grep -qx 'Categories=Game;KidsGame;Education;' "$desktop" || fail "the menu entry's categories are not Game;KidsGame;Education;"
grep -qx 'Icon=pummelnest' "$desktop" || fail "the menu entry names another icon"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli refused the metainfo"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo has no content rating"
for size in 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x$size/apps/pummelnest.png
  [[ "$(identify -format '%wx%h' "$icon")" == "${size}x$size" ]] || fail "$icon is not $size pixels square"
done
identify "$share/icons/hicolor/scalable/apps/pummelnest.svg" >/dev/null 2>&1 || fail "the scalable icon is no picture"
echo "installed files passed"
