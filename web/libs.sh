#!/usr/bin/env bash
# Builds the libraries the web build links (SDL2, SDL2_mixer, SDL2_ttf,
# freetype, libjpeg-turbo) for WebAssembly from Debian's own source packages,
# into a cache outside the build folders: one prefix per set of versions and
# compiler version, so that only the first run on a machine pays. Prints the
# prefix.
#
# Only what the game uses is built: the libraries without their tools, tests
# and examples, SDL without the subsystems a page of ours never calls,
# freetype with just what reads and smooths a TrueType font. Most of the time
# goes into the configure checks, one compiler run after another; SDL2 and
# the two small libraries are configured side by side, and the checks only
# compile, they don't link.
set -euo pipefail
cache=${PN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pummelnest/web-libs}
# emscripten 3.1.6's runtime takes Node's fetch for a browser's and then can't
# read files: configure checks run by Node would fail without a word
export NODE_OPTIONS="--no-experimental-fetch${NODE_OPTIONS:+ $NODE_OPTIONS}"
# Debian keeps Node modules (acorn, which emcc needs) in /usr/share/nodejs;
# a Node not from Debian does not look there by itself
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# emcc runs on Debian's Python, which it is packaged for: a python3 earlier on
# the PATH may be a version manager's wrapper that costs a quarter of a second
# on each of the thousand compiler runs
[[ -n "${EMSDK_PYTHON:-}" || ! -x /usr/bin/python3 ]] || export EMSDK_PYTHON=/usr/bin/python3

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
built=true
for p in "${packages[@]}"; do [[ -f "$prefix/.built-$p" ]] || built=false; done
if $built; then echo "$prefix"; exit 0; fi

# emscripten's CMake toolchain file is read anew for each configure check, and
# each time asks emcc for its version twice and em-config for its cache folder
# three times: a Python start each, more than the check's own compiler run.
# The versions are handed down to the checks with the other platform
# variables; em-config's answer comes from a stand-in that hands every other
# question to the real one.
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT
printf '#!/bin/sh\n[ "$*" = CACHE ] && { echo "%s"; exit 0; }\nexec "%s" "$@"\n' \
  "$(em-config CACHE)" "$(command -v em-config)" > "$tools/em-config"
chmod +x "$tools/em-config"
export PATH="$tools:$PATH"

jobs=$(nproc)
common=(-G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
        "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch"
        # a check that links costs emcc a second of making JavaScript; nothing
        # built here is linked, and the checks' answers stay the same
        -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY
        "-DCMAKE_TRY_COMPILE_PLATFORM_VARIABLES=CMAKE_C_COMPILER_VERSION;CMAKE_CXX_COMPILER_VERSION;EMSCRIPTEN_VERSION"
)

# Unpacks a source package into a fresh work folder and prints its source folder.
fetch() {
  local pkg=$1 work=$cache/src/$1
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get source -qq --only-source "$pkg=${versions[$pkg]}" >/dev/null 2>&1) ||
    { echo "web/libs.sh: apt-get source $pkg failed" >&2; return 1; }
  find "$work" -mindepth 1 -maxdepth 1 -type d | head -1
}

# Runs a step of a build with its output in LOG; shows the log's end if it fails.
step() {
  local log=$1; shift
  "$@" >"$log" 2>&1 || { echo "web/libs.sh: failed: $1 $2 …, the end of $log:" >&2; tail -40 "$log" >&2; return 1; }
}

