#!/bin/sh
# Fuzzes the JPEG decoder: fuzz/run-jpeg-fuzz.sh [SECONDS] (default 60).
exec "$(dirname "$0")/run-fuzzer.sh" jpeg "${1:-60}"
