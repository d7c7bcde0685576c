#!/usr/bin/env bash
# fuzz.sh [seconds] [harness...]: builds the libFuzzer harnesses of tests/fuzz/ with clang in
# build/fuzz and runs each (all when none is named) for the given time, 600 s by default, one
# after another. The committed corpus tests/fuzz/corpus/<harness>/ is only read: new inputs go
# to build/fuzz/scratch/<harness>/, and every crash, leak, timeout and out-of-memory input to
# build/fuzz/findings/<harness>/. A run goes on past a finding (fork mode) so that it lasts its
# whole time; FUZZ_JOBS=n runs n harnesses at once.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh fuzz
seconds=${1:-600}
shift || true
source scripts/ccache-env.sh
# clang's warnings are errors here too: it reports what GCC does not (varargs after a promoted
# parameter, unused private fields).
CC=clang-14 CXX=clang++-14 scripts/configure.sh build/fuzz RelWithDebInfo -DVANTREL_FUZZ=ON \
  -DVANTREL_TESTS=OFF -DVANTREL_GTK=OFF -DVANTREL_WERROR=ON
if grep -q '^VANTREL_WERROR:BOOL=OFF' build/fuzz/CMakeCache.txt; then
  cmake build/fuzz -DVANTREL_WERROR=ON >/dev/null
fi

harnesses=("$@")
if ((${#harnesses[@]} == 0)); then
  for f in tests/fuzz/*.cpp; do
    name=$(basename "$f" .cpp)
    [ "$name" = FuzzReplay ] || harnesses+=("$name")
  done
fi
cmake --build build/fuzz --target "${harnesses[@]/#/fuzz_}"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-14 || command -v llvm-symbolizer || true)}

run() {
  local h=$1 max_len=4096
  case $h in
    db_stream | table_stream | calendar) max_len=65536 ;;
    xml | formula | file_info | appdata_storage | doc_trailer) max_len=16384 ;;
    project_xml) max_len=131072 ;;
    # Documents of the older section versions are about 142 KB.
    document_stream) max_len=262144 ;;
    open_save_reopen) max_len=262144 ;;
  esac
  # The shared Microsoft Project XML files seed the importer's run, read in place.
  local extra=()
  if [ "$h" = project_xml ] && [ -d ../shared/testdata/mspdi ]; then extra=(../shared/testdata/mspdi); fi
  local scratch=build/fuzz/scratch/$h findings=build/fuzz/findings/$h
  mkdir -p "$scratch" "$findings"
  echo "fuzz: $h for ${seconds}s"
  build/fuzz/tests/fuzz/fuzz_"$h" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 \
    -timeout=10 -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -artifact_prefix="$findings/" "$scratch" "tests/fuzz/corpus/$h" "${extra[@]}" >"build/fuzz/$h.log" 2>&1 || true
  echo "fuzz: $h done, $(find "$findings" -type f | wc -l) finding(s); log build/fuzz/$h.log"
}

jobs=${FUZZ_JOBS:-1}
for h in "${harnesses[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n; done
  run "$h" &
done
wait
total=$(find build/fuzz/findings -type f | wc -l)
echo "fuzz: $total finding(s) in build/fuzz/findings"
