#!/usr/bin/env bash
# Whole-process CPU time (children included) of tides over a span: a month
# of `corvane-cli days --tides` against the same month without tides, and
# `day --tides` against `day`, for the default place (Sydney), in both zone
# modes: the named zone a new user starts with, and a fixed offset. The tide
# program is the built-in one beside corvane-cli.
# Needs hyperfine. Usage: tides.sh BUILD-DIR [ROUNDS]
set -euo pipefail
cli=$(cd "$1" && pwd)/bin/corvane-cli
rounds=${2:-10}
source "$(cd "$(dirname "$0")" && pwd)/alternate.sh"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share  # never the user's files
for zone in "" "--zone +10:00"; do
    mode=${zone:-"--zone named (default)"}
    month="$cli days 2026-03-01 2026-03-31 --format csv $zone"
    alternate "month of days, $mode: without tides, with tides" "$rounds" "$month" "$month --tides"
    day="$cli day 2026-03-15 $zone"
    alternate "day, $mode: without tides, with tides" "$rounds" "$day" "$day --tides"
done
