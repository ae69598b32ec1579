#!/usr/bin/env bash
# Builds everything and runs every test: once in a normal build (with the
# end-to-end tests of the real binary and the asset checks), once more with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lists=("$root/scripts/packages-build.txt" "$root/scripts/packages-test.txt")
[[ -f "$root/assets/tools.txt" ]] && lists+=("$root/assets/tools.txt")
"$root/scripts/ensure-packages.sh" "${lists[@]}"
jobs=$(nproc)

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPN_TESTS=ON -DPN_BENCHMARKS=ON -DPN_WERROR=ON > /dev/null
cmake --build "$root/build" -j "$jobs"
status=0
(cd "$root/build" && ctest --output-on-failure -j "$jobs" --timeout 600) || status=1

cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPN_SANITIZE=ON -DPN_TESTS=ON -DPN_WERROR=ON -DPN_BENCHMARKS=OFF > /dev/null
cmake --build "$root/build-sanitize" -j "$jobs"
(cd "$root/build-sanitize" && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$root/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs" --timeout 600 -LE 'e2e|assets') || status=1
exit $status
