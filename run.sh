#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
export CCACHE_DIR=${CCACHE_DIR:-$PWD/.cache/ccache}
scripts/configure.sh build/release Release -DVANTREL_TESTS=OFF
cmake --build build/release --target vantrel-schedule
exec build/release/vantrel-schedule "$@"
