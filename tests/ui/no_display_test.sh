#!/usr/bin/env bash
# Starts the real program where it can find no display: it must say so in
# one line and end with status 1, never abort.
# Usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/private_home.sh"
use_private_home "$work"
expected="corvane: no display was found (set DISPLAY, or use corvane-cli without a display)"

# A display number nobody serves.
unused=4000
while [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done

failed=0
# check NAME VARIABLE=VALUE|"" [PROGRAM-ARGUMENT...]
check() {
  local name=$1 variable=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ${variable:+"$variable"} "$program" "$@" \
    >"$work/out" 2>"$work/err" </dev/null
  local status=$?
  if [ "$status" -ne 1 ] || [ "$(cat "$work/err")" != "$expected" ] || [ -s "$work/out" ]; then
    echo "$name: status $status, stderr:"
    cat "$work/err"
    failed=1
  fi
}
check "no display at all" ""
check "the X platform without DISPLAY" QT_QPA_PLATFORM=xcb
check "a display nobody serves" DISPLAY=:$unused
check "the X platform chosen on the command line" QT_QPA_PLATFORM=offscreen -platform xcb

# A platform that needs no display still starts (and runs until stopped).
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen timeout 10 "$program" >/dev/null 2>"$work/err"
status=$?
if [ "$status" -ne 124 ]; then
  echo "offscreen: status $status, stderr:"
  cat "$work/err"
  failed=1
fi
exit $failed
