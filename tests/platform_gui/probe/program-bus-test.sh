#!/usr/bin/env bash
# The program itself as the one running copy, without a display, under a private session bus
# (dbus-run-session): a bus call's print answers the print run's status, later starts hand their
# files and their --print over and end, and without a bus a start runs alone, silently.
# Usage: program-bus-test.sh PROGRAM DATA_DIR
set -uo pipefail
program=$(realpath "$1")
data=$2
tmp=$(mktemp -d)
first=
trap 'kill "$first" 2>/dev/null; rm -rf "$tmp"' EXIT
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_CACHE_HOME=$tmp/cache
export XDG_STATE_HOME=$tmp/state VANTREL_DATA_DIR=$data VANTREL_DEBUG_LOG=0
unset DISPLAY WAYLAND_DISPLAY
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
expect() { # what, wanted, got
  if [[ "$3" == *"$2"* ]]; then echo "ok: $1"; else fail "$1: wanted '$2', got '$3'"; fi
}
await() { # file, text
  for _ in $(seq 300); do
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
call() {
  gdbus call --session --dest org.vantrel.schedule --object-path /org/vantrel/schedule --method "$@" 2>&1
}
printf '<Project xmlns="http://schemas.microsoft.com/project"/>\n' >"$tmp/plan.xml"

# Without a bus the program runs alone and says nothing of a bus; none is started.
mkdir -p "$tmp/bin" "$tmp/run"
printf '#!/bin/sh\ntouch %s/started\n' "$tmp" >"$tmp/bin/dbus-launch"
chmod +x "$tmp/bin/dbus-launch"
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$tmp/run" PATH="$tmp/bin:$PATH" \
  "$program" --print "$tmp/missing.vrl" >/dev/null 2>"$tmp/alone.err"
rc=$?
[[ $rc == 3 ]] || fail "no bus: --print of a missing file ends with $rc, not 3"
grep -q missing.vrl "$tmp/alone.err" || fail "no bus: the missing file is not named: $(cat "$tmp/alone.err")"
grep -qi "bus" "$tmp/alone.err" && fail "no bus: a bus is spoken of: $(cat "$tmp/alone.err")"
[[ -e "$tmp/started" ]] && fail "no bus: a bus was started"

# The first start serves; a bus call prints through it and gets the print run's status.
"$program" >"$tmp/first.out" 2>"$tmp/first.err" &
first=$!
await "$tmp/first.out" "running without a document window" || {
  fail "the first start does not run: $(cat "$tmp/first.out" "$tmp/first.err")"
  exit 1
}
for _ in $(seq 100); do
  gdbus introspect --session --dest org.vantrel.schedule --object-path /org/vantrel/schedule >/dev/null 2>&1 && break
  sleep 0.1
done
expect "Print answers the status of a print run that could not open its file" "(3,)" \
  "$(call org.vantrel.schedule.Launch.Print "['$tmp/missing.vrl']" "")"
grep -q "$tmp/missing.vrl" "$tmp/first.err" || fail "the running copy does not name the missing file"
expect "Print of a foreign file imports it, and counts it" "(3,)" \
  "$(call org.vantrel.schedule.Launch.Print "['$tmp/plan.xml']" "")"
expect "Print refuses an output that is one of its files" "(2,)" \
  "$(call org.vantrel.schedule.Launch.Print "['$tmp/plan.xml']" "$tmp/plan.xml")"

# Later starts hand over and end.
(cd "$tmp" && "$program" --print later.vrl >"$tmp/later.out" 2>"$tmp/later.err")
rc=$?
[[ $rc == 3 ]] || fail "a later --print ends with $rc, not the running copy's 3: $(cat "$tmp/later.err")"
await "$tmp/first.err" "$tmp/later.vrl" || fail "the later start's relative file does not reach the running copy"
"$program" >"$tmp/second.out" 2>"$tmp/second.err"
rc=$?
[[ $rc == 0 ]] || fail "a later start without files ends with $rc: $(cat "$tmp/second.err")"
grep -q "running without" "$tmp/second.out" && fail "a later start without files ran alone"
kill -0 "$first" 2>/dev/null || fail "the running copy ended after a later start"

# The running copy quits when asked; a start after it runs alone again.
call org.vantrel.schedule.Launch.Quit "ask" >/dev/null
wait "$first"
rc=$?
first=
[[ $rc == 0 ]] || fail "the running copy ends its quit with $rc"

echo "$failures failed"
((failures == 0))
