#!/usr/bin/env bash
# File > Print on a display shows the desktop's print dialog, with the toolkit's file printer
# only (gtk-print-backends = "file" in the test's own settings): Cancel writes nothing, Print to
# File with pages 2 to 3 writes a PDF of two pages, and with all pages a PDF of as many pages as
# --print writes for the same document. With SHOT set to a folder, screenshots of the page
# options dialog and of the print dialog are left there.
# Usage: program-print-test.sh PROGRAM DATA_DIR SAMPLE_VRL
set -uo pipefail
program=$(realpath "$1")
data=$2
tmp=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
mkdir -p "$tmp/run" "$tmp/config/gtk-3.0" && chmod 700 "$tmp/run"
printf '[Settings]\ngtk-print-backends = file\n' >"$tmp/config/gtk-3.0/settings.ini"
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_CACHE_HOME=$tmp/cache
export XDG_STATE_HOME=$tmp/state XDG_RUNTIME_DIR=$tmp/run VANTREL_DATA_DIR=$data VANTREL_DEBUG_LOG=0
export GTK_USE_PORTAL=0 GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
cp "$3" "$tmp/a.vrl"
cd "$tmp"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ {print $2}'; }
# The running program's visible window of that title; empty after a bound.
window() {
  for _ in $(seq 300); do
    for x in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
      [[ "$(xdotool getwindowname "$x" 2>/dev/null)" == "$1" ]] && { echo "$x"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# Ctrl+P on the document window until the print dialog shows (a key that comes before the window
# takes input is lost).
open_print() {
  for _ in 1 2 3 4 5; do
    xdotool windowactivate --sync "$doc" 2>/dev/null || xdotool windowfocus --sync "$doc" 2>/dev/null
    xdotool key --window "$doc" ctrl+p
    for _ in $(seq 30); do
      for x in $(xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null); do
        [[ "$(xdotool getwindowname "$x" 2>/dev/null)" == Print ]] && { echo "$x"; return 0; }
      done
      sleep 0.1
    done
  done
  return 1
}
gone() {
  for _ in $(seq 100); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null | grep -qx "$1" || return 0
    sleep 0.1
  done
  return 1
}
# A click at a place of a window, counted from its top-left corner.
click() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  [[ -n "${DEBUG_CLICKS:-}" ]] && echo "click $1 at $X,$Y +$2,$3" >&2
  xdotool mousemove $((X + $2)) $((Y + $3)) click 1
  sleep 0.5
}
# A file that is written by a job, complete once its size stays.
written() {
  local last=-1
  for _ in $(seq 300); do
    if [[ -s "$1" ]]; then
      local size
      size=$(stat -c %s "$1")
      [[ $size == "$last" ]] && return 0
      last=$size
    fi
    sleep 0.2
  done
  return 1
}
# The print dialog of the document window; the file printer chosen and, after the File button's
# chooser, the file named; pages "" for all of them.
print_to_file() {
  local file=$1 range=$2
  dialog=$(open_print) || { fail "no print dialog shows for $file"; return 1; }
  sleep 1
  click "$dialog" 80 88
  [[ -n "${SHOT:-}" && $range == 2-3 ]] && import -window root "$SHOT/print-dialog.png"
  click "$dialog" 138 297
  chooser=$(window "Select a filename") || { fail "no file chooser for $file"; return 1; }
  sleep 0.5
  # Into the name field, then the whole path in place of the name there.
  click "$chooser" 300 15
  xdotool key ctrl+a
  xdotool type --delay 20 "$tmp/$file"
  xdotool key Return
  gone "$chooser" || fail "the file chooser stays for $file"
  if [[ -n $range ]]; then
    click "$dialog" 34 428
    click "$dialog" 178 428
    xdotool type --delay 20 "$range"
  else
    # The dialog offers the last job's choices again: All Pages in place of its range.
    click "$dialog" 36 364
  fi
  click "$dialog" 568 488
  gone "$dialog" || fail "the print dialog stays after Print for $file"
}

# The view's page count, as the program prints it without a dialog.
"$program" --print a.vrl --output all-silent.pdf >/dev/null 2>"$tmp/silent.err" ||
  fail "--print fails: $(tail -3 "$tmp/silent.err")"
want=$(pages all-silent.pdf)
[[ -n "$want" && "$want" -ge 3 ]] || fail "the sample prints ${want:-no} pages; the range test needs 3 or more"

"$program" a.vrl >"$tmp/out" 2>"$tmp/err" &
pid=$!
doc=$(window a.vrl) || { fail "no document window: $(tail -5 "$tmp/err")"; exit 1; }
sleep 1

# Page options, from the File menu: shown, and cancelled.
xdotool mousemove 19 12 click 1
sleep 0.5
xdotool mousemove 79 441 click 1
if options=$(window "Page Options"); then
  sleep 0.5
  [[ -n "${SHOT:-}" ]] && import -window root "$SHOT/page-options.png"
  click "$options" 427 462
  gone "$options" || fail "Cancel leaves the page options dialog"
else
  fail "File > Page Options shows no dialog"
fi

# Cancel prints nothing.
sleep 1
if dialog=$(open_print); then
  sleep 1
  # The file printer chosen, as in the jobs below, gives the dialog its wider layout.
  click "$dialog" 80 88
  click "$dialog" 489 488
  gone "$dialog" || fail "Cancel leaves the print dialog"
  sleep 1
  ls "$tmp"/*.pdf 2>/dev/null | grep -v all-silent.pdf && fail "Cancel printed a file"
else
  fail "File > Print shows no print dialog"
fi

print_to_file two.pdf 2-3
written "$tmp/two.pdf" || fail "pages 2 to 3 wrote no file"
[[ "$(pages two.pdf)" == 2 ]] || fail "pages 2 to 3 give $(pages two.pdf) pages"

print_to_file all.pdf ""
written "$tmp/all.pdf" || fail "all pages wrote no file"
[[ "$(pages all.pdf)" == "$want" ]] || fail "all pages give $(pages all.pdf) pages, the view has $want"

kill -TERM "$pid"
for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -KILL "$pid" 2>/dev/null
pid=
[[ $failures == 0 ]] && echo "program-print-test: passed"
exit $((failures > 0))
