#!/usr/bin/env bash
# Builds the benchmarks in Release and runs each; every program prints its own figures.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export CCACHE_DIR=${CCACHE_DIR:-$PWD/.cache/ccache}
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
scripts/configure.sh build/bench Release -DVANTREL_TESTS=OFF -DVANTREL_BENCH=ON
cmake --build build/bench
for b in build/bench/bench/bench_*; do
  [ -x "$b" ] || continue
  if [ $# -eq 0 ] || [[ "$(basename "$b")" == *"$1"* ]]; then "$b"; fi
done
