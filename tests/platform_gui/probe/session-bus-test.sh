#!/usr/bin/env bash
# One running copy on the session bus, through a probe program that stands for the schedule
# program: run under dbus-run-session (a private bus); the calls are made with gdbus as any
# other program on the desktop would. Usage: session-bus-test.sh PROBE [--gtk]
set -uo pipefail
probe=$1
shift
mode=("$@")
id=org.vantrel.schedule
path=/org/vantrel/schedule
tmp=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$tmp"' EXIT
server=
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
expect() { # what, wanted, got
  if [[ "$3" == *"$2"* ]]; then echo "ok: $1"; else fail "$1: wanted '$2', got '$3'"; fi
}
# Waits for a line in the server's log.
await() {
  for _ in $(seq 200); do
    grep -qF -- "$1" "$tmp/server.out" && return 0
    sleep 0.1
  done
  return 1
}
call() { gdbus call --session --dest "$id" --object-path "$path" --method "$@" 2>&1; }

# Without a session bus everything runs alone, silently, and no bus is started.
mkdir -p "$tmp/bin" "$tmp/run"
printf '#!/bin/sh\ntouch %s/started\n' "$tmp" >"$tmp/bin/dbus-launch"
chmod +x "$tmp/bin/dbus-launch"
for m in serve hand; do
  out=$(env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$tmp/run" PATH="$tmp/bin:$PATH" \
    "$probe" "${mode[@]}" "$m" "$id" 2>"$tmp/alone.err")
  expect "no bus: $m runs alone" alone "$out"
  [[ -s "$tmp/alone.err" ]] && fail "no bus: $m wrote on stderr: $(cat "$tmp/alone.err")"
done
[[ -e "$tmp/started" ]] && fail "no bus: a bus was started"

# The first start serves.
"$probe" "${mode[@]}" serve "$id" >"$tmp/server.out" 2>"$tmp/server.err" &
server=$!
if ! await serving; then
  fail "the first start does not serve: $(cat "$tmp/server.out" "$tmp/server.err")"
  exit 1
fi
expect "a second copy cannot own the id" alone "$("$probe" "${mode[@]}" serve "$id")"

# The program's own interface.
expect "Print answers the print run's status" "(41,)" \
  "$(call $id.Launch.Print "['$tmp/plan.vrl']" "$tmp/out.pdf")"
await "event pdoc $tmp/plan.vrl output=$tmp/out.pdf" || fail "Print: no 'pdoc' with the file and output"
expect "Print counts its files" "(42,)" "$(call $id.Launch.Print "['$tmp/a.vrl', '$tmp/b.vrl']" "")"
expect "Print refuses a relative path" InvalidArgs "$(call $id.Launch.Print "['plan.vrl']" "")"
expect "Print refuses a relative output" InvalidArgs "$(call $id.Launch.Print "['$tmp/a.vrl']" "out.pdf")"
expect "Print needs a file" InvalidArgs "$(call $id.Launch.Print "@as []" "")"
expect "Open" "()" "$(call $id.Launch.Open "['$tmp/c.vrl']")"
await "event odoc $tmp/c.vrl" || fail "Open: no 'odoc'"
# Any other answer, an empty one too, asks.
for saving in "yes:yes " "no:no  " "ask:ask " "maybe:ask " ":ask "; do
  word=${saving%%:*}
  code=${saving#*:}
  # Quit with each answer; the probe ends its loop on a quit, so it is started again after.
  expect "Quit $word" "()" "$(call $id.Launch.Quit "$word")"
  await "saving='$code'" || fail "Quit $word: no 'quit' with '$code'"
  wait "$server" || fail "the server ended with a failure"
  grep -q stopped "$tmp/server.out" || fail "the server did not stop serving"
  "$probe" "${mode[@]}" serve "$id" >"$tmp/server.out" 2>"$tmp/server.err" &
  server=$!
  await serving || fail "serving again after Quit $word"
done

# org.freedesktop.Application.
expect "Activate" "()" "$(call org.freedesktop.Application.Activate "{}")"
await "event rapp" || fail "Activate: no 'rapp'"
expect "Open with file URIs" "()" \
  "$(call org.freedesktop.Application.Open "['file://$tmp/with%20space.vrl', 'file://$tmp/d.vrl']" "" "{}")"
await "event odoc $tmp/with space.vrl $tmp/d.vrl" || fail "Open URIs: no 'odoc' with both paths"
expect "Open refuses a URI that is not a file" InvalidArgs \
  "$(call org.freedesktop.Application.Open "['https://example.invalid/x.vrl']" "" "{}")"
expect "no actions" NotSupported "$(call org.freedesktop.Application.ActivateAction "new" "@av []" "{}")"

# Later starts hand their events over and end.
: >"$tmp/server.out"
out=$("$probe" "${mode[@]}" hand "$id")
rc=$?
expect "a later start without files is handed over" "handed 0" "$out"
[[ $rc == 0 ]] || fail "a later start without files ends with status $rc"
await "event rapp" || fail "a later start without files: no 'rapp'"
mkdir -p "$tmp/here"
out=$(cd "$tmp/here" && "$probe" "${mode[@]}" hand "$id" e.vrl ../f.vrl)
expect "a later start with files is handed over" "handed 0" "$out"
await "event odoc $tmp/here/e.vrl $tmp/f.vrl" || fail "relative paths are not made absolute by the sender"
out=$(cd "$tmp/here" && "$probe" "${mode[@]}" hand "$id" --print g.vrl --output g.pdf)
rc=$?
expect "a later --print answers the running copy's status" "handed 41" "$out"
[[ $rc == 41 ]] || fail "a later --print ends with status $rc, not the copy's 41"
await "event pdoc $tmp/here/g.vrl output=$tmp/here/g.pdf" || fail "--print: output not made absolute"

# Once the copy has quit, a start runs alone again.
call $id.Launch.Quit "no" >/dev/null
wait "$server"
server=
expect "no copy: a start runs alone" alone "$("$probe" "${mode[@]}" hand "$id")"
[[ -s "$tmp/server.err" ]] && fail "the server wrote on stderr: $(cat "$tmp/server.err")"

echo "$failures failed"
((failures == 0))
