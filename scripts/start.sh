#!/usr/bin/env bash
# Installs what is missing, builds Corvane and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
bin=${CORVANE_BUILD_DIR:-$root/build}/bin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is available, so the Corvane window cannot open here."
  echo "This month's prediction from the command line instead:"
  echo
  exec "$bin/corvane-cli" month "$(date +%Y-%m)"
fi
exec "$bin/corvane" "$@"
