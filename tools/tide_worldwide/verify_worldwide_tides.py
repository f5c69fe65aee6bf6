#!/usr/bin/env python3
"""Checks corvane-tide at every worldwide station against an independent
harmonic predictor, @neaps/tide-predictor, over the same published constants.

    npm install --prefix SCRATCH @neaps/tide-database @neaps/tide-predictor
    python3 tools/tide_worldwide/verify_worldwide_tides.py \\
        SCRATCH/node_modules/@neaps/tide-database SCRATCH/node_modules/@neaps/tide-predictor \\
        build/bin/corvane-tide [--days N] [STATION ...]

Asks corvane-tide for each kept station by its listed name, which is
"<station>, <country>" as the source names it wherever no other place of
the country shares that name, on N days (3 unless told) spread over
2001-2100, and compares:
- that the station itself answers (and which station answers a shared
  "<station>, <country>"), and whether the distribution's harmonic
  database, searched first, answers the name with its own record of the
  gauge;
- the levels every 10 minutes of the day (goal: within 2 cm everywhere);
- the times and heights of the high and low waters on days whose range
  exceeds 30 cm (goal: 97 % within 10 minutes and 8 cm).
The levels and turning points are those of the worldwide record (the
program asked with the worldwide database alone), so that both sides
predict from the same constants; where the distribution's record answers
the name, how far its levels are from the independent predictor's is
listed apart. Prints the figures and the worst stations with what sets
them apart.
"""

import argparse
import json
import subprocess
import tempfile
from collections import Counter, defaultdict
from concurrent.futures import ThreadPoolExecutor
from datetime import date, datetime, timedelta, timezone
from pathlib import Path

from make_worldwide_tides import HERE, latin1, select

FIRST_DAY = date(2001, 1, 1)
DAYS_IN_SPAN = (date(2100, 12, 31) - FIRST_DAY).days + 1
# A step coprime with the span scatters each station's days over the century.
DAY_STEP = 7919

LEVEL_GOAL_M = 0.02
TIME_GOAL_MIN = 10.0
HEIGHT_GOAL_M = 0.08
RANGE_FOR_TURNS_M = 0.30
# Turning points this close to midnight may fall on the other day in one of
# the two predictions.
EDGE_MINUTES = 15


def days_for(index, count):
    return [FIRST_DAY + timedelta(days=(index * count + k) * DAY_STEP % DAYS_IN_SPAN) for k in range(count)]


def independent(database, predictor, requests):
    answers = subprocess.run(["node", str(HERE / "predict_neaps.mjs"), database, predictor],
                             input=json.dumps(requests).encode(), check=True, capture_output=True).stdout
    return json.loads(answers)


def worldwide_database(program):
    """The worldwide database the program finds beside it."""
    folder = Path(program).resolve().parent
    for candidate in (folder / "data" / "tides-worldwide.tcd", folder.parent / "share" / "corvane" / "tides-worldwide.tcd"):
        if candidate.is_file():
            return candidate
    raise SystemExit(f"no tides-worldwide.tcd beside {program}")


def ours(program, location, day, database=None):
    """The answering station's name, the day's levels and turning points;
    with database, read in place of the distribution's database."""
    with tempfile.TemporaryDirectory() as folder:
        text, levels = Path(folder) / "tides.txt", Path(folder) / "levels.txt"
        env = {"CORVANE_TIDE_LEVELS_FILE": str(levels)}
        if database:
            env["CORVANE_TIDE_DATABASE"] = str(database)
        run = subprocess.run([program, "-nowarn", "-gstart", day.strftime("%Y:%m:%d:00:00"), "-tz", "+00:00",
                              "-location", location, "-units", "m", "-text", "1", "-csv", "-textfile", str(text)],
                             env=env, capture_output=True)
        if run.returncode != 0 or not text.exists():
            return None, {}, []
        lines = text.read_text(encoding="latin-1").splitlines()
        station = lines[0].rsplit(",", 2)[0] if lines else None
        events = []
        for line in lines[2:]:
            y, mo, d, hh, mm, height, kind = line.split(",")
            events.append((datetime(int(y), int(mo), int(d), int(hh), int(mm), tzinfo=timezone.utc), float(height), kind))
        # Minutes from midnight and level.
        values = {}
        if levels.exists():
            for line in levels.read_text().splitlines()[1:]:
                minutes, level = line.split(",")
                values[int(minutes)] = float(level)
        return station, values, events


