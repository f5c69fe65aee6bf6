#!/usr/bin/env python3
"""Checks corvane-tide at worldwide stations against a prediction made here
straight from the package's constants, with astronomy of its own (Doodson
arguments, node factors after Schureman's formulas) rather than the
harmonic database's tables.

    python3 tools/tide_worldwide/verify_worldwide_tides.py \
        SCRATCH/node_modules/@neaps/tide-database build/bin/corvane-tide [STATIONS]

Prints, per station and day, the largest difference in time and height of
the high and low waters. Only constituents with a formula below take part,
so stations with large terms outside it (M1, whose nodal correction
differs between conventions, among them) differ by those.
"""

import json
import math
import subprocess
import sys
import tempfile
from datetime import datetime, timedelta, timezone
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_worldwide_tides import HERE, choose, unique_names  # noqa: E402

D = math.radians

# Doodson multipliers of (tau, s, h, p, N', p1), the phase added (degrees)
# and the nodal modulation as (basic constituent, power of f, multiple of u)
# terms; compound tides take the product of their members' modulations.
M2, K1, O1, K2 = ("M2", 1, 1), ("K1", 1, 1), ("O1", 1, 1), ("K2", 1, 1)
DOODSON = {
    "M2": ((2, 0, 0, 0, 0, 0), 0, [M2]), "S2": ((2, 2, -2, 0, 0, 0), 0, []),
    "N2": ((2, -1, 0, 1, 0, 0), 0, [M2]), "K2": ((2, 2, 0, 0, 0, 0), 0, [K2]),
    "K1": ((1, 1, 0, 0, 0, 0), -90, [K1]), "O1": ((1, -1, 0, 0, 0, 0), 90, [O1]),
    "P1": ((1, 1, -2, 0, 0, 0), 90, []), "Q1": ((1, -2, 0, 1, 0, 0), 90, [O1]),
    "S1": ((1, 1, -1, 0, 0, 0), 0, []),
    "2N2": ((2, -2, 0, 2, 0, 0), 0, [M2]), "MU2": ((2, -2, 2, 0, 0, 0), 0, [M2]),
    "NU2": ((2, -1, 2, -1, 0, 0), 0, [M2]), "T2": ((2, 2, -3, 0, 0, 1), 0, []),
    "R2": ((2, 2, -1, 0, 0, -1), 180, []), "L2": ((2, 1, 0, -1, 0, 0), 180, [M2]),
    "LAMBDA2": ((2, 1, -2, 1, 0, 0), 180, [M2]), "2Q1": ((1, -3, 0, 2, 0, 0), 90, [O1]),
    "RHO1": ((1, -2, 2, -1, 0, 0), 90, [O1]), "SGM": ((1, -3, 2, 0, 0, 0), 90, [O1]),
    "J1": ((1, 2, 0, -1, 0, 0), -90, [("J1", 1, 1)]), "OO1": ((1, 3, 0, 0, 0, 0), -90, [("OO1", 1, 1)]),
    "M3": ((3, 0, 0, 0, 0, 0), 0, [("M2", 1.5, 1.5)]),
    "M4": ((4, 0, 0, 0, 0, 0), 0, [("M2", 2, 2)]), "MS4": ((4, 2, -2, 0, 0, 0), 0, [M2]),
    "MN4": ((4, -1, 0, 1, 0, 0), 0, [("M2", 2, 2)]), "N4": ((4, -2, 0, 2, 0, 0), 0, [("M2", 2, 2)]),
    "MK4": ((4, 2, 0, 0, 0, 0), 0, [M2, K2]), "SN4": ((4, 1, -2, 1, 0, 0), 0, [M2]),
    "S4": ((4, 4, -4, 0, 0, 0), 0, []), "SK4": ((4, 4, -2, 0, 0, 0), 0, [K2]),
    "M6": ((6, 0, 0, 0, 0, 0), 0, [("M2", 3, 3)]), "2MS6": ((6, 2, -2, 0, 0, 0), 0, [("M2", 2, 2)]),
    "2MN6": ((6, -1, 0, 1, 0, 0), 0, [("M2", 3, 3)]), "2SM6": ((6, 4, -4, 0, 0, 0), 0, [M2]),
    "MSK6": ((6, 4, -2, 0, 0, 0), 0, [M2, K2]), "2MK6": ((6, 2, 0, 0, 0, 0), 0, [("M2", 2, 2), K2]),
    "M8": ((8, 0, 0, 0, 0, 0), 0, [("M2", 4, 4)]),
    "MO3": ((3, -1, 0, 0, 0, 0), 90, [M2, O1]), "SO3": ((3, 1, -2, 0, 0, 0), 90, [O1]),
    "MK3": ((3, 1, 0, 0, 0, 0), -90, [M2, K1]), "SK3": ((3, 3, -2, 0, 0, 0), -90, [K1]),
    "2MK5": ((5, 1, 0, 0, 0, 0), -90, [("M2", 2, 2), K1]), "2SK5": ((5, 5, -4, 0, 0, 0), -90, [K1]),
    "2MO5": ((5, -1, 0, 0, 0, 0), 90, [("M2", 2, 2), O1]),
    "SA": ((0, 0, 1, 0, 0, 0), 0, []), "SSA": ((0, 0, 2, 0, 0, 0), 0, []),
    "MM": ((0, 1, 0, -1, 0, 0), 0, [("MM", 1, 1)]), "MF": ((0, 2, 0, 0, 0, 0), 0, [("MF", 1, 1)]),
    "MSF": ((0, 2, -2, 0, 0, 0), 0, [("M2", 1, -1)]), "MKS2": ((2, 0, 2, 0, 0, 0), 0, [M2, K2]),
    "MSN2": ((2, 3, -2, -1, 0, 0), 0, [("M2", 2, 0)]),
    "2SM2": ((2, 4, -4, 0, 0, 0), 0, [("M2", 1, -1)]), "MA2": ((2, 0, -1, 0, 0, 0), 0, [M2]),
    "MB2": ((2, 0, 1, 0, 0, 0), 0, [M2]), "EP2": ((2, -3, 2, 1, 0, 0), 0, [M2]),
    "3N2": ((2, -3, 0, 3, 0, 0), 0, [M2]), "PI1": ((1, 1, -3, 0, 0, 1), 90, []),
    "PHI1": ((1, 1, 1, 0, 0, 0), -90, []),
}
# Other spellings in the source.
SPELLINGS = {"SIGMA1": "SGM", "EPS2": "EP2", "M(KS)2": "MKS2", "LAM2": "LAMBDA2", "RHO": "RHO1"}


