# Shared by the scripting probes: their checks and gdbus calls to the program's Scripting
# interface, with object specifiers in GVariant text. Sourced; failures counts the failed checks.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
expect() { # what, wanted, got
  if [[ "$3" == *"$2"* ]]; then echo "ok: $1"; else fail "$1: wanted '$2', got '$3'"; fi
}
call() { # method, parameters
  gdbus call --session --dest org.vantrel.schedule --object-path /org/vantrel/schedule \
    --method "org.vantrel.schedule.Scripting.$1" "${@:2}" 2>&1
}
# A property of a container (absent: the application), a document by name, an element by index
# or by an ordinal.
prop() { # code [container]
  local from=""
  [[ -n "${2:-}" ]] && from=", 'from': <$2>"
  echo "('obj ', <{'want': <('type', <'prop'>)>, 'form': <('enum', <'prop'>)>, 'seld': <('type', <'$1'>)>$from}>)"
}
element() { # class, index, container
  echo "('obj ', <{'want': <('type', <'$1'>)>, 'form': <('enum', <'indx'>)>, 'seld': <('long', <$2>)>, 'from': <$3>}>)"
}
ordinal() { # class, ordinal, container
  echo "('obj ', <{'want': <('type', <'$1'>)>, 'form': <('enum', <'indx'>)>, 'seld': <('abso', <'$2'>)>, 'from': <$3>}>)"
}
named() { # class, name
  echo "('obj ', <{'want': <('type', <'$1'>)>, 'form': <('enum', <'name'>)>, 'seld': <('utf8', <'$2'>)>}>)"
}
# The number of a Count's answer.
number() { sed -n "s/.*('long', <\(-\?[0-9]*\)>).*/\1/p" <<<"$1"; }