class StationResult:
    def __init__(self, name, station):
        self.name = name
        self.station = station
        self.answered_by = None
        # The distribution's record answering the name, and how far its
        # levels are from the independent predictor's on the first day.
        self.distribution_answers = False
        self.distribution_level_m = 0.0
        self.worst_level_m = 0.0
        self.turns = 0
        self.turns_within = 0
        self.worst_minutes = 0.0
        self.worst_turn_height_m = 0.0
        self.missing_turns = 0
        self.smallest_range_m = None


def compare(result, theirs, mine, day):
    _, levels, events = mine
    if not levels:
        result.worst_level_m = float("inf")
        return
    result.worst_level_m = max(result.worst_level_m, level_difference(theirs, levels))
    day_range = max(theirs["levels"]) - min(theirs["levels"])
    result.smallest_range_m = day_range if result.smallest_range_m is None else min(result.smallest_range_m, day_range)
    if day_range <= RANGE_FOR_TURNS_M:
        return
    start = datetime(day.year, day.month, day.day, tzinfo=timezone.utc)
    margin = timedelta(minutes=EDGE_MINUTES)
    for when_text, height, kind in theirs["extremes"]:
        when = datetime.fromisoformat(when_text.replace("Z", "+00:00"))
        if not start + margin <= when < start + timedelta(days=1) - margin:
            continue
        result.turns += 1
        match = min((e for e in events if e[2] == kind), key=lambda e: abs((e[0] - when).total_seconds()), default=None)
        if match is None:
            result.missing_turns += 1
            continue
        minutes = abs((match[0] - when).total_seconds()) / 60
        metres = abs(match[1] - height)
        result.worst_minutes = max(result.worst_minutes, minutes)
        result.worst_turn_height_m = max(result.worst_turn_height_m, metres)
        if minutes <= TIME_GOAL_MIN and metres <= HEIGHT_GOAL_M:
            result.turns_within += 1