def standard_name(name):
    name = name.upper().removesuffix("_KV")
    return SPELLINGS.get(name, name)


def nodal(terms, n):
    """Node factor and angle (degrees) for the longitude of the moon's node."""
    c, s = math.cos, math.sin
    basic = {
        "M2": (1.0004 - 0.0373 * c(n) + 0.0002 * c(2 * n), -2.14 * s(n)),
        "K1": (1.0060 + 0.1150 * c(n) - 0.0088 * c(2 * n) + 0.0006 * c(3 * n),
               -8.86 * s(n) + 0.68 * s(2 * n) - 0.07 * s(3 * n)),
        "K2": (1.0241 + 0.2863 * c(n) + 0.0083 * c(2 * n) - 0.0015 * c(3 * n),
               -17.74 * s(n) + 0.68 * s(2 * n) - 0.04 * s(3 * n)),
        "O1": (1.0089 + 0.1871 * c(n) - 0.0147 * c(2 * n) + 0.0014 * c(3 * n),
               10.80 * s(n) - 1.34 * s(2 * n) + 0.19 * s(3 * n)),
        "J1": (1.0129 + 0.1676 * c(n) - 0.0170 * c(2 * n) + 0.0016 * c(3 * n),
               -12.94 * s(n) + 1.34 * s(2 * n) - 0.19 * s(3 * n)),
        "OO1": (1.1027 + 0.6504 * c(n) + 0.0317 * c(2 * n) - 0.0014 * c(3 * n),
                -36.68 * s(n) + 4.02 * s(2 * n) - 0.57 * s(3 * n)),
        "MM": (1.0000 - 0.1300 * c(n) + 0.0013 * c(2 * n), 0.0),
        "MF": (1.0429 + 0.4135 * c(n) - 0.0040 * c(2 * n), -23.74 * s(n) + 2.68 * s(2 * n) - 0.38 * s(3 * n)),
    }
    f, u = 1.0, 0.0
    for name, f_power, u_times in terms:
        f *= basic[name][0] ** f_power
        u += u_times * basic[name][1]
    return f, u


