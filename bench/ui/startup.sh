#!/usr/bin/env bash
# CPU time (user + system) of the program's start up to its first settled
# paint of the month, against an empty Qt main window built the same way,
# as whole processes under Xvfb with a window manager (openbox). Both quit
# at their first paint (CORVANE_EXIT_AFTER_FIRST_PAINT); runs alternate, so a
# busy machine slows both sides of each ratio alike. The home is private and
# starts empty: the first runs make the settings a returning user has.
# Needs hyperfine, Xvfb and openbox, and the tide program built beside the
# program: without it the install offer's dialog comes before the month.
# Usage: startup.sh BUILD-DIR [ROUNDS] [DISPLAY]
set -euo pipefail
build=$(cd "$1" && pwd)
if [ ! -x "$build/bin/corvane-tide" ]; then
    echo "startup.sh: build corvane-tide first ($build/bin/corvane-tide is missing)" >&2
    exit 1
fi
rounds=${2:-10}
display=${3:-:47}
source "$(cd "$(dirname "$0")" && pwd)/../days/alternate.sh"
home=$(mktemp -d)
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp > /dev/null 2>&1 &
server=$!
manager=
trap 'kill $manager $server 2> /dev/null; rm -rf "$home"' EXIT
for _ in $(seq 100); do
    [ -S "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.05
done
export DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share
export CORVANE_EXIT_AFTER_FIRST_PAINT=1
openbox > /dev/null 2>&1 &
manager=$!
sleep 0.5  # the window manager takes the screen before the first window maps
alternate "start to first paint: empty Qt main window, the program" "$rounds" \
    "$build/bench/ui_empty_window" "$build/bin/corvane"
