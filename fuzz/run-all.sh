#!/bin/sh
# Runs every fuzzer of the sanitizer build for a fixed number of executions
# (default 200000 each) and prints a line a target: its executions and
# whether it found anything. Builds the fuzzers first where they are missing
# or out of date (scripts/test.sh configures build-sanitize).
#   fuzz/run-all.sh [RUNS] [BUILD_DIR]
# Work files go to $PN_FUZZ_DIR/<target> (default /tmp/pummelnest-fuzz).
set -u
runs=${1:-200000}
here=$(cd "$(dirname "$0")" && pwd)
build=${2:-$here/../build-sanitize}
base=${PN_FUZZ_DIR:-/tmp/pummelnest-fuzz}
[ -f "$build/CMakeCache.txt" ] || { echo "no sanitizer build in $build: run scripts/test.sh first" >&2; exit 2; }
cmake --build "$build" --target bmp_fuzzer jpeg_fuzzer progress_fuzzer wav_fuzzer fuzz_seeds >/dev/null || exit 2
status=0
for target in bmp jpeg progress wav; do
  log="$base/$target.log"
  mkdir -p "$base/$target"
  if PN_FUZZ_DIR="$base/$target" "$here/run-fuzzer.sh" "$build" "$target" 0 -runs="$runs" >"$log" 2>&1; then
    echo "$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1), no finding"
  else
    echo "$target: FINDING or failure, see $log"
    status=1
  fi
done
exit $status
