#!/usr/bin/env bash
# The program's first start on a display shows the welcome window, modally; SIGTERM, SIGINT,
# Ctrl+Q and Escape each end the program with status 0 while it shows (Escape by closing the
# window with no document window left). With SHOT set, a screenshot of the window is left there.
# Usage: program-welcome-quit-test.sh PROGRAM DATA_DIR
set -uo pipefail
program=$(realpath "$1")
data=$2
tmp=$(mktemp -d)
pid=
trap '[[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$tmp"' EXIT
export HOME=$tmp VANTREL_DATA_DIR=$data VANTREL_DEBUG_LOG=0
export GTK_USE_PORTAL=0 GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# A fresh configuration each run: the first start's choice is the welcome window.
fresh() {
  rm -rf "$tmp/home" && mkdir -p "$tmp/home/run" && chmod 700 "$tmp/home/run"
  export XDG_CONFIG_HOME=$tmp/home/config XDG_DATA_HOME=$tmp/home/data XDG_CACHE_HOME=$tmp/home/cache
  export XDG_STATE_HOME=$tmp/home/state XDG_RUNTIME_DIR=$tmp/home/run
}
# The welcome window of the running program, once it shows; empty after a bound.
welcome() {
  for _ in $(seq 600); do
    w=$(xdotool search --onlyvisible --pid "$pid" --name '^Welcome' 2>/dev/null | head -1)
    [[ -n "$w" ]] && { echo "$w"; return 0; }
    sleep 0.1
  done
  return 1
}
# Waits up to $1 tenths of a second (300 by default: an ending under the sanitizers on a loaded
# machine is slow) for the program to end; rc is its exit status, or "running".
ended() {
  for _ in $(seq "${1:-300}"); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    rc=running
    return
  fi
  wait "$pid"
  rc=$?
}

for way in SIGTERM SIGINT ctrl+q Escape; do
  fresh
  "$program" >"$tmp/out" 2>"$tmp/err" &
  pid=$!
  w=$(welcome) || { fail "$way: no welcome window shows: $(tail -5 "$tmp/err")"; kill -KILL "$pid"; pid=; continue; }
  if [[ $way == SIGTERM && -n "${SHOT:-}" ]]; then
    sleep 1
    import -window root "$SHOT"
  fi
  case $way in
  SIG*) kill "-${way#SIG}" "$pid" ;;
  *)
    # A key that comes before the window takes input is lost: it is given again, a few times.
    for _ in 1 2 3; do
      xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w"
      xdotool key --window "$w" "$way"
      ended 100
      [[ $rc == running ]] || break
    done
    ;;
  esac
  [[ $way == SIG* ]] && ended
  if [[ $rc == running ]]; then
    fail "$way: the program still runs with its welcome window"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
  elif [[ $rc != 0 ]]; then
    fail "$way: the program ends with $rc: $(tail -5 "$tmp/err")"
  fi
  pid=
done

echo "$failures failed"
((failures == 0))
