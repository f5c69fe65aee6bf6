#!/usr/bin/env bash
# Whole-process CPU time of `corvane-cli journal stats` on a journal of
# 100 000 outings made through the CLI's own import (itself timed once), in
# two shapes: every outing on a day and at a place of its own (2001..2100 at
# a dozen places, the most day computations a journal of that size can ask
# for), and a club's journal whose outings share 2 000 days at five places
# (10 000 days and places in all). With a second corvane-cli (another
# build's), each shape is timed on both alternately and their ratio given;
# otherwise this build alone, against `journal list` of the same journal for
# the cost of reading it.
# Needs hyperfine and python3. Usage: stats.sh BUILD-DIR [OTHER-CORVANE-CLI] [ROUNDS]
set -euo pipefail
cli=$(cd "$1" && pwd)/bin/corvane-cli
other=${2:-}
rounds=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../days/alternate.sh"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CACHE_HOME=$home/.cache  # never the user's files

# outings.csv SHAPE: "own" or "shared".
write_outings() {
    python3 - "$1" << 'PYTHON'
import datetime, sys
shape = sys.argv[1]
own = ["Sydney, Australia", "Hobart, Australia", "Auckland, New Zealand", "Aalborg, Denmark",
       "Aberdeen, Scotland", "Cairns, QLD, Australia", "Perth, Australia", "Brisbane, Australia",
       "Darwin, Australia", "Adelaide, Australia", "Melbourne, Australia", "Wellington, New Zealand"]
places, days = (own, 36524) if shape == "own" else (own[:5], 2000)
first = datetime.date(2001, 1, 1) if shape == "own" else datetime.date(2020, 1, 1)
print("date,start,hours,catch,species,location,notes")
for i in range(100000):
    date = first + datetime.timedelta(days=(i if shape == "own" else i * 7919) % days)
    place = places[i % 12] if shape == "own" else places[i // days % 5]
    start = (i * 37) % 1200
    species = "Bream" if i % 3 else '"Flathead, dusky"'
    print(f'{date},{start // 60:02d}:{start % 60:02d},{1 + (i % 7) / 2:g},{(i * 13) % 9},{species},'
          f'"{place}",')
PYTHON
}

for shape in own shared; do
    journal=$home/$shape.sqlite
    write_outings "$shape" > "$home/$shape.csv"
    # The import also searches the moon of each new day and place, once.
    TIMEFORMAT="import of 100 000 outings, $shape days: %R s wall, %U s user, %S s system"
    time "$cli" journal import "$home/$shape.csv" --journal "$journal" > /dev/null
    if [[ -n $other ]]; then
        alternate "journal stats, 100 000 outings, $shape days: $other, this build" "$rounds" \
            "$other journal stats --json --journal $journal" "$cli journal stats --json --journal $journal"
    else
        alternate "100 000 outings, $shape days: journal list, journal stats" "$rounds" \
            "$cli journal list --format csv --journal $journal" "$cli journal stats --json --journal $journal"
    fi
done
