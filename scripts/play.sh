#!/usr/bin/env bash
# Builds the game and starts it from its folder, build/game/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/ensure-packages.sh" "$root/scripts/packages-build.txt"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$root/build" --target pummelnest -j "$(nproc)"
cd "$root/build/game"
exec ./pummelnest
