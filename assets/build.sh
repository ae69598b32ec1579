#!/usr/bin/env bash
# Regenerates every picture and sound of the game from the sources in src/.
#
#   build.sh                 rebuild files/, resources/ and review/ in place
#   build.sh --check         rebuild into a temporary folder and compare byte for
#                            byte with the committed files (exit 1 on any difference)
#   build.sh --check-changed the same check, but only where the sources, the
#                            tools' versions or the outputs differ from those of
#                            the last rebuild (recorded in reproduced.sha256)
#
# Needs the Debian packages listed in tools.txt.  Every step is deterministic:
# sox runs with -R, espeak-ng with a fixed voice, and the pictures are written
# by our own code without time stamps or other metadata.
set -euo pipefail
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "$0")" && pwd)
src=$here/src
PY=/usr/bin/python3

build_into() {
    local out=$1 work
    work=$(mktemp -d)
    mkdir -p "$out/files" "$out/resources" "$out/review"

    "$PY" "$src/tools/render_pictures.py" "$src/pictures/catalogue.tsv" "$src/pictures" "$out"

    # shellcheck source=src/voices/voice.sh
    . "$src/voices/voice.sh"
    # every column is filled (- where nothing is asked): read folds empty tab-separated fields
    while IFS=$'\t' read -r file text _ pace tune silence; do
        speak "$text" "$out/files/$file" "$work" "$pace" "$tune" "$silence"
    done < <(grep -v '^#' "$src/voices/lines.tsv")

    while IFS=$'\t' read -r file script _; do
        mkdir -p "$work/$file"
        bash "$src/sounds/$script" "$out/files/$file" "$work/$file"
    done < <(grep -v '^#' "$src/sounds/effects.tsv")

    "$PY" "$src/tools/contact_sheet.py" "$src/pictures/catalogue.tsv" "$out" "$out/review/contact-sheet.png"
    "$PY" "$src/tools/sounds_md.py" "$src/voices/lines.tsv" "$src/sounds/effects.tsv" "$out/files" \
        > "$out/review/sounds.md"
    "$PY" "$src/tools/voice_review.py" "$src/voices/lines.tsv" "$out/files" "$out/review"
    rm -rf "$work"
}

# One checksum over everything a rebuild reads and writes: the sources, this
# script, the versions of the tools it runs, and the committed outputs.
# A rebuild in place records it; --check-changed compares against it.
stamp=$here/reproduced.sha256
inputs_digest() {
    {
        (cd "$here" && find src build.sh tools.txt files resources review -name __pycache__ -prune -o -type f -print0 \
            | LC_ALL=C sort -z | xargs -0 sha256sum)
        # shellcheck disable=SC2046
        dpkg-query -W -f='${Package} ${Version}\n' python3 fonts-dejavu-core \
            $(grep -v '^#' "$here/tools.txt" | awk 'NF {print $1}' | sort -u) 2>&1
    } | sha256sum | cut -d' ' -f1
}

if [[ ${1:-} == --check-changed ]]; then
    if [[ -f "$stamp" && "$(inputs_digest)" == "$(cat "$stamp")" ]]; then
        echo "assets: sources, tools and outputs are those of the last rebuild; not rendered again"
        exit 0
    fi
    echo "assets: the sources, the tools or the outputs changed since the last rebuild; rendering them again"
    set -- --check
fi

if [[ ${1:-} == --check ]]; then
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    build_into "$tmp" 2> "$tmp.log" || { cat "$tmp.log" >&2; rm -f "$tmp.log"; exit 1; }
    rm -f "$tmp.log"
    if diff -r "$tmp/files" "$here/files" && diff -r "$tmp/resources" "$here/resources" \
        && diff -r "$tmp/review" "$here/review"; then
        echo "assets: regenerated outputs are identical to the committed ones"
    else
        echo "assets: regenerated outputs differ from the committed ones" >&2
        exit 1
    fi
else
    rm -rf "$here/files" "$here/resources" "$here/review"
    build_into "$here"
    inputs_digest > "$stamp"
fi