# Builds PKG by its own CMake: configures with the options given, builds the
# targets named after "--" (all when none) and installs, by INSTALL (a
# function given the source and build folders) when set, else by CMake.
cmake_build() {
  local pkg=$1 install=$2; shift 2
  local options=() targets=()
  while (($#)) && [[ $1 != -- ]]; do options+=("$1"); shift; done
  (($#)) && shift
  for t in "$@"; do targets+=(--target "$t"); done
  [[ -f "$prefix/.built-$pkg" ]] && return
  echo "Building $pkg ${versions[$pkg]} for WebAssembly (once per machine)" >&2
  local src start=$SECONDS
  src=$(fetch "$pkg")
  step "$src/configure.log" emcmake cmake -S "$src" -B "$src/build-web" "${common[@]}" "${options[@]}"
  step "$src/build.log" cmake --build "$src/build-web" -j "$jobs" "${targets[@]}"
  if [[ -n "$install" ]]; then "$install" "$src" "$src/build-web"; else cmake --install "$src/build-web" >/dev/null; fi
  rm -rf "$cache/src/$pkg"
  touch "$prefix/.built-$pkg"
  echo "Built $pkg in $((SECONDS - start)) s" >&2
}

# libjpeg-turbo: the library and the headers a program includes; its tools are
# not built and so can't be installed by its own rules
install_jpeg() {
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$2/libjpeg.a" "$prefix/lib/"
  cp "$2/jconfig.h" "$1/jerror.h" "$1/jmorecfg.h" "$1/jpeglib.h" "$prefix/include/"
}

# freetype: compiled file by file as its own documentation describes for a
# build of one's own, with only the modules the game needs to read and draw
# DejaVuSans.ttf: the TrueType driver, the SFNT tables and the smooth
# renderer. No autohinter: the font carries its own hints, and the TrueType
# driver with its own hinter never asks for it. No gzip (for WOFF): the font
# is a TTF.
build_freetype() {
  local pkg=freetype
  [[ -f "$prefix/.built-$pkg" ]] && return
  echo "Building $pkg ${versions[$pkg]} for WebAssembly (once per machine)" >&2
  local src start=$SECONDS
  src=$(fetch "$pkg")
  local out=$src/build-web config=$src/build-web/include/freetype/config
  mkdir -p "$config"
  cat > "$config/ftmodule.h" <<'MODULES'
/* the modules of the game's own freetype (web/libs.sh) */
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
  sed -e 's|^#define FT_CONFIG_OPTION_USE_ZLIB|/* #undef FT_CONFIG_OPTION_USE_ZLIB */|' \
      -e 's|^#define FT_CONFIG_OPTION_USE_LZW|/* #undef FT_CONFIG_OPTION_USE_LZW */|' \
      "$src/include/freetype/config/ftoption.h" > "$config/ftoption.h"
  local files=(src/base/{ftsystem,ftinit,ftdebug,ftbase,ftbbox,ftbitmap,ftfstype,ftgasp,ftglyph,ftmm,ftstroke,ftsynth}.c
               src/sfnt/sfnt.c src/truetype/truetype.c src/smooth/smooth.c)
  local f
  for f in "${files[@]}"; do
    printf '%s\0' "$f"
  done | (cd "$src" && xargs -0 -P "$jobs" -I{} sh -c \
           'emcc -Os -DNDEBUG -DFT2_BUILD_LIBRARY -I"$1/include" -Iinclude -c "$2" -o "$1/$(basename "$2" .c).o"' \
           sh "$out" {}) >"$src/build.log" 2>&1 ||
    { echo "web/libs.sh: compiling freetype failed, the end of $src/build.log:" >&2; tail -40 "$src/build.log" >&2; return 1; }
  step "$src/ar.log" emar rcs "$out/libfreetype.a" "$out"/*.o
  mkdir -p "$prefix/lib" "$prefix/include/freetype2"
  cp "$out/libfreetype.a" "$prefix/lib/"
  cp -r "$src/include/ft2build.h" "$src/include/freetype" "$prefix/include/freetype2/"
  rm -rf "$prefix/include/freetype2/freetype/internal"
  cp "$config/ftmodule.h" "$config/ftoption.h" "$prefix/include/freetype2/freetype/config/"
  rm -rf "$cache/src/$pkg"
  touch "$prefix/.built-$pkg"
  echo "Built $pkg in $((SECONDS - start)) s" >&2
}

build_sdl2() {
  # The page draws by itself and takes input and sound through SDL: no
  # renderer, GL, joysticks, haptics, sensors, power, locale, file system
  # folders or opening of URLs, and no dummy or disk drivers.
  cmake_build libsdl2 "" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON -DSDL2_DISABLE_UNINSTALL=ON \
    -DSDL_RENDER=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_LOCALE=OFF -DSDL_FILESYSTEM=OFF -DSDL_MISC=OFF \
    -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DISKAUDIO=OFF \
    -- SDL2-static
}
build_mixer() {
  cmake_build libsdl2-mixer "" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2" -- SDL2_mixer
}
build_ttf() {
  cmake_build libsdl2-ttf "" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_FREETYPE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2" -- SDL2_ttf
}
build_jpeg() {
  cmake_build libjpeg-turbo install_jpeg -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF \
    -DWITH_JAVA=OFF -- jpeg-static
}

build_small() {
  build_jpeg
  build_freetype
}

# Runs the given builds side by side, each a function; fails when one does.
# Call it as a command of its own: after || or && bash would let a failing
# step inside go on.
together() {
  local pids=() failed=0 pid
  for f in "$@"; do
    $f & pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  return $failed
}
# freetype and libjpeg-turbo hardly need a core while SDL2 is configured;
# SDL2_mixer needs SDL2, SDL2_ttf needs SDL2 and freetype
together build_sdl2 build_small
together build_mixer build_ttf
echo "$prefix"
