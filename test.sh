#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the tests with the sanitizers and runs
# every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/check-format.sh
source scripts/ccache-env.sh
scripts/configure.sh build/test Debug -DVANTREL_SANITIZE=ON -DVANTREL_TESTS=ON \
  "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "-DCMAKE_C_FLAGS_DEBUG=-O1 -g1" -DVANTREL_TEST_CODE_FLAGS=-O0
cmake --build build/test
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir build/test --output-on-failure -j"$(nproc)" --stop-on-failure -LE gui-x11
# The GTK backend's smoke tier needs an X server: a virtual one, when it is installed.
if ! grep -q gui-x11 build/test/tests/platform_gui/CTestTestfile.cmake 2>/dev/null; then
  echo "gui-x11: the GTK backend is not built, its smoke tests are left out"
elif command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x800x24" ctest --test-dir build/test -L gui-x11 --output-on-failure
else
  echo "gui-x11: xvfb-run is not installed, the GTK smoke tests are skipped"
fi
