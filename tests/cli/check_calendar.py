#!/usr/bin/env python3
"""corvane-cli days --format ics read back by an independent iCalendar parser."""
import datetime as dt
import os
import subprocess
import sys
import tempfile

import icalendar

CLI = sys.argv[1]
SYDNEY = ["--lat", "-33.8667", "--lon", "151.2167", "--zone", "+10:00", "--dst", "0", "--hemisphere", "S",
          "--time", "12:00"]


def calendar(first, last, home):
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
    raw = subprocess.run([CLI, "days", first, last, "--format", "ics", *SYDNEY], env=env, check=True,
                         capture_output=True).stdout
    lines = raw.split(b"\r\n")
    assert lines[-1] == b"", "ends in CRLF"
    assert all(len(line) <= 75 for line in lines), "folded at 75 octets"
    assert b"\n" not in raw.replace(b"\r\n", b""), "only CRLF line ends"
    return icalendar.Calendar.from_ical(raw)


def events(cal):
    found = {}
    for event in cal.walk("VEVENT"):
        uid = str(event["UID"])
        assert uid not in found, "duplicate UID " + uid
        found[uid] = event
    return found


def utc(*args):
    return dt.datetime(*args, tzinfo=dt.timezone.utc)


def main():
    with tempfile.TemporaryDirectory() as home:
        first = events(calendar("2006-03-10", "2006-03-20", home))
        again = events(calendar("2006-03-15", "2006-03-25", home))

    days = [e for e in first.values() if isinstance(e.decoded("DTSTART"), dt.date)
            and not isinstance(e.decoded("DTSTART"), dt.datetime)]
    assert len(days) == 11, len(days)
    the15th = next(e for e in days if e.decoded("DTSTART") == dt.date(2006, 3, 15))
    assert str(the15th["SUMMARY"]) == "Fishing: 1 Highest", the15th["SUMMARY"]
    assert the15th.decoded("DTEND") == dt.date(2006, 3, 16)
    assert "Major 11:10 - 13:10, No Moon" in str(the15th["DESCRIPTION"])

    # The worked example's major period 11:10 - 13:10 at +10:00, on the moon's lower transit.
    starts = {(e.decoded("DTSTART"), e.decoded("DTEND")) for e in first.values() if "Major" in str(e["SUMMARY"])}
    assert (utc(2006, 3, 15, 1, 10), utc(2006, 3, 15, 3, 10)) in starts
    # "23:29 < 01:29" on the 16th, which the 15th ("No Moon") did not run into.
    assert (utc(2006, 3, 15, 13, 29), utc(2006, 3, 15, 15, 29)) in starts
    # The 14th's "22:50 > 00:50" is not written again as the 15th's continuation.
    assert sum(1 for s in starts if s[0] == utc(2006, 3, 14, 12, 50)) == 1

    # Overlapping exports name the same events alike, so a re-import replaces them.
    shared = set(first) & set(again)
    assert len(shared) >= 6 * 3, len(shared)
    for uid in shared:
        for field in ("DTSTART", "DTEND", "SUMMARY"):
            assert first[uid].decoded(field) == again[uid].decoded(field), (uid, field)
    print(f"ok: {len(first)} events, {len(shared)} shared UIDs")


main()
