#!/usr/bin/env bash
# Runs a browser test (default: the whole play) against a built site:
# installs the pinned puppeteer-core from package-lock.json first when it is
# missing or the lock file changed. "run.sh install" only installs it: the
# test command does that once, before the browser tests run side by side.
# Usage: run.sh SITE_FOLDER [TEST.mjs [ARGUMENT ...]] | run.sh install
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stamp=$here/node_modules/.pn-lock.sha256
want=$(sha256sum < "$here/package-lock.json")
if [[ ! -f "$stamp" || "$(cat "$stamp")" != "$want" ]]; then
  (cd "$here" && npm ci --no-audit --no-fund --loglevel=error)
  printf '%s' "$want" > "$stamp"
fi
[[ "${1:-}" == install ]] && exit 0
exec node "$here/${2:-play_in_browser.mjs}" "$1" "${@:3}"
