#!/usr/bin/env python3
"""Builds data/tides-worldwide.tcd from an installed @neaps/tide-database.

Run by hand when the data is refreshed:

    npm install --prefix SCRATCH @neaps/tide-database
    cmake --build build --target corvane-harmonic-writer
    python3 tools/tide_worldwide/make_worldwide_tides.py \
        SCRATCH/node_modules/@neaps/tide-database build/bin/corvane-harmonic-writer

It keeps the tide stations outside the United States (whose stations come
from the distribution's harmonic database) whose data may be redistributed,
names them "<station>, <country>" (adding the region or locality only where
names would meet), keeps the best-rated record of a gauge the database holds
twice, checks each position against the place list's town of the station's
name (station_positions.py), and hands them, as the line format that corvane-harmonic-writer
reads, to that program, which maps the constituents onto the IHO set and
writes the database.
"""

import json
import os
import subprocess
import sys
import tempfile
import unicodedata
from collections import Counter, defaultdict
from pathlib import Path

from station_positions import check_positions, distance_km, read_places

HERE = Path(__file__).resolve().parent
REPOSITORY = HERE.parent.parent
OUTPUT = REPOSITORY / "data" / "tides-worldwide.tcd"
PLACES = REPOSITORY / "data" / "location.csv"

# Covered by the distribution's database (states and territories).
UNITED_STATES = {"US", "PR", "VI", "GU", "AS", "MP", "UM"}

# Licences that allow redistribution, as the package spells them, with the
# text stored beside each station.
REDISTRIBUTABLE = {
    "public domain": "Public domain",
    "cc-by-4.0": "CC BY 4.0",
    "MIT": "MIT",
}


def latin1(text):
    """The text in ISO-8859-1, letters beyond it reduced to their base."""
    out = []
    for ch in text:
        try:
            ch.encode("latin-1")
            out.append(ch)
        except UnicodeEncodeError:
            base = unicodedata.normalize("NFKD", ch).encode("ascii", "ignore").decode()
            out.append(base if base else "?")
    return " ".join("".join(out).replace("\t", " ").split())


def licence_of(station):
    lic = station.get("license") or {}
    if not lic.get("commercial_use"):
        return None
    return REDISTRIBUTABLE.get(lic.get("type", ""))


def choose(stations):
    """The stations to write and the counts of what was left out."""
    by_id = {s["id"]: s for s in stations}
    left_out = Counter()
    chosen = []
    for s in stations:
        if s["country_code"] in UNITED_STATES:
            continue
        lic = s.get("license") or {}
        if licence_of(s) is None:
            left_out["licence " + str(lic.get("type"))] += 1
            continue
        if s["type"] == "reference" and not s["harmonic_constituents"]:
            left_out["no harmonic constants"] += 1
            continue
        if s["type"] == "subordinate":
            ref = by_id.get((s.get("offsets") or {}).get("reference", ""))
            if ref is None or licence_of(ref) is None or not ref["harmonic_constituents"]:
                left_out["reference station unusable"] += 1
                continue
        chosen.append(s)
    # References inside the United States that subordinate stations need are
    # written without a position, so that the station list leaves them out.
    chosen_ids = {s["id"] for s in chosen}
    helpers = []
    for s in chosen:
        if s["type"] == "subordinate":
            ref_id = s["offsets"]["reference"]
            if ref_id not in chosen_ids:
                chosen_ids.add(ref_id)
                helpers.append(by_id[ref_id])
    return chosen, helpers, left_out


# Records of one gauge from two sources lie this close (their region and
# locality may differ, being geocoded from each record's own position);
# farther apart, a shared name belongs to two places.
SAME_GAUGE_KM = 20.0


def rating(s):
    """Sorts the records of one gauge best first: as the source database rates
    them (accepted, then its quality score), then a reference station before a
    subordinate one, then more constituents."""
    quality = s.get("quality") or {}
    score = quality.get("score")
    return (quality.get("accepted") is False, -(score if score is not None else -1),
            s["type"] != "reference", -len(s["harmonic_constituents"]), s["id"])


def same_gauges(stations):
    """The ids of records that repeat a better-rated record of the same gauge:
    the same name in the same country, and close together."""
    groups = defaultdict(list)
    for s in stations:
        groups[(latin1(s["name"]).casefold(), latin1(s["country"]).casefold())].append(s)
    duplicates = set()
    for group in groups.values():
        kept = []
        for s in sorted(group, key=rating):
            if any(distance_km(s, k) <= SAME_GAUGE_KM for k in kept):
                duplicates.add(s["id"])
            else:
                kept.append(s)
    return duplicates


def position_text(s):
    lat, lon = s["latitude"], s["longitude"]
    return f"{abs(lat):.2f}{'N' if lat >= 0 else 'S'} {abs(lon):.2f}{'E' if lon >= 0 else 'W'}"


