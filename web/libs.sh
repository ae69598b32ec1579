#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_mixer, SDL2_ttf,
# freetype, libjpeg-turbo) for WebAssembly from Debian's own source packages,
# into a cache outside the build folders: one prefix per set of versions and
# compiler version, so that only the first run on a machine pays. Prints the
# prefix.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${PN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pummelnest/web-libs}
# emscripten 3.1.6's runtime takes Node's fetch for a browser's and then can't
# read files: configure checks run by Node would fail without a word
export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}"
# Debian keeps Node modules (acorn, which emcc needs) in /usr/share/nodejs;
# a Node not from Debian does not look there by itself
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
packages=(libsdl2 libsdl2-mixer libsdl2-ttf freetype libjpeg-turbo)

# Debian's source packages come from a source entry of our own for bookworm's main.
source_list=/etc/apt/sources.list.d/pummelnest-src.sources
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Version:'; then
  echo "Adding Debian's source packages to apt ($source_list)" >&2
  $sudo tee "$source_list" >/dev/null <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
  $sudo apt-get update -qq
fi

version_of() {
  apt-cache showsrc --only-source "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}
# the recipe (this script) is part of the key: a changed recipe builds anew
key="emcc-$(emcc -dumpversion 2>/dev/null || echo unknown)_recipe-$(sha256sum < "$0" | cut -c1-12)"
declare -A versions
for p in "${packages[@]}"; do
  versions[$p]=$(version_of "$p")
  [[ -n "${versions[$p]}" ]] || { echo "web/libs.sh: no source package $p" >&2; exit 1; }
  key+="_${p}-${versions[$p]//:/_}"
done
prefix=$cache/$(printf '%s' "$key" | sha256sum | cut -c1-16)
mkdir -p "$prefix"
printf '%s\n' "$key" > "$prefix/versions.txt"

jobs=$(nproc)
common=(-G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
        "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch"
)

# Unpacks a source package into a fresh work folder and prints its source folder.
fetch() {
  local pkg=$1 work=$cache/src/$1
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get source -qq --only-source "$pkg=${versions[$pkg]}" >/dev/null 2>&1) ||
    { echo "web/libs.sh: apt-get source $pkg failed" >&2; exit 1; }
  find "$work" -mindepth 1 -maxdepth 1 -type d | head -1
}

build() {
  local pkg=$1; shift
  [[ -f "$prefix/.built-$pkg" ]] && return
  echo "Building $pkg ${versions[$pkg]} for WebAssembly (once per machine)" >&2
  local src
  src=$(fetch "$pkg")
  emcmake cmake -S "$src" -B "$src/build-web" "${common[@]}" "$@" >"$src/configure.log" 2>&1 ||
    { tail -40 "$src/configure.log" >&2; exit 1; }
  cmake --build "$src/build-web" -j "$jobs" >"$src/build.log" 2>&1 || { tail -40 "$src/build.log" >&2; exit 1; }
  cmake --install "$src/build-web" >/dev/null
  rm -rf "$cache/src/$pkg"
  touch "$prefix/.built-$pkg"
}

build libjpeg-turbo -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
build libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_FREETYPE=ON \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2"
echo "$prefix"
