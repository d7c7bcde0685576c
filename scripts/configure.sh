#!/usr/bin/env bash
# configure.sh DIR BUILD_TYPE [cmake options...]: configures a Ninja build once; later runs reuse it.
set -euo pipefail
dir=$1; type=$2; shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@"
fi
