#!/usr/bin/env bash
# The program as the one running copy on a display, under a private session bus: the files named on
# the command line open in their windows, a later start hands its file over and ends, and a later
# start without files makes a new document when no document window shows.
# Usage: program-instance-test.sh PROGRAM DATA_DIR SAMPLE_VRL
set -uo pipefail
program=$(realpath "$1")
data=$2
tmp=$(mktemp -d)
first=
trap '[[ -n "$first" ]] && kill "$first" 2>/dev/null; rm -rf "$tmp"' EXIT
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_CACHE_HOME=$tmp/cache
export XDG_STATE_HOME=$tmp/state XDG_RUNTIME_DIR=$tmp/run VANTREL_DATA_DIR=$data VANTREL_DEBUG_LOG=0
export GTK_USE_PORTAL=0 GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
mkdir -p "$tmp/run" && chmod 700 "$tmp/run"
cp "$3" "$tmp/a.vrl" && cp "$3" "$tmp/c.vrl" && cp "$data/samples/office-move.xml" "$tmp/b.xml"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# The titles of the running copy's visible document windows, sorted, one per line.
documents() {
  for w in $(xdotool search --onlyvisible --pid "$first" --name '.' 2>/dev/null); do
    xdotool getwindowname "$w"
  done | grep -v "Menu Bar" | grep -v '^Welcome' | sort
}
# Waits until the document windows are the ones wanted (a newline-separated sorted list).
await_documents() {
  for _ in $(seq 600); do
    [[ "$(documents)" == "$1" ]] && return 0
    sleep 0.1
  done
  return 1
}
await_bus() {
  for _ in $(seq 600); do
    gdbus introspect --session --dest org.vantrel.schedule --object-path /org/vantrel/schedule \
      >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}
quit_first() {
  gdbus call --session --dest org.vantrel.schedule --object-path /org/vantrel/schedule \
    --method org.vantrel.schedule.Launch.Quit "no" >/dev/null 2>&1
  for _ in $(seq 300); do
    kill -0 "$first" 2>/dev/null || break
    sleep 0.1
  done
  wait "$first"
  local rc=$?
  first=
  [[ $rc == 0 ]] || fail "the running copy ends its quit with $rc: $(tail -5 "$tmp/first.err")"
}

# A first start without files shows no document window; a second one without files makes one.
cd "$tmp"
"$program" >"$tmp/first.out" 2>"$tmp/first.err" &
first=$!
await_bus || { fail "the first start does not serve on the bus: $(cat "$tmp/first.err")"; exit 1; }
[[ -z "$(documents)" ]] || fail "a start without files shows document windows: $(documents)"
"$program" >"$tmp/second.out" 2>"$tmp/second.err"
rc=$?
[[ $rc == 0 ]] || fail "a second start without files ends with $rc: $(cat "$tmp/second.err")"
for _ in $(seq 600); do
  [[ -n "$(documents)" ]] && break
  sleep 0.1
done
[[ "$(documents | wc -l)" == 1 ]] || fail "a second start without files shows, not one new document: '$(documents)'"
# The desktop's quit closes the welcome window, which still shows, and ends the program.
quit_first

# Two files on the command line open in two windows; a later start hands the third one over.
"$program" a.vrl b.xml >"$tmp/first.out" 2>"$tmp/first.err" &
first=$!
await_bus || { fail "the start with two files does not serve: $(cat "$tmp/first.err")"; exit 1; }
for _ in $(seq 600); do
  [[ "$(documents | wc -l)" == 2 ]] && break
  sleep 0.1
done
opened=$(documents)
[[ "$(wc -l <<<"$opened")" == 2 ]] || fail "a.vrl and b.xml do not show two windows: '$opened'"
grep -qx "a.vrl" <<<"$opened" || fail "a.vrl has no window: '$opened'"
"$program" c.vrl >"$tmp/third.out" 2>"$tmp/third.err"
rc=$?
[[ $rc == 0 ]] || fail "a second start with c.vrl ends with $rc: $(cat "$tmp/third.err")"
await_documents "$(printf '%s\nc.vrl' "$opened" | sort)" ||
  fail "c.vrl does not join the running copy's windows: '$(documents)'"
count=0
for proc in /proc/[0-9]*; do
  [[ "$(readlink "$proc/exe" 2>/dev/null)" == "$program" ]] && count=$((count + 1))
done
[[ $count == 1 ]] || fail "$count copies of the program run, not one"
quit_first

echo "$failures failed"
((failures == 0))
