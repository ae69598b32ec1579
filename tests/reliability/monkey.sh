#!/usr/bin/env bash
# The headless monkey for long: SEEDS runs (default 20) of MINUTES virtual
# minutes each (default 600, ten hours), one seed after the other from
# FIRST_SEED (default: random). A failing run names its seed; run it again
# with the same seed to see the same play.
# Usage: monkey.sh BUILD_DIR [MINUTES] [SEEDS] [FIRST_SEED]
set -euo pipefail
binary=$1/tests/pn_tests
minutes=${2:-600}
seeds=${3:-20}
first=${4:-$RANDOM$RANDOM}
[[ -x "$binary" ]] || { echo "no $binary: build the tests first" >&2; exit 2; }
# in a sanitizer build: the font and display libraries' lifelong caches are no leak
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")/.." && pwd)/lsan.supp
status=0 total=0
for ((n = 0; n < seeds; n++)); do
  seed=$((first + n))
  if out=$(PN_MONKEY_SEED=$seed PN_MONKEY_MINUTES=$minutes "$binary" --gtest_filter='Monkey.*' 2>&1); then
    echo "$out" | grep -E '^monkey: |^  error box'
    total=$((total + minutes))
  else
    echo "$out" | grep -vE '^\[ *(RUN|OK) ' | tail -40
    echo "FAIL: seed $seed"
    status=1
  fi
done
echo "$total virtual minutes ($((total / 60)) hours) of monkey play without a fault"
exit $status
