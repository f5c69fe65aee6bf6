"""The worldwide station list's position check, on a small place list."""

import sys
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools" / "tide_worldwide"))

from station_positions import check_positions, read_places  # noqa: E402


def station(name, country, latitude, longitude, id="", locality=""):
    return {"name": name, "country": country, "latitude": latitude, "longitude": longitude,
            "id": id, "locality": locality}


class StationPositions(unittest.TestCase):
    def setUp(self):
        self.towns = read_places(HERE / "fixtures" / "places.csv")

    def test_a_station_near_its_town_passes_whatever_its_spelling(self):
        stations = [station("Brest", "France", 48.38, -4.50),
                    station("Bodø", "Norway", 67.29, 14.39),
                    station("Brighton Marina", "United Kingdom", 50.81, -0.10),
                    # 49 km from the town: still its own.
                    station("Brighton", "United Kingdom", 50.8284, 0.5536, id="x/brighton")]
        self.assertEqual(check_positions(stations, self.towns), [])

    def test_only_a_town_of_the_same_name_and_country_is_compared(self):
        stations = [station("Mornington Island", "Australia", -16.67, 139.17, id="x/mornington_island"),
                    station("Brighton", "New Zealand", -45.95, 170.33, id="x/brighton"),
                    station("Newport Bay", "United Kingdom", 50.70, -1.29, id="x/newport")]
        self.assertEqual(check_positions(stations, self.towns), [])

    def test_a_far_station_is_moved_only_when_its_id_sides_with_its_name(self):
        # Named and coded for Brest, placed 400 km away: the town's position is better.
        misplaced = station("Brest Harbour", "France", 47.0, 0.9, id="x/brest-bst-fra")
        # The same, spelt as the place list does not.
        spelt = station("Bodø", "Norway", 69.0, 18.0, id="x/bodo-bdo-nor")
        # Its name, but the code and locality of the gauge at its position.
        renamed = station("Brighton", "United Kingdom", 50.85088, 0.57283, id="ticon/hastings_pier-hgp-gbr",
                          locality="Hastings")
        # A namesake: the locality geocoded from its position is a Newport too.
        namesake = station("Newport", "United Kingdom", 50.70, -1.29, id="x/newport", locality="Newport")
        findings = check_positions([misplaced, spelt, renamed, namesake], self.towns)
        self.assertEqual([(f.station, f.place, f.moved) for f in findings],
                         [("Brest Harbour", "Brest, France", True),
                          ("Bodø", "Bodo, Norway", True),
                          ("Brighton", "Brighton, England", False),
                          ("Newport", "Newport, Wales", False)])
        self.assertEqual((misplaced["latitude"], misplaced["longitude"]), (48.3903, -4.4861))
        self.assertEqual((renamed["latitude"], renamed["longitude"]), (50.85088, 0.57283))
        self.assertEqual((namesake["latitude"], namesake["longitude"]), (50.70, -1.29))
        self.assertGreater(findings[2].distance_km, 50)
        self.assertIn("Hastings", str(findings[2]))


if __name__ == "__main__":
    unittest.main()
