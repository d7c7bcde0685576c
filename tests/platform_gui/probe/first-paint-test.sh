#!/usr/bin/env bash
# The start-up benchmark's mark: with VANTREL_BENCH_FIRST_PAINT set, the first paint of the first
# document window is reported on the standard error, once; without it, nothing is.
# Usage: first-paint-test.sh PROBE
set -uo pipefail
probe=$1
err=$(VANTREL_BENCH_FIRST_PAINT=1 "$probe" --gtk paint 2>&1 >/dev/null)
lines=$(grep -cE '^vantrel-schedule: first paint after [0-9]+\.[0-9]+ s$' <<<"$err")
if [[ $lines != 1 ]]; then
  echo "FAIL: wanted one first-paint line, got $lines in:"
  echo "$err"
  exit 1
fi
err=$("$probe" --gtk paint 2>&1 >/dev/null)
if grep -q "first paint" <<<"$err"; then
  echo "FAIL: the first paint is reported without VANTREL_BENCH_FIRST_PAINT"
  exit 1
fi
err=$(VANTREL_BENCH_FIRST_PAINT=1 "$probe" --gtk paint dialog 2>&1 >/dev/null)
if grep -q "first paint" <<<"$err"; then
  echo "FAIL: the first paint of a window that is no document window is reported"
  exit 1
fi
echo "ok: the first paint of a document window is reported once"
