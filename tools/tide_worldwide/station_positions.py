"""Checks the worldwide tide stations' positions against the place list.

A station named for a town of the place list (its name is the town's, or
the town's and a word for a harbour work: "Brighton", "Brighton Marina") in
the same country should lie near that town. One more than FAR_KM from every listed town of its name is
reported, and its position is taken from the source that the record's other
witnesses side with:

- its locality, which the station database geocodes from the station's own
  position, names the town: the station is at a namesake of the listed town,
  so its position stays;
- else its id (the gauge's own code, "ticon/brighton-btn-gbr-cco") names the
  town, as its name does: the position is the odd one out, and the listed
  town's position replaces it;
- else nothing backs the name against the position (a numeric id, or an id
  and locality of another gauge, as where a record's name belongs to a
  neighbour): the position stays, since the tide constants were measured
  there, and the report says so.
"""

import csv
import math
import re
import unicodedata
from dataclasses import dataclass

FAR_KM = 50.0

# The station database's country names where the place list names the
# country otherwise; the place list's United Kingdom is its four nations.
STATION_COUNTRIES = {
    "cote d ivoire": "ivory coast",
    "federated states of micronesia": "micronesia",
    "myanmar burma": "myanmar",
    "republic of the congo": "congo",
    "the bahamas": "bahamas",
    "turkiye": "turkey",
    "western samoa": "samoa",
}
PLACE_COUNTRIES = {
    "england": "united kingdom",
    "scotland": "united kingdom",
    "wales": "united kingdom",
    "northern ireland": "united kingdom",
}


# Words after a town's name that name a work of its harbour, not another
# place ("Mornington Island" is not at Mornington).
HARBOUR_WORDS = {"breakwater", "dock", "docks", "entrance", "harbor", "harbour", "jetty", "light",
                 "lighthouse", "marina", "pier", "port", "quay", "wharf"}


# Letters that carry no accent to take off, as plain letters.
PLAIN_LETTERS = str.maketrans({"ø": "o", "æ": "ae", "œ": "oe", "ß": "ss", "đ": "d", "ð": "d", "ł": "l",
                               "ı": "i", "þ": "th"})


def fold(text):
    """Lower case without accents, punctuation or extra blanks: "Bodø" is "bodo"."""
    bare = "".join(ch for ch in unicodedata.normalize("NFKD", text.casefold().translate(PLAIN_LETTERS))
                   if not unicodedata.combining(ch))
    return " ".join(re.sub(r"[^\w]+", " ", bare.casefold()).replace("_", " ").split())


def distance_km(a, b):
    la, lb = math.radians(a["latitude"]), math.radians(b["latitude"])
    cosine = (math.sin(la) * math.sin(lb) +
              math.cos(la) * math.cos(lb) * math.cos(math.radians(a["longitude"] - b["longitude"])))
    return 6371.0 * math.acos(max(-1.0, min(1.0, cosine)))


def read_places(path):
    """The place list's towns by (town, country), folded: each a list of
    {"name", "latitude", "longitude"}."""
    towns = {}
    with open(path, newline="", encoding="utf-8") as places:
        for row in csv.reader(places):
            parts = row[0].split(", ")
            key = (fold(parts[0]), PLACE_COUNTRIES.get(fold(parts[-1]), fold(parts[-1])))
            towns.setdefault(key, []).append(
                {"name": row[0], "latitude": int(row[1]) / 10000, "longitude": int(row[2]) / 10000})
    return towns


@dataclass
class Finding:
    station: str
    place: str
    distance_km: float
    moved: bool
    reason: str

    def __str__(self):
        action = "moved to the town's position" if self.moved else "position kept"
        return (f"{self.station} lies {self.distance_km:.0f} km from {self.place}: "
                f"{action} ({self.reason})")


def mentions(text, town):
    """Whether the folded town stands as whole words in the text."""
    return f" {town} " in f" {fold(text)} "


def named_town(station, towns):
    """The folded town the station is named for, the longest that fits, and
    the country key; None when the place list has no such town."""
    name = fold(station["name"])
    country = fold(station["country"])
    country = STATION_COUNTRIES.get(country, country)
    words = name.split()
    for count in range(len(words), 0, -1):
        town = " ".join(words[:count])
        if (town, country) in towns and all(word in HARBOUR_WORDS for word in words[count:]):
            return town, country
    return None


def check_positions(stations, towns):
    """The findings for the stations, best witness first as the module says;
    a station whose position is replaced is changed in place."""
    findings = []
    for station in stations:
        named = named_town(station, towns)
        if named is None:
            continue
        nearest = min(towns[named], key=lambda place: distance_km(station, place))
        distance = distance_km(station, nearest)
        if distance <= FAR_KM:
            continue
        town = named[0]
        if mentions(station.get("locality", ""), town):
            findings.append(Finding(station["name"], nearest["name"], distance, False,
                                    "its locality is a town of that name"))
        elif mentions(station.get("id", ""), town):
            station["latitude"], station["longitude"] = nearest["latitude"], nearest["longitude"]
            findings.append(Finding(station["name"], nearest["name"], distance, True,
                                    "its name and its id name the town; its position does not"))
        else:
            findings.append(Finding(station["name"], nearest["name"], distance, False,
                                    f"neither its id {station.get('id', '')!r} nor its locality "
                                    f"{station.get('locality', '')!r} names the town: nothing backs the name against "
                                    "the position the tide constants were measured at"))
    return findings
