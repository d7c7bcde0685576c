#!/usr/bin/env bash
# mdimport.sh [--module PATH] FILE...: installs what is missing, builds the release metadata
# importer (the host program and its module) beside the program in build/release and runs the
# host on the files named, from the caller's folder. Its output and exit status are the host's.
set -euo pipefail
here=$PWD
cd "$(dirname "$0")/.."
scripts/deps.sh >&2
source scripts/ccache-env.sh
scripts/configure.sh build/release Release -DVANTREL_TESTS=OFF >&2
cmake --build build/release --target vantrel-schedule-mdimport >&2
host=$PWD/build/release/importer/vantrel-schedule-mdimport
cd "$here"
exec "$host" "$@"
