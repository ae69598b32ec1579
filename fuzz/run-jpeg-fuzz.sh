#!/bin/sh
# Fuzzes the JPEG decoder: fuzz/run-jpeg-fuzz.sh [SECONDS] (default 60), in build-sanitize.
exec "$(dirname "$0")/run-fuzzer.sh" "$(dirname "$0")/../build-sanitize" jpeg "${1:-60}"
