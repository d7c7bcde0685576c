#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
export CCACHE_DIR=${CCACHE_DIR:-$PWD/.cache/ccache}
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
scripts/configure.sh build/release Release -DVANTREL_TESTS=OFF
cmake --build build/release --target vantrel-schedule
# Run from the tree: its resources/ folder stands in for the installed data folder.
export VANTREL_DATA_DIR=${VANTREL_DATA_DIR:-$PWD}
exec build/release/vantrel-schedule "$@"