def arguments(when):
    """tau, s, h, p, N', p1 in degrees at a UTC instant."""
    t = (when - datetime(2000, 1, 1, 12, tzinfo=timezone.utc)).total_seconds() / 86400 / 36525
    s = 218.3165 + 481267.8813 * t
    h = 280.4661 + 36000.7698 * t
    p = 83.3535 + 4069.0137 * t
    n = 125.0445 - 1934.1363 * t
    p1 = 282.9384 + 1.7195 * t
    hours = when.hour + when.minute / 60 + when.second / 3600
    tau = 15 * hours + 180 + h - s
    return (tau, s, h, p, -n, p1), n


def level(station, z0, when):
    args, n = arguments(when)
    total = z0
    for term in station["harmonic_constituents"]:
        known = DOODSON.get(standard_name(term["name"]))
        if known is None:
            continue
        numbers, extra, node = known
        f, u = nodal(node, D(n))
        v = sum(k * a for k, a in zip(numbers, args)) + extra
        total += f * term["amplitude"] * math.cos(D(v + u - term["phase"]))
    return total


def extremes(station, z0, day):
    start = day - timedelta(hours=1)
    values = [level(station, z0, start + timedelta(minutes=m)) for m in range(26 * 60 + 1)]
    found = []
    for i in range(1, len(values) - 1):
        when = start + timedelta(minutes=i)
        if day <= when < day + timedelta(days=1):
            if values[i] > values[i - 1] and values[i] >= values[i + 1]:
                found.append((when, values[i], "H"))
            elif values[i] < values[i - 1] and values[i] <= values[i + 1]:
                found.append((when, values[i], "L"))
    return found


def predicted(program, name, day):
    with tempfile.NamedTemporaryFile(suffix=".txt") as out:
        subprocess.run([program, "-nowarn", "-gstart", day.strftime("%Y:%m:%d:00:00"), "-tz", "+00:00",
                        "-location", name, "-units", "m", "-text", "1", "-csv", "-textfile", out.name], check=True)
        lines = Path(out.name).read_text(encoding="latin-1").splitlines()[2:]
    events = []
    for line in lines:
        y, mo, d, hh, mm, height, kind = line.split(",")
        events.append((datetime(int(y), int(mo), int(d), int(hh), int(mm), tzinfo=timezone.utc), float(height), kind))
    return events


def main():
    package, program = sys.argv[1], sys.argv[2]
    wanted = sys.argv[3:] or ["Brest, France", "Sydney Fort Denison, Australia", "Newlyn, United Kingdom",
                              "Hong Kong", "Auckland", "Cuxhaven", "Valparaiso", "Osaka", "Halifax"]
    data = json.loads(subprocess.run(["node", str(HERE / "export_stations.mjs"), package],
                                     check=True, capture_output=True).stdout)
    chosen, helpers, _ = choose(data["stations"])
    names, duplicates = unique_names(chosen + helpers)
    chosen = [s for s in chosen if s["id"] not in duplicates]
    days = [datetime(2026, 3, 20, tzinfo=timezone.utc), datetime(2031, 7, 5, tzinfo=timezone.utc),
            datetime(2040, 11, 11, tzinfo=timezone.utc)]
    for want in wanted:
        station = next((s for s in chosen if s["type"] == "reference" and names[s["id"]].startswith(want)), None)
        if station is None:
            print(f"{want}: no reference station")
            continue
        datums = station["datums"]
        chart = station["chart_datum"]
        z0 = datums["MSL"] - datums[chart] if chart and "MSL" in datums and chart in datums else 0.0
        for day in days:
            ours = predicted(program, names[station["id"]], day)
            mine = extremes(station, z0, day)
            worst_minutes = worst_metres = 0.0
            for when, height, kind in ours:
                match = min((m for m in mine if m[2] == kind), key=lambda m: abs((m[0] - when).total_seconds()),
                            default=None)
                if match is None:
                    continue
                worst_minutes = max(worst_minutes, abs((match[0] - when).total_seconds()) / 60)
                worst_metres = max(worst_metres, abs(match[1] - height))
            print(f"{names[station['id']]:45s} {day:%Y-%m-%d}  events {len(ours)}/{len(mine)}  "
                  f"worst {worst_minutes:4.0f} min {worst_metres * 100:5.1f} cm")


if __name__ == "__main__":
    main()
