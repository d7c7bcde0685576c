#!/usr/bin/env bash
# Fails when a C or C++ file of the tree (tracked, or new and not ignored) is not formatted by
# .clang-format. The whole tree takes a few seconds, so no merge base is needed and a fresh
# clone without an upstream is checked the same way.
set -euo pipefail
cd "$(dirname "$0")/.."
list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' '*.c' '*.hpp' |
      while IFS= read -r -d '' f; do [ -f "$f" ] && printf '%s\0' "$f"; done
  else
    find . -path ./build -prune -o -path ./.cache -prune -o -path ./out -prune -o \
      -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' -o -name '*.hpp' \) -print0
  fi
}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! list_files | xargs -0 -r -n 40 -P "$(nproc)" clang-format --dry-run --Werror 2>"$log"; then
  grep -E 'error:' "$log" | cut -d: -f1 | sort -u | sed 's/^/format: /' >&2
  echo "format: run clang-format -i on the files above" >&2
  exit 1
fi
