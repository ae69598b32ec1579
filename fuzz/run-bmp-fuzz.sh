#!/bin/sh
# Fuzzes the BMP decoder: fuzz/run-bmp-fuzz.sh [SECONDS] (default 60), in build-sanitize.
exec "$(dirname "$0")/run-fuzzer.sh" "$(dirname "$0")/../build-sanitize" bmp "${1:-60}"
