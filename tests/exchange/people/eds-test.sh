#!/usr/bin/env bash
# Runs the address book test of the exchange tests against the desktop's own address book
# server, under a session bus of its own and with a home and XDG folders of its own, so that it
# meets neither the user's address book nor another test's.
set -euo pipefail
program="$1"
home=$(mktemp -d "${TMPDIR:-/tmp}/vantrel-eds.XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/data" "$home/config" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache"
export XDG_RUNTIME_DIR="$home/runtime" VANTREL_EDS_SESSION=1 GSETTINGS_BACKEND=memory
# Not exec: the trap has to outlive the test to remove the folder.
dbus-run-session -- "$program" --gtest_color=no --gtest_filter='PeopleAddressBook.*'
