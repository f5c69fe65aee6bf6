#!/usr/bin/env bash
# Starts the real program as a new user would and lets it quit at its first
# painted month (CORVANE_EXIT_AFTER_FIRST_PAINT): nothing on that first
# screen is read from an image file, so no image-format or icon-engine
# plugin may be loaded by then. Each one costs the start a library load.
# The tide program is named so that no install offer comes first.
# Usage: first_paint_plugins_test.sh PROGRAM TIDE-PROGRAM
set -uo pipefail
program=$1
tide=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/private_home.sh"
use_private_home "$work"

# The offscreen platform paints as a display would, without one.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen CORVANE_EXIT_AFTER_FIRST_PAINT=1 \
  CORVANE_TIDE_PROGRAM="$tide" LD_DEBUG=files LD_DEBUG_OUTPUT="$work/loads" \
  timeout 60 "$program" >"$work/out" 2>&1 </dev/null
status=$?
if [ "$status" -ne 0 ]; then
  echo "the program ended with status $status before or at its first paint:"
  cat "$work/out"
  exit 1
fi
loaded=$(cat "$work"/loads.* | grep -o 'file=[^ ]*/\(imageformats\|iconengines\)/[^ ]*' | sort -u)
if [ -n "$loaded" ]; then
  echo "plugins loaded before the first paint:"
  echo "$loaded"
  exit 1
fi
echo "no image-format or icon-engine plugin before the first paint"
