#!/usr/bin/env bash
# The program's Scripting interface on a display, where a person works beside the script: a
# scripted Delete is undone from the keyboard, and a call that comes while a dialog a script
# opened is up waits until it closes, then answers. With SHOT set to a folder, a screenshot of
# the dialog is left there.
# Usage: program-scripting-display-test.sh PROGRAM DATA_DIR SAMPLE_VRL
set -uo pipefail
program=$(realpath "$1")
data=$(realpath "$2")
tmp=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/run" && chmod 700 "$tmp/run"
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_CACHE_HOME=$tmp/cache
export XDG_STATE_HOME=$tmp/state XDG_RUNTIME_DIR=$tmp/run VANTREL_DATA_DIR=$data VANTREL_DEBUG_LOG=0
export GTK_USE_PORTAL=0 GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
source "$(dirname "$0")/scripting-calls.sh"
cp "$3" "$tmp/plan.vrl"
cd "$tmp"
# The running program's visible windows, one id a line.
windows() { xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null | sort; }
# The running program's visible window of that title; empty after a bound.
window() {
  for _ in $(seq 300); do
    for x in $(windows); do
      [[ "$(xdotool getwindowname "$x" 2>/dev/null)" == "$1" ]] && { echo "$x"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
key() { # window, key
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" 2>/dev/null
  xdotool key --window "$1" "$2"
}

"$program" plan.vrl >"$tmp/out" 2>"$tmp/err" &
pid=$!
doc=$(window plan.vrl) || { fail "no document window: $(tail -5 "$tmp/err")"; exit 1; }
document=$(named docu plan.vrl)
count() { number "$(call Count "{'----': <$document>, 'kocl': <('type', <'cACT'>)>}")"; }
for _ in $(seq 100); do
  [[ -n "$(count)" ]] && break
  sleep 0.1
done
sleep 1

# A scripted Delete, undone from the Edit menu's key.
lines=$(count)
second=$(call GetData "{'----': <$(prop pnam "$(element cACT 2 "$document")")>}")
expect "activity 2 has a name" "('utf8', <'" "$second"
expect "Delete of activity 2" "(@a{sv} {},)" "$(call Delete "{'----': <$(element cACT 2 "$document")>}")"
expect "removes it" "$((lines - 1))" "$(count)"
key "$doc" ctrl+z
for _ in $(seq 50); do
  [[ "$(count)" == "$lines" ]] && break
  sleep 0.1
done
expect "Undo brings the line back" "$lines" "$(count)"
expect "and the activity on it" "$second" \
  "$(call GetData "{'----': <$(prop pnam "$(element cACT 2 "$document")")>}")"

# Format opens the view's format dialog and answers once it closes; a call sent meanwhile waits.
before=$(windows)
call Format "{'KDOC': <$document>}" >"$tmp/format.out" &
format=$!
dialog=
for _ in $(seq 100); do
  dialog=$(comm -13 <(echo "$before") <(windows) | head -1)
  [[ -n "$dialog" ]] && break
  sleep 0.1
done
if [[ -z "$dialog" ]]; then
  fail "Format shows no dialog"
else
  [[ -n "${SHOT:-}" ]] && import -window root "$SHOT/format-dialog.png"
  call GetData "{'----': <$(prop pnam "$document")>}" >"$tmp/get.out" &
  get=$!
  sleep 1.5
  [[ -s "$tmp/get.out" ]] && fail "a call ran while the dialog was up: $(cat "$tmp/get.out")"
  [[ -s "$tmp/format.out" ]] && fail "Format answered while its dialog was up: $(cat "$tmp/format.out")"
  # Its Cancel button, at the bottom right.
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  xdotool mousemove $((X + WIDTH - 133)) $((Y + HEIGHT - 23)) click 1
  wait "$format"
  wait "$get"
  expect "Format answers once its dialog closes" "(@a{sv} {},)" "$(cat "$tmp/format.out")"
  expect "the waiting call answers after it" "('utf8', <'plan.vrl'>)" "$(cat "$tmp/get.out")"
fi

gdbus call --session --dest org.vantrel.schedule --object-path /org/vantrel/schedule \
  --method org.vantrel.schedule.Launch.Quit "no" >/dev/null 2>&1
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not quit"
pid=
echo "$failures failed"
((failures == 0))
