#!/usr/bin/env bash
# The web game on a slow shared link, in one command: builds the site where
# the sources changed (scripts/web.sh --build-only), installs puppeteer-core
# as the browser tests do, and runs bench/web_slow.mjs on a copy of the site
# (the build may change the folder meanwhile) with brotli, then with gzip.
# Usage: bench/web_slow.sh [SITE_FOLDER [web_slow.mjs OPTION ...]]
#        (a SITE_FOLDER given is measured as it is, nothing is built)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/ensure-packages.sh" "$root/scripts/packages-web.txt"
command -v npm >/dev/null || "$root/scripts/ensure-packages.sh" "$root/scripts/packages-web-test.txt"
site=${1:-}
if [[ -z "$site" ]]; then
  "$root/scripts/web.sh" --build-only
  site=$(mktemp -d)
  trap 'rm -rf "$site"' EXIT
  cp -a "$root/build-web/site/." "$site/"
fi
"$root/tests/web/run.sh" install
for encoding in br gzip; do
  node "$root/bench/web_slow.mjs" "$site" --encoding "$encoding" "${@:2}"
done
