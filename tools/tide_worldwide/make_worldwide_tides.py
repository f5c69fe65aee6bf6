#!/usr/bin/env python3
"""Builds data/tides-worldwide.tcd from an installed @neaps/tide-database.

Run by hand when the data is refreshed:

    npm install --prefix SCRATCH @neaps/tide-database
    cmake --build build --target corvane-harmonic-writer
    python3 tools/tide_worldwide/make_worldwide_tides.py \
        SCRATCH/node_modules/@neaps/tide-database build/bin/corvane-harmonic-writer

It keeps the tide stations outside the United States (whose stations come
from the distribution's harmonic database) whose data may be redistributed,
names them "<station>, <country>" and hands them, as the line format that
corvane-harmonic-writer reads, to that program, which maps the constituents
onto the libtcd set and writes the database.
"""

import json
import subprocess
import sys
import tempfile
import unicodedata
from collections import Counter, defaultdict
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPOSITORY = HERE.parent.parent
OUTPUT = REPOSITORY / "data" / "tides-worldwide.tcd"
CONSTITUENT_DATABASE_FOLDER = Path("/usr/share/xtide")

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


def unique_names(stations):
    """Maps station id to "<station>, <country>", with the region and then
    the locality added where names would otherwise meet. Stations that still
    share a name are the same gauge from two sources: one is kept (a
    reference station before a subordinate one, then the one with more
    constituents) and the others are returned as duplicates, unless a kept
    subordinate station needs them, in which case they are numbered."""
    def forms(s):
        name, region, country = latin1(s["name"]), latin1(s["region"]), latin1(s["country"])
        locality = latin1(s["locality"])
        yield f"{name}, {country}"
        if region and region != name:
            yield f"{name}, {region}, {country}"
        if locality and locality != name:
            yield f"{name} ({locality}), {region}, {country}" if region else f"{name} ({locality}), {country}"

    names = {}
    pending = sorted(stations, key=lambda s: s["id"])
    taken = set()
    options = {}
    for level in range(3):
        counts = Counter()
        for s in pending:
            candidates = list(forms(s))
            options[s["id"]] = candidates[min(level, len(candidates) - 1)]
            counts[options[s["id"]].casefold()] += 1
        still = []
        for s in pending:
            option = options[s["id"]]
            if counts[option.casefold()] == 1 and option.casefold() not in taken:
                names[s["id"]] = option
                taken.add(option.casefold())
            else:
                still.append(s)
        pending = still

    groups = defaultdict(list)
    for s in pending:
        groups[options[s["id"]].casefold()].append(s)
    needed = {s["offsets"]["reference"] for s in stations if s["type"] == "subordinate"}
    duplicates = set()
    for group in groups.values():
        group.sort(key=lambda s: (s["type"] != "reference", -len(s["harmonic_constituents"]), s["id"]))
        base = options[group[0]["id"]]
        names[group[0]["id"]] = base
        taken.add(base.casefold())
        number = 2
        for s in group[1:]:
            if s["id"] not in needed:
                duplicates.add(s["id"])
                continue
            station, rest = base.split(", ", 1)
            while f"{station} {number}, {rest}".casefold() in taken:
                number += 1
            names[s["id"]] = f"{station} {number}, {rest}"
            taken.add(names[s["id"]].casefold())
    return names, duplicates


def number(value):
    return "" if value is None else f"{value:.6g}"


def source_lines(chosen, helpers, names):
    lines = []
    for s in sorted(chosen + helpers, key=lambda s: names[s["id"]].casefold()):
        listed = s in chosen
        lat, lon = (s["latitude"], s["longitude"]) if listed else (0.0, 0.0)
        common = [names[s["id"]], f"{lat:.5f}", f"{lon:.5f}", latin1(s["country"]),
                  licence_of(s), latin1(s["source"]), latin1(s["locality"])]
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
    chosen, helpers, left_out = choose(data["stations"])
    names, duplicates = unique_names(chosen + helpers)
    chosen = [s for s in chosen if s["id"] not in duplicates]
    if duplicates:
        left_out["the same gauge as a kept station of the same name"] = len(duplicates)
    by_licence = Counter(licence_of(s) for s in chosen)
    print(f"@neaps/tide-database {data['version']}: {len(chosen)} stations kept "
          f"({sum(s['type'] == 'reference' for s in chosen)} reference, "
          f"{sum(s['type'] == 'subordinate' for s in chosen)} subordinate), "
          f"{len(helpers)} United States references added for them")
    for lic, count in sorted(by_licence.items()):
        print(f"  kept under {lic}: {count}")
    for reason, count in sorted(left_out.items()):
        print(f"  left out, {reason}: {count}")
    databases = sorted(CONSTITUENT_DATABASE_FOLDER.glob("*.tcd"))
    if not databases:
        sys.exit("no harmonic database in /usr/share/xtide to take the constituents from")
    with tempfile.NamedTemporaryFile("w", encoding="latin-1", suffix=".txt") as source:
        source.write(f"# @neaps/tide-database {data['version']}\n")
        source.write("\n".join(source_lines(chosen, helpers, names)) + "\n")
        source.flush()
        subprocess.run([writer, source.name, str(databases[-1]), str(OUTPUT)], check=True)


if __name__ == "__main__":
    main()
