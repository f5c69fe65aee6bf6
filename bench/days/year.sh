#!/usr/bin/env bash
# Whole-process CPU time of a year of `corvane-cli days` (Sydney, CSV) against
# an independent ephemeris library finding the same events for the same year
# in one node process (astronomy-engine from npm, installed outside the
# repository: JS_EPHEMERIS_MODULES names its node_modules folder, by default
# /tmp/aeng/node_modules, where it is installed when missing).
# Needs hyperfine, node and npm. Usage: year.sh BUILD-DIR [ROUNDS]
set -euo pipefail
cli=$(cd "$1" && pwd)/bin/corvane-cli
rounds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/alternate.sh"
modules=${JS_EPHEMERIS_MODULES:-/tmp/aeng/node_modules}
if [[ ! -d $modules/astronomy-engine ]]; then
    npm install --silent --no-audit --no-fund --prefix "$(dirname "$modules")" astronomy-engine
fi
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share  # never the user's files
# Both zone modes: the named zone a new user starts with, and a fixed offset
# (the other side keeps UTC+10 throughout).
for zone in "--tz Australia/Sydney" "--zone +10:00 --dst 0"; do
    place="--lat -33.8667 --lon 151.2167 $zone --hemisphere S --time 12:00"
    alternate "year of days, $zone: corvane-cli, astronomy-engine" "$rounds" \
        "$cli days 2026-01-01 2026-12-31 --format csv $place" \
        "env NODE_PATH=$modules node $here/js_year.js 2026 -33.8667 151.2167 10"
done
