#!/bin/sh
# Runs every fuzzer for a fixed number of executions (default 200000 each)
# under AddressSanitizer and UndefinedBehaviorSanitizer and prints a line a
# target: its executions and whether it found anything.
#   fuzz/run-all.sh [RUNS]
# Work files go to $PN_FUZZ_DIR/<target> (default /tmp/pummelnest-fuzz).
set -u
runs=${1:-200000}
here=$(cd "$(dirname "$0")" && pwd)
base=${PN_FUZZ_DIR:-/tmp/pummelnest-fuzz}
status=0
for target in bmp jpeg progress wav; do
  log="$base/$target.log"
  mkdir -p "$base/$target"
  if PN_FUZZ_DIR="$base/$target" "$here/run-fuzzer.sh" "$target" 0 -runs="$runs" >"$log" 2>&1; then
    echo "$target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1), no finding"
  else
    echo "$target: FINDING or failure, see $log"
    status=1
  fi
done
exit $status
