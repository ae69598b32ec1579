#!/bin/sh
# Runs one fuzzer of a sanitizer build (scripts/test.sh makes build-sanitize)
# on its seed corpus.
#   fuzz/run-fuzzer.sh BUILD_DIR bmp|jpeg|progress|wav [SECONDS] [extra libFuzzer options...]
# SECONDS 0 runs without a time limit (give -runs=N then). Work files go to
# $PN_FUZZ_DIR (default: /tmp/pummelnest-fuzz). Ends with libFuzzer's own
# summary ("Done N runs in S second(s)"); exits non-zero on a finding, whose
# input libFuzzer saves in the work folder.
set -eu
build=$(cd "${1:?usage: run-fuzzer.sh BUILD_DIR bmp|jpeg|progress|wav [SECONDS]}" && pwd)
target=${2:?usage: run-fuzzer.sh BUILD_DIR bmp|jpeg|progress|wav [SECONDS]}
seconds=${3:-60}
[ $# -ge 3 ] && shift 3 || shift $#
root=$(cd "$(dirname "$0")/.." && pwd)
work=${PN_FUZZ_DIR:-/tmp/pummelnest-fuzz}
fuzzer=$build/fuzz/${target}_fuzzer
[ -x "$fuzzer" ] || { echo "no $fuzzer: build the sanitizer build first (scripts/test.sh)" >&2; exit 2; }

max_len=8192
case $target in
  bmp|jpeg) seeds="$build/fuzz/seeds/$target" ;;
  progress) seeds="$root/fuzz/seeds/progress"; max_len=70000 ;;  # past the reader's limit of 64 KiB
  wav) seeds="$root/fuzz/seeds/wav" ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac

mkdir -p "$work/corpus-$target"
cd "$work"
exec "$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 "$@" "corpus-$target" "$seeds"
