#!/usr/bin/env bash
# Builds everything and runs every test: once in a normal build (with the
# end-to-end tests of the real binary, the asset checks and the web build
# played in headless chromium), once more built by clang with
# AddressSanitizer and UndefinedBehaviorSanitizer, where the fuzzers are
# built and run briefly too. The builds come first (the web build's
# libraries only once per machine); then the tests run side by side, as the
# real binary's tests mostly wait on the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lists=("$root/scripts/packages-build.txt" "$root/scripts/packages-test.txt" "$root/scripts/packages-web.txt")
[[ -f "$root/assets/tools.txt" ]] && lists+=("$root/assets/tools.txt")
"$root/scripts/ensure-packages.sh" "${lists[@]}"
# a Node.js from elsewhere brings its own npm, which Debian's npm can't join
command -v npm >/dev/null || "$root/scripts/ensure-packages.sh" "$root/scripts/packages-web-test.txt"
# The game's file names are UTF-8 ("König1.bmp"): the packer and the tests
# need a locale that reads them, whatever the caller's is.
[[ "$(locale charmap 2>/dev/null)" == UTF-8 ]] || export LC_ALL=C.UTF-8
jobs=$(nproc)
build=$root/build
sanitize=$root/build-sanitize
# a sanitizer build folder that gcc made is made anew by clang
if [[ -f "$sanitize/CMakeCache.txt" ]] && ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang' "$sanitize/CMakeCache.txt"; then
  rm -rf "$sanitize"
fi

# the web build first: the normal build's tests play it in the browser
"$root/scripts/web.sh" --build-only
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPN_TESTS=ON -DPN_BENCHMARKS=ON -DPN_WERROR=ON \
  -DPN_WEB_SITE="$root/build-web/site" > /dev/null
cmake --build "$build" -j "$jobs"
cmake -S "$root" -B "$sanitize" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
  -DPN_SANITIZE=ON -DPN_TESTS=ON -DPN_WERROR=ON -DPN_BENCHMARKS=OFF > /dev/null
cmake --build "$sanitize" -j "$jobs"

# The sanitizer build's tests go in the background, yielding to the real
# binary's; their report follows the normal build's.
sanitize_log=$sanitize/Testing/test-command.log
mkdir -p "$(dirname "$sanitize_log")"
# In a process group of its own, so that it ends with this script however
# that ends.
(cd "$sanitize" && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$root/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 \
  exec setsid nice -n 10 ctest --output-on-failure -j "$jobs" --timeout 600 -LE 'e2e|assets') >"$sanitize_log" 2>&1 &
sanitize_tests=$!
trap 'kill -TERM -- "-$sanitize_tests" 2>/dev/null || true' EXIT
status=0
(cd "$build" && ctest --output-on-failure -j "$jobs" --timeout 600) || status=1
wait "$sanitize_tests" || status=1
echo
echo "Tests of the sanitizer build ($sanitize):"
cat "$sanitize_log"
exit $status