def level_difference(theirs, levels):
    return max(abs(level - theirs["levels"][minutes // 10]) for minutes, level in levels.items())


def unknown_terms(station):
    """Terms the independent predictor does not know and leaves out (a
    "_KV" term reaches it under its standard name, see predict_neaps.mjs)."""
    return [h for h in station["harmonic_constituents"] if h["name"] in ("ALP1", "BET1")]


def cause(result):
    """The main reason a station misses the level goal, to count them by."""
    if result.answered_by != result.name:
        return "answered by another station of the same name"
    if any(h["amplitude"] > LEVEL_GOAL_M / 2 for h in unknown_terms(result.station)):
        return "terms the independent predictor leaves out"
    if result.station["type"] == "subordinate":
        return "subordinate: the reference's turning points differ"
    return "other"


def why(result):
    """What sets a station apart, for the list of the worst."""
    s = result.station
    notes = []
    if result.answered_by != result.name:
        notes.append(f"answered by {result.answered_by!r}")
    if result.distribution_answers:
        notes.append("the distribution's database answers the name")
    if s["type"] == "subordinate":
        notes.append("subordinate station")
    if result.smallest_range_m is not None and result.smallest_range_m < 2 * RANGE_FOR_TURNS_M:
        notes.append(f"small range ({result.smallest_range_m * 100:.0f} cm on its smallest day)")
    unknown = unknown_terms(s)
    if unknown:
        notes.append("constituents the independent predictor leaves out: " +
                     ", ".join(f"{h['name']} {h['amplitude'] * 100:.1f} cm" for h in unknown))
    terms = sorted(s["harmonic_constituents"], key=lambda h: -h["amplitude"])[:3]
    if terms:
        notes.append("largest terms " + ", ".join(f"{h['name']} {h['amplitude'] * 100:.0f} cm" for h in terms))
    return "; ".join(notes)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("database")
    parser.add_argument("predictor")
    parser.add_argument("program")
    parser.add_argument("stations", nargs="*", help="only stations whose name begins so")
    parser.add_argument("--days", type=int, default=3)
    parser.add_argument("--worst", type=int, default=15)
    args = parser.parse_args()

    data = json.loads(subprocess.run(["node", str(HERE / "export_stations.mjs"), args.database],
                                     check=True, capture_output=True).stdout)
    chosen, _, names, _ = select(data["stations"])
    chosen.sort(key=lambda s: names[s["id"]].casefold())
    if args.stations:
        chosen = [s for s in chosen if any(names[s["id"]].startswith(w) for w in args.stations)]
    requests = [(s, day) for index, s in enumerate(chosen) for day in days_for(index, args.days)]
    theirs = independent(args.database, args.predictor, [[s["id"], day.isoformat()] for s, day in requests])

    def short(s):
        return f"{latin1(s['name'])}, {latin1(s['country'])}"

    world = worldwide_database(args.program)

    def mine(request):
        s, day = request
        return ours(args.program, names[s["id"]], day, world)

    # As a user asks: on each station's first day, with every database.
    first_days = [k for k, (s, day) in enumerate(requests) if k == 0 or requests[k - 1][0] is not s]

    def as_asked(k):
        s, day = requests[k]
        return ours(args.program, names[s["id"]], day)

    with ThreadPoolExecutor(max_workers=2) as pool:
        answers = list(pool.map(mine, requests))
        asked = dict(zip(first_days, pool.map(as_asked, first_days)))

    results = {}
    for k, ((s, day), their, my) in enumerate(zip(requests, theirs, answers)):
        result = results.setdefault(s["id"], StationResult(names[s["id"]], s))
        if k in asked:
            result.answered_by = asked[k][0]
            # The same name answered with other levels: the distribution's record.
            result.distribution_answers = result.answered_by == my[0] and asked[k][1] != my[1]
            if result.distribution_answers and asked[k][1]:
                result.distribution_level_m = level_difference(their, asked[k][1])
        if my[0] == result.name and result.answered_by == result.name:
            compare(result, their, my, day)
        else:
            result.worst_level_m = float("inf")

    everything = list(results.values())
    answered = sum(r.answered_by == r.name for r in everything)
    turns = sum(r.turns for r in everything)
    within = sum(r.turns_within for r in everything)
    level_ok = sum(r.worst_level_m <= LEVEL_GOAL_M for r in everything)
    kinds = defaultdict(lambda: [0, 0])
    for r in everything:
        kinds[r.station["type"]][0] += 1
        kinds[r.station["type"]][1] += r.worst_level_m <= LEVEL_GOAL_M
    print(f"{len(everything)} stations, {len(requests)} station-days from 2001 to 2100")
    print(f"each station's own name answered by it: {answered} of {len(everything)} "
          f"({sum(names[s['id']] == short(s) for s in chosen)} named \"<station>, <country>\")")
    shared = sorted({short(s) for s in chosen if names[s["id"]] != short(s)})
    for name in shared:
        print(f"  {name!r}, shared by {sum(short(s) == name for s in chosen)} places, answered by "
              f"{ours(args.program, name, FIRST_DAY)[0]!r}")
    elsewhere = [r for r in everything if r.distribution_answers]
    print(f"names the distribution's database answers with its own record of the gauge: {len(elsewhere)} "
          "(compared below through the worldwide record, with the same constants as the independent predictor)")
    for r in sorted(elsewhere, key=lambda r: r.name):
        print(f"  {r.name}: the distribution's record {r.distribution_level_m * 100:.1f} cm from the independent "
              "predictor on the first day")
    print(f"high and low waters within {TIME_GOAL_MIN:.0f} min and {HEIGHT_GOAL_M * 100:.0f} cm "
          f"(days with a range over {RANGE_FOR_TURNS_M * 100:.0f} cm): {within} of {turns} "
          f"({100 * within / max(turns, 1):.1f} %), {sum(r.missing_turns for r in everything)} without a counterpart")
    print(f"levels every 10 minutes within {LEVEL_GOAL_M * 100:.0f} cm all day: {level_ok} of {len(everything)} stations "
          + ", ".join(f"({ok} of {count} {kind})" for kind, (count, ok) in sorted(kinds.items())))

    causes = Counter(cause(r) for r in everything if r.worst_level_m > LEVEL_GOAL_M)
    for reason, count in causes.most_common():
        print(f"  outside the level goal, {reason}: {count}")
    for r in everything:
        if r.worst_level_m > LEVEL_GOAL_M and cause(r) == "other":
            print(f"    {r.name}: {r.worst_level_m * 100:.1f} cm. {why(r)}")
    for kind in ("reference", "subordinate"):
        print(f"\nworst {kind} stations by level:")
        ranked = sorted((r for r in everything if r.station["type"] == kind), key=lambda r: -r.worst_level_m)
        for r in ranked[:args.worst]:
            if r.worst_level_m <= LEVEL_GOAL_M:
                break
            print(f"  {r.name}: {r.worst_level_m * 100:.1f} cm. {why(r)}")
    print(f"\nworst by high and low water:")
    failing = [r for r in everything if r.turns_within < r.turns]
    for r in sorted(failing, key=lambda r: -(r.turns - r.turns_within))[:args.worst]:
        print(f"  {r.name}: {r.turns - r.turns_within} of {r.turns} outside, worst {r.worst_minutes:.0f} min "
              f"{r.worst_turn_height_m * 100:.1f} cm. {why(r)}")


if __name__ == "__main__":
    main()
