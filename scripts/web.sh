#!/usr/bin/env bash
# Builds the game for web browsers into build-web/site/ and serves it on
# http://localhost:8080/. With --build-only it only builds: the folder can then
# be copied to any web server. The first run on a machine also builds the
# libraries for WebAssembly from Debian's source packages (some minutes).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_only=false
[[ "${1:-}" == --build-only ]] && build_only=true
"$root/scripts/ensure-packages.sh" "$root/scripts/packages-build.txt" "$root/scripts/packages-web.txt"
[[ "$(locale charmap 2>/dev/null)" == UTF-8 ]] || export LC_ALL=C.UTF-8
export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# emcc runs on Debian's own Python, not on a wrapper that may come first on PATH
[[ -x /usr/bin/python3 ]] && export EMSDK_PYTHON=/usr/bin/python3
prefix=$("$root/web/libs.sh" | tail -1)
build=$root/build-web
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DPN_WEB_PREFIX="$prefix" > /dev/null
cmake --build "$build" -j "$(nproc)"
site=$build/site
if $build_only; then
  echo "The site is in $site"
  exit 0
fi
echo "Pummelnest: http://localhost:8080/"
cd "$site"
exec python3 -m http.server 8080 --bind 127.0.0.1
