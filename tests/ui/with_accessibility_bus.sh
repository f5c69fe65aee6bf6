#!/usr/bin/env bash
# Runs a command where Qt passes accessibility events on, as it does for a
# screen reader: on a virtual X display, with a session bus and the desktop's
# accessibility bus, in a private home.
# Usage: with_accessibility_bus.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [[ -z "${CORVANE_ACCESSIBILITY_SESSION:-}" ]]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  source "$(dirname "$0")/private_home.sh"
  use_private_home "$work"
  CORVANE_ACCESSIBILITY_SESSION=1 dbus-run-session -- \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" "$@"
  exit
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
