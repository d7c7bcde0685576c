#!/usr/bin/env bash
# Installs what is missing, builds the release program and the metadata importer, and starts the
# program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
source scripts/ccache-env.sh
scripts/configure.sh build/release Release -DVANTREL_TESTS=OFF
cmake --build build/release --target vantrel-schedule vantrel-schedule-mdimport
# Run from the tree: its resources/ folder stands in for the installed data folder.
export VANTREL_DATA_DIR=${VANTREL_DATA_DIR:-$PWD}
exec build/release/vantrel-schedule "$@"
