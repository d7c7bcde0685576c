#!/usr/bin/env bash
# Installs what is missing, builds the release program, the metadata importer and the sample
# document, and starts the program on the sample (or on the files named).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
source scripts/ccache-env.sh
scripts/configure.sh build/release Release -DVANTREL_TESTS=OFF
cmake --build build/release --target vantrel-schedule vantrel-schedule-mdimport vantrel-samples
# Run from the tree: its resources/ folder stands in for the installed data folder.
export VANTREL_DATA_DIR=${VANTREL_DATA_DIR:-$PWD}
if (($# == 0)); then set -- build/release/samples/office-move.vrl; fi
exec build/release/vantrel-schedule "$@"
