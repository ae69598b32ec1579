#!/usr/bin/env bash
# Ticks of the beetle's 125 ms timer over real minutes, on a virtual screen;
# 600 s should give 4800.
# Usage: bench/timer_ticks.sh BUILD_DIR [seconds]
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/xsession.sh"
build=$(cd "$1" && pwd)
trap stop_screen EXIT
start_screen 1024x768
SDL_AUDIODRIVER=dummy "$build/bench/bench_timer_ticks" "${2:-600}"
