#!/usr/bin/env bash
# The program's Scripting interface on the session bus, without a display, under a private bus
# (dbus-run-session): the program runs on a copy of the sample document and gdbus calls read and
# change it; the help page's Python example runs too, and the help page names every method.
# Usage: program-scripting-test.sh PROGRAM DATA_DIR SAMPLE_VRL
set -uo pipefail
program=$(realpath "$1")
data=$2
sample=$3
tmp=$(mktemp -d)
first=
trap 'kill "$first" 2>/dev/null; rm -rf "$tmp"' EXIT
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_CACHE_HOME=$tmp/cache
export XDG_STATE_HOME=$tmp/state VANTREL_DATA_DIR=$data VANTREL_DEBUG_LOG=0
unset DISPLAY WAYLAND_DISPLAY
source "$(dirname "$0")/scripting-calls.sh"
await() { # file, text
  for _ in $(seq 300); do
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
contains() { # file, text: in UTF-8 or UTF-16
  /usr/bin/python3 - "$1" "$2" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
sys.exit(0 if any(sys.argv[2].encode(e) in data for e in ("utf-8", "utf-16-le", "utf-16-be")) else 1)
PY
}

cp "$sample" "$tmp/plan.vrl"
"$program" "$tmp/plan.vrl" >"$tmp/first.out" 2>"$tmp/first.err" &
first=$!
for _ in $(seq 300); do
  gdbus introspect --session --dest org.vantrel.schedule --object-path /org/vantrel/schedule >"$tmp/intro" 2>/dev/null && break
  sleep 0.1
done
# The document is open once the current document has a name.
for _ in $(seq 100); do
  call GetData "{'----': <$(prop pnam "$(prop PAAB)")>}" | grep -q plan.vrl && break
  sleep 0.1
done

methods="GetData SetData Count Make Close Delete Save OpenDocuments PrintDocuments Show ApplyLayout
ExecuteQwikStep ApplySort ApplyFilter ApplyRange Format ShowPageSetup ShowPageOptions ShowPagePreview
ExportGraphic ExportPageGraphic RestoreAllRows RevertToSaved AddAssignment AutoFit Event"
sed -n '/interface org.vantrel.schedule.Scripting/,/^  };/p' "$tmp/intro" >"$tmp/scripting"
n=0
for m in $methods; do
  grep -q "^ *$m(" "$tmp/scripting" || fail "introspection lacks $m"
  grep -q "<code>$m</code>" "$data/resources/help/scripting.html" || fail "the help page does not name $m"
  n=$((n + 1))
done
inscripting=$(grep -c "^ *[A-Za-z]*(" "$tmp/scripting")
expect "the interface has the 26 methods" "26" "$n $inscripting"

doc=$(named docu plan.vrl)
expect "the application's current document is named" "('utf8', <'plan.vrl'>)" \
  "$(call GetData "{'----': <$(prop pnam "$(prop PAAB)")>}")"
expect "the application's name is read-only (text 26)" "-10000: The name of the application cannot be set." \
  "$(call SetData "{'----': <$(prop pnam)>, 'data': <'x'>}")"
expect "a relative path is refused" "InvalidArgs" \
  "$(call OpenDocuments "{'----': <('list', <[<('fss ', <'plan.vrl'>)>]>)>}")"
expect "a type that is not four characters is refused" "InvalidArgs" \
  "$(call GetData "{'----': <('lng', <1>)>}")"
expect "Event with a class of five characters is refused" "InvalidArgs" \
  "$(call Event "core5" "getd" "{}")"
expect "counting documents" "('long', <1>)" \
  "$(call Count "{'----': <('null', <@av []>)>, 'kocl': <('type', <'docu'>)>}")"
expect "Make of another class (text 4)" "-10000: Only documents can be made." \
  "$(call Make "{'kocl': <('type', <'cACT'>)>}")"
expect "Event reaches the core suite" "('utf8', <'plan.vrl'>)" \
  "$(call Event core getd "{'----': <$(prop pnam "$doc")>}")"

# Activities, as the document class answers them.
act1=$(element cACT 1 "$doc")
count=$(call Count "{'----': <$doc>, 'kocl': <('type', <'cACT'>)>}")
expect "counting activities" "('long', <" "$count"
lines=$(sed -n "s/.*('long', <\([0-9]*\)>).*/\1/p" <<<"$count")
every=$(call GetData "{'----': <$(ordinal cACT 'all ' "$doc")>}")
expect "every activity is a list of specifiers" "('list'" "$every"
classKeys=$(grep -o "'want'" <<<"$every" | wc -l)
# each activity specifier holds its document's specifier: two 'want's apiece
[[ -n "$lines" && $classKeys == $((2 * lines)) ]] || fail "every activity: $classKeys class keys for $lines activities"
name=$(call GetData "{'----': <$(prop pnam "$act1")>}")
expect "activity 1 has a name" "('utf8', <'" "$name"
expect "a non-Latin name is taken" "(@a{sv} {},)" \
  "$(call SetData "{'----': <$(prop pnam "$act1")>, 'data': <'Планирование 設計'>}")"
expect "and read back" "Планирование 設計" "$(call GetData "{'----': <$(prop pnam "$act1")>}")"
expect "the timeline unit takes months" "(@a{sv} {},)" \
  "$(call SetData "{'----': <$(prop PDAG "$doc")>, 'data': <('enum', <'CMON'>)>}")"
expect "and answers them" "('enum', <'CMON'>)" "$(call GetData "{'----': <$(prop PDAG "$doc")>}")"
expect "an unknown timeline unit (text 54)" "-10000: The value is not a timeline unit" \
  "$(call SetData "{'----': <$(prop PDAG "$doc")>, 'data': <('enum', <'XXXX'>)>}")"
expect "activity 0 is no activity" "-1728" "$(call GetData "{'----': <$(prop pnam "$(element cACT 0 "$doc")")>}")"
last=$(call GetData "{'----': <$(prop pnam "$(element cACT "$lines" "$doc")")>}")
expect "activity -1 is the last line" "$last" "$(call GetData "{'----': <$(prop pnam "$(element cACT -1 "$doc")")>}")"
# A bar's duration moves its finish and its successor's start, as the same edit in the view does
# (activity 1 of the sample is a summary; activity 3 follows activity 2).
bar2=$(element cBAR 1 "$(element cACT 2 "$doc")")
bar3=$(element cBAR 1 "$(element cACT 3 "$doc")")
finish=$(call GetData "{'----': <$(prop PBAC "$bar2")>}")
next=$(call GetData "{'----': <$(prop PBAA "$bar3")>}")
# The duration cell takes a number in the document's duration unit, as typed in the view; a unit
# letter is refused there and here alike.
expect "a duration with a unit letter is refused (text 61)" "-10000: The value was not taken" \
  "$(call SetData "{'----': <$(prop PBAE "$bar2")>, 'data': <'5d'>}")"
[[ "$(call GetData "{'----': <$(prop PBAC "$bar2")>}")" == "$finish" ]] || fail "a refused duration moved the finish"
expect "a bar's duration is set" "(@a{sv} {},)" "$(call SetData "{'----': <$(prop PBAE "$bar2")>, 'data': <'5'>}")"
expect "and read back" "5" "$(call GetData "{'----': <$(prop PBAE "$bar2")>}")"
[[ "$(call GetData "{'----': <$(prop PBAC "$bar2")>}")" != "$finish" ]] || fail "the bar's finish did not move"
[[ "$(call GetData "{'----': <$(prop PBAA "$bar3")>}")" != "$next" ]] || fail "the successor did not move"
expect "ApplyLayout of an unknown name (text 40)" "-10000: The layout was not applied." \
  "$(call ApplyLayout "{'----': <'No such layout'>, 'KDOC': <$doc>}")"
expect "ExecuteQwikStep of an unknown name (text 37)" "-10000: The QwikStep was not run." \
  "$(call ExecuteQwikStep "{'----': <'No such QwikStep'>, 'KDOC': <$doc>}")"
expect "ExecuteQwikStep runs a built-in QwikStep" "(@a{sv} {},)" \
  "$(call ExecuteQwikStep "{'----': <'Show the Whole Schedule'>, 'KDOC': <$doc>}")"
expect "Delete of activity 2" "(@a{sv} {},)" "$(call Delete "{'----': <$(element cACT 2 "$doc")>}")"
expect "removes it" "('long', <$((lines - 1))>)" "$(call Count "{'----': <$doc>, 'kocl': <('type', <'cACT'>)>}")"
lines=$((lines - 1))
expect "ExportGraphic refuses a relative path" "InvalidArgs" \
  "$(call ExportGraphic "{'KFIL': <('fss ', <'picture.png'>)>, 'KDOC': <$doc>}")"
call ExportGraphic "{'KFIL': <('fss ', <'$tmp/picture.png'>)>, 'KDOC': <$doc>}" >"$tmp/export.out"
[[ -s "$tmp/picture.png" ]] || fail "ExportGraphic wrote no picture: $(cat "$tmp/export.out")"
expect "Save of the document" "(@a{sv} {},)" "$(call Save "{'----': <$doc>}")"
contains "$tmp/plan.vrl" "Планирование 設計" || fail "the saved file lacks the new name"

# The help page's Python example.
sed -n '/<pre id="python-example">/,/<\/pre>/p' "$data/resources/help/scripting.html" | sed '1s/.*<pre[^>]*>//; $d' |
  sed 's/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g' >"$tmp/example.py"
out=$(/usr/bin/python3 "$tmp/example.py" 2>&1)
expect "the Python example names the document" "document: plan.vrl" "$out"
expect "the Python example counts activities" "activities: $lines" "$out"
expect "the Python example names the first activity" "first activity: Планирование 設計" "$out"

# A second document keeps the program running once the first one closes.
expect "Make answers the new document" "('obj '" "$(call Make "{'kocl': <('type', <'docu'>)>}")"
expect "a changed document" "(@a{sv} {},)" \
  "$(call SetData "{'----': <$(prop pnam "$act1")>, 'data': <'changed again'>}")"
expect "Close with no  closes a changed document without asking" "(@a{sv} {},)" \
  "$(call Close "{'----': <$doc>, 'savo': <('enum', <'no  '>)>}")"
expect "and the document is gone" "('long', <1>)" \
  "$(call Count "{'----': <('null', <@av []>)>, 'kocl': <('type', <'docu'>)>}")"
contains "$tmp/plan.vrl" "changed again" && fail "the closed document's change was saved"

gdbus call --session --dest org.vantrel.schedule --object-path /org/vantrel/schedule \
  --method org.vantrel.schedule.Launch.Quit "no" >/dev/null 2>&1
wait "$first"
first=
echo "$failures failed"
((failures == 0))
