#!/usr/bin/env bash
# Starts the real program on a fresh virtual display, under a window manager,
# with an empty settings folder; waits for its main window to appear with
# its title bar on the screen.
# Usage: smoke_test.sh PROGRAM WINDOW-TITLE
set -euo pipefail
program=$1
title=$2

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/private_home.sh"
source "$(dirname "$0")/virtual_display.sh"
use_private_home "$work"
unset QT_QPA_PLATFORM

start_virtual_display "$work"
pids+=("$virtual_display_pid")

openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
pids+=($openbox_pid)
for _ in $(seq 1 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  kill -0 "$openbox_pid" 2>/dev/null || { echo "the window manager exited"; cat "$work/openbox.log"; exit 1; }
  sleep 0.1
done

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)
window=
for _ in $(seq 1 600); do
  window=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$title\"" | awk '{print $1; exit}' || true)
  [[ -n "$window" ]] && break
  kill -0 "$program_pid" 2>/dev/null || { echo "the program exited before its window appeared"; cat "$work/program.log"; exit 1; }
  sleep 0.2
done
[[ -n "$window" ]] || { echo "no window \"$title\" within 120 seconds"; cat "$work/program.log"; exit 1; }
echo "window \"$title\" appeared"

# The frame's top edge, client top minus the title bar, must be on the screen.
for _ in $(seq 1 300); do
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' || true)
  top=$(xwininfo -id "$window" 2>/dev/null | awk '/Absolute upper-left Y/ {print $4}' || true)
  if [[ -n "$extents" && -n "$top" ]]; then
    title_bar=$(echo "$extents" | cut -d, -f3 | tr -d ' ')
    if (( top - title_bar >= 0 )); then
      echo "title bar on screen (frame top $((top - title_bar)))"
      exit 0
    fi
  fi
  sleep 0.1
done
echo "the title bar is off the screen (client top ${top:-?}, frame extents ${extents:-none})"
cat "$work/openbox.log" "$work/program.log"
exit 1
