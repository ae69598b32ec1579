#!/bin/sh
# Builds one fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer), lays out its seed corpus and runs it.
#   fuzz/run-fuzzer.sh bmp|jpeg|progress|wav [SECONDS] [extra libFuzzer options...]
# SECONDS 0 runs without a time limit (give -runs=N then). The BMP and JPEG
# seeds are written by make_seeds.cpp, the progress-file and WAV seeds are
# the files in fuzz/seeds/. Work files go to $PN_FUZZ_DIR (default:
# /tmp/pummelnest-fuzz). Ends with libFuzzer's own summary ("Done N runs in
# S second(s)"); exits non-zero on a finding, whose input libFuzzer saves in
# the work folder.
set -eu
target=${1:?usage: run-fuzzer.sh bmp|jpeg|progress|wav [SECONDS]}
seconds=${2:-60}
[ $# -ge 2 ] && shift 2 || shift $#
root=$(cd "$(dirname "$0")/.." && pwd)
work=${PN_FUZZ_DIR:-/tmp/pummelnest-fuzz}
cxx=${CXX_FUZZ:-clang++-14}
mkdir -p "$work/corpus-$target"

picture="$root/src/assets/invalid_picture.cpp $root/src/runtime/error.cpp $root/src/ui/bitmap.cpp"
max_len=8192
case $target in
  bmp) sources="$root/src/assets/bmp.cpp $picture"; libs="" ;;
  jpeg) sources="$root/src/assets/jpeg.cpp $picture"; libs="-ljpeg" ;;
  progress)
    sources="$root/src/shell/selection/progress_file.cpp $root/src/assets/names.cpp $root/src/runtime/error.cpp"
    libs=""
    max_len=70000 ;;  # past the reader's limit of 64 KiB
  wav)
    sources="$root/src/sound/sound_service.cpp $root/src/sound/wav.cpp $root/src/assets/names.cpp $root/src/platform/sdl_audio.cpp $root/src/platform/sound_times.cpp"
    libs="$(pkg-config --cflags --libs sdl2 SDL2_mixer)" ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac

# shellcheck disable=SC2086
"$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" "$root/fuzz/${target}_fuzzer.cpp" $sources $libs -o "$work/${target}_fuzzer"
case $target in
  bmp|jpeg)
    "$cxx" -std=c++20 -O1 -I"$root/tests/assets" "$root/fuzz/make_seeds.cpp" -ljpeg -o "$work/make_seeds"
    "$work/make_seeds" "$work/seeds-bmp" "$work/seeds-jpeg"
    seeds="$work/seeds-$target" ;;
  *) seeds="$root/fuzz/seeds/$target" ;;
esac

cd "$work"
exec "./${target}_fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$@" "corpus-$target" "$seeds"