def unique_names(listed, unlisted):
    """Maps station id to "<station>, <country>" wherever no other listed
    place shares that name. Places that share it each add what the database
    tells them apart by: their region, else their locality, else their
    position; places that still share every part are numbered. Unlisted
    stations take the first of those forms that is free."""
    def qualified(s):
        name, region, country = latin1(s["name"]), latin1(s["region"]), latin1(s["country"])
        locality = latin1(s["locality"])
        if region and region != name:
            yield f"{name}, {region}, {country}"
        if locality and locality != name:
            yield f"{name} ({locality}), {region}, {country}" if region else f"{name} ({locality}), {country}"
        yield f"{name} ({position_text(s)}), {region}, {country}" if region else f"{name} ({position_text(s)}), {country}"

    def short(s):
        return f"{latin1(s['name'])}, {latin1(s['country'])}"

    def numbered(option):
        station, rest = option.split(", ", 1)
        number = 2
        while f"{station} {number}, {rest}".casefold() in taken:
            number += 1
        return f"{station} {number}, {rest}"

    names = {}
    sharing = defaultdict(list)
    for s in listed:
        sharing[short(s).casefold()].append(s)
    for group in sharing.values():
        if len(group) == 1:
            names[group[0]["id"]] = short(group[0])
    taken = {name.casefold() for name in names.values()}
    for group in sharing.values():
        if len(group) == 1:
            continue
        options = {s["id"]: list(qualified(s)) for s in group}
        for s in sorted(group, key=rating):
            for level in range(3):
                option = options[s["id"]][min(level, len(options[s["id"]]) - 1)]
                others = [options[o["id"]][min(level, len(options[o["id"]]) - 1)].casefold()
                          for o in group if o is not s]
                if option.casefold() not in others and option.casefold() not in taken:
                    break
            else:
                option = numbered(option)
            names[s["id"]] = option
            taken.add(option.casefold())
    for s in sorted(unlisted, key=lambda s: s["id"]):
        options = [short(s), *qualified(s)]
        option = next((o for o in options if o.casefold() not in taken), None) or numbered(options[-1])
        names[s["id"]] = option
        taken.add(option.casefold())
    return names


def select(stations):
    """The stations to list, the unlisted references they need, every
    one's name and the counts of what was left out."""
    chosen, helpers, left_out = choose(stations)
    duplicates = same_gauges(chosen)
    needed = {s["offsets"]["reference"] for s in chosen
              if s["type"] == "subordinate" and s["id"] not in duplicates}
    # A repeated record that a kept subordinate station refers to stays, unlisted.
    helpers += [s for s in chosen if s["id"] in duplicates and s["id"] in needed]
    chosen = [s for s in chosen if s["id"] not in duplicates]
    if duplicates:
        left_out["a second record of a kept gauge, rated lower by the source"] = len(duplicates)
    return chosen, helpers, unique_names(chosen, helpers), left_out


def number(value):
    return "" if value is None else f"{value:.6g}"


def source_lines(chosen, helpers, names):
    lines = []
    unlisted = {s["id"] for s in helpers}
    for s in sorted(chosen + helpers, key=lambda s: names[s["id"]].casefold()):
        listed = s["id"] not in unlisted
        lat, lon = (s["latitude"], s["longitude"]) if listed else (0.0, 0.0)
        common = [names[s["id"]], f"{lat:.5f}", f"{lon:.5f}", latin1(s["country"]),
                  licence_of(s), latin1(s["source"]), latin1(s["locality"]), s["timezone"]]
        if s["type"] == "reference":
            datums = s.get("datums") or {}
            chart = s.get("chart_datum") or ""
            terms = " ".join(f"{h['name']}:{h['amplitude']:.5f}:{h['phase']:.3f}"
                             for h in s["harmonic_constituents"])
            lines.append("\t".join(["R", *common, chart, number(datums.get("MSL")),
                                    number(datums.get(chart)) if chart else "", terms]))
        else:
            off = s["offsets"]
            lines.append("\t".join(["S", *common, names[off["reference"]],
                                    str(off["time"]["high"]), str(off["time"]["low"]),
                                    off["height"]["type"], number(off["height"]["high"]),
                                    number(off["height"]["low"])]))
    return lines


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: make_worldwide_tides.py PACKAGE_FOLDER HARMONIC_WRITER")
    package, writer = Path(sys.argv[1]), sys.argv[2]
    exported = subprocess.run(["node", str(HERE / "export_stations.mjs"), str(package)],
                              check=True, capture_output=True).stdout
    data = json.loads(exported)
    chosen, helpers, names, left_out = select(data["stations"])
    by_licence = Counter(licence_of(s) for s in chosen)
    print(f"@neaps/tide-database {data['version']}: {len(chosen)} stations kept "
          f"({sum(s['type'] == 'reference' for s in chosen)} reference, "
          f"{sum(s['type'] == 'subordinate' for s in chosen)} subordinate), "
          f"{len(helpers)} unlisted reference stations added for them")
    for lic, count in sorted(by_licence.items()):
        print(f"  kept under {lic}: {count}")
    for reason, count in sorted(left_out.items()):
        print(f"  left out, {reason}: {count}")
    for finding in check_positions(chosen, read_places(PLACES)):
        print(f"  position check: {finding}")
    with tempfile.NamedTemporaryFile("w", encoding="latin-1", suffix=".txt") as source:
        source.write(f"# @neaps/tide-database {data['version']}\n")
        source.write("\n".join(source_lines(chosen, helpers, names)) + "\n")
        source.flush()
        subprocess.run([writer, source.name, str(OUTPUT), data_date(data["version"])],
                       check=True, env={**os.environ, "TZ": "UTC"})


def data_date(version):
    """The date a package version such as 0.10.20260924 carries."""
    date = version.rsplit(".", 1)[-1]
    if len(date) != 8 or not date.isdigit():
        sys.exit(f"no date in the version {version}")
    return f"{date[:4]}-{date[4:6]}-{date[6:]}"


if __name__ == "__main__":
    main()
