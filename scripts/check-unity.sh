#!/usr/bin/env bash
# check-unity.sh [DIR]: builds every target as a single unity unit (all its sources in one batch)
# and runs the tests. A normal build forms batches of VANTREL_UNITY_BATCH sources, which shift as
# files are added; one unit per target shows at once every pair of sources of a target whose
# file-local names clash, and every source that behaves differently beside the others. Run it
# after adding sources or merging branches; the build folder is build/unity-check by default.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/unity-check}
source scripts/ccache-env.sh
scripts/configure.sh "$dir" Debug -DVANTREL_SANITIZE=ON -DVANTREL_TESTS=ON -DVANTREL_UNITY=ON \
  -DVANTREL_UNITY_BATCH=0 "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1" \
  -DVANTREL_TEST_CODE_FLAGS=-O0
cmake --build "$dir" -j"${JOBS:-4}" -- -k 0
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$dir" --output-on-failure -j"${JOBS:-4}" -LE gui-x11
