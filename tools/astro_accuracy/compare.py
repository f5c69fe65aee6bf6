#!/usr/bin/python3
"""Sets the CSV of astro_accuracy against PyEphem and prints, for each kind
of event, the distribution of differences (ours minus PyEphem) in minutes.

References: sunrise, sunset, moonrise and moonset as PyEphem defines them
(upper limb on the horizon, standard refraction, topocentric moon);
twilights with the sun's centre 6, 12 and 18 degrees below the horizon,
without refraction. Ours is set against the nearest event of the same kind within an hour
of the local day. Days on which only one side finds the event are counted
apart (they lie at the edges: an event within a minute of midnight, or a
sun or moon that only grazes the threshold)."""

import csv
import signal
import statistics
import sys

import ephem

TIMEOUTS = [0]

EVENTS = [
    ("sunrise", "rise", "sun", None, True),
    ("sunset", "set", "sun", None, False),
    ("civil_rise", "civil_rise", "sun", "-6", True),
    ("civil_set", "civil_set", "sun", "-6", False),
    ("nautical_rise", "nautical_rise", "sun", "-12", True),
    ("nautical_set", "nautical_set", "sun", "-12", False),
    ("astro_rise", "astro_rise", "sun", "-18", True),
    ("astro_set", "astro_set", "sun", "-18", False),
    ("moonrise", "moon_rise", "moon", None, True),
    ("moonset", "moon_set", "moon", None, False),
]


def our_minutes(text):
    if len(text) >= 5 and text[:2].isdigit() and text[3:5].isdigit():
        return int(text[:2]) * 60 + int(text[3:5])
    return None


class SearchTimeout(Exception):
    pass


def on_alarm(signum, frame):
    raise SearchTimeout()


def guarded(search, body, use_center):
    """PyEphem's rise search can spin on the moon at high latitudes: a
    search that takes over five seconds counts as not found."""
    signal.alarm(5)
    try:
        return search(body, use_center=use_center)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    except SearchTimeout:
        TIMEOUTS[0] += 1
        return None
    finally:
        signal.alarm(0)


def reference_minutes(row, body_name, horizon, rising):
    """The first and the last such event from an hour before the local day to
    an hour after it, in minutes after local midnight: a day can hold two (one
    just after midnight, one just before the next), and an event that one side
    puts a minute before midnight the other may put a minute after."""
    zone = float(row["zone"])
    midnight = ephem.Date((int(row["year"]), int(row["month"]), int(row["day"]))) - zone / 24
    observer = ephem.Observer()
    observer.lat = str(row["lat"])
    observer.lon = str(row["lon"])
    observer.elevation = 0
    body = ephem.Sun() if body_name == "sun" else ephem.Moon()
    use_center = False
    if horizon is not None:
        observer.horizon = horizon
        observer.pressure = 0
        use_center = True
    found = set()
    observer.date = midnight - ephem.hour
    first = guarded(observer.next_rising if rising else observer.next_setting, body, use_center)
    observer.date = midnight + 25 * ephem.hour
    last = guarded(observer.previous_rising if rising else observer.previous_setting, body, use_center)
    for when in (first, last):
        if when is not None and -60 <= (when - midnight) * 1440 < 1500:
            found.add(round((when - midnight) * 1440, 3))
    return sorted(found)


def percentile(sorted_values, q):
    if not sorted_values:
        return float("nan")
    index = min(len(sorted_values) - 1, int(round(q * (len(sorted_values) - 1))))
    return sorted_values[index]


def main():
    signal.signal(signal.SIGALRM, on_alarm)
    rows = list(csv.DictReader(sys.stdin))
    places = sorted({row["place"] for row in rows})
    years = sorted(int(row["year"]) for row in rows)
    print(f"{len(rows)} place-days, {len(places)} places, years {years[0]}..{years[-1]}")
    print("differences ours - PyEphem in minutes (ours are whole minutes)\n")
    header = f"{'event':14}{'n':>6}{'mean':>7}{'sd':>6}{'|d|50%':>8}{'|d|90%':>8}{'|d|99%':>8}{'max':>7}" \
             f"{'<=1':>7}{'<=2':>7}{'<=5':>7}{'only us':>9}{'only eph':>9}"
    print(header)
    worst = []
    for name, column, body, horizon, rising in EVENTS:
        diffs = []
        only_ours = only_reference = 0
        for row in rows:
            ours = our_minutes(row[column])
            references = reference_minutes(row, body, horizon, rising)
            if ours is None:
                only_reference += any(0 <= r < 1440 for r in references)
                continue
            if not references:
                only_ours += 1
                continue
            reference = min(references, key=lambda r: abs(ours - r))
            difference = ours - reference
            diffs.append(difference)
            worst.append((abs(difference), name, row["place"], row["year"], row["month"], row["day"],
                          row[column], reference))
        magnitudes = sorted(abs(d) for d in diffs)
        share = lambda limit: 100.0 * sum(1 for m in magnitudes if m <= limit) / max(1, len(magnitudes))
        print(f"{name:14}{len(diffs):6d}{statistics.fmean(diffs):7.2f}{statistics.pstdev(diffs):6.2f}"
              f"{percentile(magnitudes, 0.5):8.2f}{percentile(magnitudes, 0.9):8.2f}{percentile(magnitudes, 0.99):8.2f}"
              f"{magnitudes[-1]:7.1f}{share(1):6.1f}%{share(2):6.1f}%{share(5):6.1f}%{only_ours:9d}{only_reference:9d}")
    if TIMEOUTS[0]:
        print(f"\n{TIMEOUTS[0]} PyEphem searches gave up after 5 s (left out)")
    print("\nlargest differences:")
    for magnitude, name, place, year, month, day, text, reference in sorted(worst, reverse=True)[:8]:
        print(f"  {magnitude:6.1f} min {name:13} {place:13} {year}-{int(month):02d}-{int(day):02d}"
              f" ours {text} PyEphem {int(reference // 60):02d}:{reference % 60:04.1f}")


if __name__ == "__main__":
    main()
