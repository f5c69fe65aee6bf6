#!/usr/bin/env bash
# Whole-process time of `corvane-cli days` for a year, and, when the
# astronomy-engine package is installed (JS_EPHEMERIS_MODULES=its node_modules
# folder), of an independent ephemeris library finding the same events for
# the same year in one node process. Uses hyperfine when present, else a
# loop of runs with medians. Usage: year.sh BUILD-DIR [RUNS]
set -euo pipefail
cli=$(cd "$1" && pwd)/bin/corvane-cli
runs=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config  # never the user's settings
place=(--lat -33.8667 --lon 151.2167 --zone +10:00 --dst 0 --hemisphere S --time 12:00)
days="$cli days 2026-01-01 2026-12-31 --format csv ${place[*]}"
commands=("$days")
if [[ -n "${JS_EPHEMERIS_MODULES:-}" ]] && command -v node > /dev/null; then
  commands+=("NODE_PATH=$JS_EPHEMERIS_MODULES node $here/js_year.js 2026 -33.8667 151.2167 10")
fi
if command -v hyperfine > /dev/null; then
  hyperfine --warmup 2 --runs "$runs" --output=null "${commands[@]}"
  exit
fi
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for command in "${commands[@]}"; do
  bash -c "$command" > /dev/null
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    bash -c "$command" > /dev/null
    echo $(( ($(date +%s%N) - start) / 1000000 ))
  done | median | xargs printf '%s ms median: %s\n' "" "$command" | sed 's/^ //'
done
