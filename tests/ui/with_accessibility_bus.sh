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
use_private_home "$work"

# -displayfd lets the server pick a free display itself, so parallel runs
# never race for the same number.
exec 3<> <(:)
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
display=
read -r -t 60 display <&3 || true
[[ "$display" =~ ^[0-9]+$ ]] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$display
for _ in $(seq 1 300); do
  xwininfo -root >/dev/null 2>&1 && break
  sleep 0.1
done
CORVANE_ACCESSIBILITY_SESSION=1 dbus-run-session -- "$0" "$@"
