#!/usr/bin/env bash
# Builds the benchmarks in Release and runs each; every program prints its own figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
source scripts/ccache-env.sh
scripts/configure.sh build/bench Release -DVANTREL_TESTS=OFF -DVANTREL_BENCH=ON
cmake --build build/bench
for b in build/bench/bench/bench_*; do
  [ -x "$b" ] || continue
  if [ $# -eq 0 ] || [[ "$(basename "$b")" == *"$1"* ]]; then
    # bench_shell starts the program itself and needs an X server.
    if [ "$(basename "$b")" = bench_shell ] && [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
      xvfb-run -a -s "-screen 0 1280x800x24" "$b"
    else
      "$b"
    fi
  fi
done
