#!/bin/sh
# Fuzzes the BMP decoder: fuzz/run-bmp-fuzz.sh [SECONDS] (default 60).
exec "$(dirname "$0")/run-fuzzer.sh" bmp "${1:-60}"
