#!/usr/bin/env bash
# Starts the real program on a fresh virtual display with an empty settings
# folder and waits for its main window to appear.
# Usage: smoke_test.sh PROGRAM WINDOW-TITLE
set -euo pipefail
program=$1
title=$2

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
unset QT_QPA_PLATFORM

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$1" & pid=$!
  for _ in $(seq 1 100); do
    if xwininfo -root -tree 2>/dev/null | grep -qF "\"$2\""; then
      echo "window \"$2\" appeared"
      kill "$pid"; wait "$pid" 2>/dev/null || true
      exit 0
    fi
    kill -0 "$pid" 2>/dev/null || { echo "the program exited before its window appeared"; exit 1; }
    sleep 0.2
  done
  echo "no window \"$2\" within 20 seconds"
  kill "$pid"; exit 1
' smoke "$program" "$title"
