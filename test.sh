#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the tests with the sanitizers and runs
# every test, then builds them again in Release without sanitizers and runs them there: the build
# users run, whose allocator does not hide faults the sanitizers' allocator does (a block's usable
# size, for one).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/check-format.sh
source scripts/ccache-env.sh

# run_tests DIR: every test of the build folder DIR, the GTK smoke tier under a virtual X server.
run_tests() {
  local dir=$1
  ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" --stop-on-failure -LE gui-x11
  if ! grep -q gui-x11 "$dir/tests/platform_gui/CTestTestfile.cmake" 2>/dev/null; then
    echo "gui-x11: the GTK backend is not built, its smoke tests are left out"
  elif command -v xvfb-run >/dev/null; then
    xvfb-run -a -s "-screen 0 1280x800x24" ctest --test-dir "$dir" -L gui-x11 --output-on-failure
  else
    echo "gui-x11: xvfb-run is not installed, the GTK smoke tests are skipped"
  fi
}

scripts/configure.sh build/test Debug -DVANTREL_SANITIZE=ON -DVANTREL_TESTS=ON \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1" -DVANTREL_TEST_CODE_FLAGS=-O0
cmake --build build/test
(
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  run_tests build/test
)

# On a machine short of disk the sanitizer build makes room for the Release one (each is a few GB).
if (($(df -Pk . | awk 'NR == 2 { print $4 }') < 8 * 1024 * 1024)); then
  rm -rf build/test
fi

# The program's own code is compiled as users get it; the test code itself needs no optimising.
scripts/configure.sh build/test-release Release -DVANTREL_TESTS=ON -DVANTREL_TEST_CODE_FLAGS=-O0
cmake --build build/test-release
run_tests build/test-release
