#!/usr/bin/env bash
# Runs a browser test (default: the whole play) against a built site:
# installs the pinned puppeteer-core from package-lock.json first when it is
# missing or the lock file changed.
# Usage: run.sh SITE_FOLDER [TEST.mjs [ARGUMENT ...]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stamp=$here/node_modules/.pn-lock.sha256
want=$(sha256sum < "$here/package-lock.json")
if [[ ! -f "$stamp" || "$(cat "$stamp")" != "$want" ]]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  printf '%s' "$want" > "$stamp"
fi
exec node "$here/${2:-play_in_browser.mjs}" "$1" "${@:3}"
