#!/usr/bin/env bash
# Makes the Debian package of the game: build/pummelnest_<version>_amd64.deb.
# Installs what the build and the packer need, builds the program when
# anything changed, and packs it. Install the package with
#   sudo apt-get install ./build/pummelnest_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/ensure-packages.sh" "$root/scripts/packages-build.txt" "$root/scripts/packages-package.txt"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target pummelnest -j "$(nproc)"
cd "$root/build"
# the packer reads the file names ("König1.bmp") only in a UTF-8 locale;
# C.UTF-8 is on every Debian system, whatever the desktop sets
LC_ALL=C.UTF-8 cpack
