#!/usr/bin/env bash
# Removes what `cmake --install` put where, as its manifest lists it
# (build/install_manifest.txt, written by the last install), and every
# folder above those files that is left empty. The progress is never
# touched: it is not in the manifest.
# Usage: scripts/uninstall.sh [MANIFEST]
set -euo pipefail
manifest=${1:-$(cd "$(dirname "$0")/.." && pwd)/build/install_manifest.txt}
[[ -f "$manifest" ]] || { echo "uninstall: no manifest at $manifest: install first, or name it" >&2; exit 1; }
while IFS= read -r file; do
  [[ -n "$file" ]] || continue
  rm -f -- "$file"
  folder=$(dirname -- "$file")
  while [[ "$folder" != / ]] && rmdir -- "$folder" 2>/dev/null; do folder=$(dirname -- "$folder"); done
done <"$manifest"
