#!/bin/sh
# Builds one picture-decoder fuzzer with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer), writes its seed corpus and runs it.
#   fuzz/run-fuzzer.sh bmp|jpeg [SECONDS] [extra libFuzzer options...]
# Work files go to $PN_FUZZ_DIR (default: /tmp/pummelnest-fuzz). Ends with
# libFuzzer's own summary ("Done N runs in S second(s)"); exits non-zero on
# a finding, whose input libFuzzer saves in the work folder.
set -eu
target=${1:?usage: run-fuzzer.sh bmp|jpeg [SECONDS]}
seconds=${2:-60}
[ $# -ge 2 ] && shift 2 || shift $#
root=$(cd "$(dirname "$0")/.." && pwd)
work=${PN_FUZZ_DIR:-/tmp/pummelnest-fuzz}
cxx=${CXX_FUZZ:-clang++-14}
mkdir -p "$work/corpus-$target"

common="$root/src/assets/invalid_picture.cpp $root/src/runtime/error.cpp $root/src/ui/bitmap.cpp"
case $target in
  bmp) sources="$root/src/assets/bmp.cpp"; libs="" ;;
  jpeg) sources="$root/src/assets/jpeg.cpp"; libs="-ljpeg" ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac

"$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/src" "$root/fuzz/${target}_fuzzer.cpp" $sources $common $libs -o "$work/${target}_fuzzer"
"$cxx" -std=c++20 -O1 -I"$root/tests/assets" "$root/fuzz/make_seeds.cpp" -ljpeg -o "$work/make_seeds"
"$work/make_seeds" "$work/seeds-bmp" "$work/seeds-jpeg"

cd "$work"
exec "./${target}_fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$@" "corpus-$target" "seeds-$target"
