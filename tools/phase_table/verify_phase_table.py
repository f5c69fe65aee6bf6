#!/usr/bin/env python3
"""Compares every event of core/PhaseTableData.cpp with PyEphem's phase instants.

Usage: verify_phase_table.py [table file]
Prints the largest difference and how many events differ by more than one
minute; exits 1 when any event is two minutes or more away, or the table's
events do not match PyEphem's one for one.
"""

import datetime
import pathlib
import re
import sys

import ephem

NEXT_PHASE = {
    "N": ephem.next_new_moon,
    "F": ephem.next_first_quarter_moon,
    "M": ephem.next_full_moon,
    "L": ephem.next_last_quarter_moon,
}


def table_events(path):
    """(letter, UT datetime) of every event, in table order."""
    text = path.read_text(encoding="ascii")
    events = []
    year = None
    for line in text.splitlines():
        marker = re.fullmatch(r"\s*// (\d{4})", line)
        if marker:
            year, month = int(marker.group(1)), 0
            continue
        if year is None:
            continue
        for months in re.findall(r'"([MLNF0-9]*)"', line):
            month += 1
            for i in range(0, len(months), 7):
                event = months[i:i + 7]
                events.append((event[0], datetime.datetime(
                    year, month, int(event[1:3]), int(event[3:5]), int(event[5:7]))))
    return events


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    path = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "core" / "PhaseTableData.cpp"
    events = table_events(path)

    largest = datetime.timedelta(0)
    largest_at = None
    over_one_minute = 0
    mismatched = 0
    for letter, instant in events:
        # The same phase found from half a week before the table's instant.
        start = instant - datetime.timedelta(days=3)
        reference = NEXT_PHASE[letter](start.strftime("%Y/%m/%d %H:%M:%S")).datetime()
        difference = abs(reference - instant)
        if difference > datetime.timedelta(days=1):
            mismatched += 1
            continue
        if difference > largest:
            largest, largest_at = difference, (letter, instant)
        if difference > datetime.timedelta(minutes=1):
            over_one_minute += 1

    print(f"events: {len(events)}")
    print(f"largest difference: {largest.total_seconds():.1f} s at {largest_at[0]} {largest_at[1]:%Y-%m-%d %H:%M}")
    print(f"more than 1 minute: {over_one_minute}")
    print(f"no matching phase: {mismatched}")
    return 0 if mismatched == 0 and largest < datetime.timedelta(minutes=2) else 1


if __name__ == "__main__":
    sys.exit(main())
