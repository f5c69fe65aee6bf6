#!/usr/bin/env bash
# Runs a command where Qt passes accessibility events on, as it does for a
# screen reader: on a virtual X display of its own, with a session bus and
# the desktop's accessibility bus, in a private home.
# Usage: with_accessibility_bus.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [[ -n "${CORVANE_ACCESSIBILITY_SESSION:-}" ]]; then
  # Inside the session bus: the accessibility bus, then the command.
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  trap 'kill "$launcher" 2>/dev/null || true' EXIT
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  "$@"
  exit
fi

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/private_home.sh"
source "$(dirname "$0")/virtual_display.sh"
use_private_home "$work"

start_virtual_display "$work"
xvfb=$virtual_display_pid
CORVANE_ACCESSIBILITY_SESSION=1 dbus-run-session -- "$0" "$@"
