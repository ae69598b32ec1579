#!/usr/bin/env bash
# Builds the game and starts it the way the installed game's menu entry does:
# the pictures and sounds come from build/game/, the progress lives in the
# per-user folder ($XDG_DATA_HOME/pummelnest, by default ~/.local/share/pummelnest).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/ensure-packages.sh" "$root/scripts/packages-build.txt"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$root/build" --target pummelnest -j "$(nproc)"
# any folder without the game's files will do; the program finds them beside itself
cd /
exec "$root/build/game/pummelnest"
