/*
 * Checks the captions naming the nearest tide station: its name with the distance rounded to whole
 * kilometres, "under 1 km" below half a kilometre, a fixed sentence when there is none, and a
 * station that names itself.
 */
#include <gtest/gtest.h>

#include "format/NearbyStationText.h"

using namespace corvane;

TEST(NearbyStationText, NameAndWholeKilometresOrNone) {
    const auto at = [](double km) {
        return files::NearbyStation{{"Sydney Fort Denison, Australia", -33.85f, 151.23f, "0", "", files::PlaceKind::TideStation},
                                    km};
    };
    EXPECT_EQ(NearbyStationText(at(2.2449)), "Sydney Fort Denison, Australia, 2 km");
    // Halves round up, so 2.5 shows as 3 km, while 0.49 rounds to zero and reads "under 1 km".
    EXPECT_EQ(NearbyStationText(at(2.5)), "Sydney Fort Denison, Australia, 3 km");
    EXPECT_EQ(NearbyStationText(at(29.6)), "Sydney Fort Denison, Australia, 30 km");
    EXPECT_EQ(NearbyStationText(at(0.49)), "Sydney Fort Denison, Australia, under 1 km");
    EXPECT_EQ(NearbyStationText(std::nullopt), "No tide station within 30 km");
}

TEST(TideStationText, AStationNamesItselfAnyOtherPlaceItsNearbyStation) {
    const files::PlaceEntry station{"Sydney Fort Denison, Australia", -33.85f, 151.23f, "0", "Australia/Sydney",
                                    files::PlaceKind::TideStation};
    const files::PlaceEntry town{"Manly, Australia", -33.8f, 151.28f, "10", "Australia/Sydney", files::PlaceKind::Town};
    // A place that is itself a tide station shows its name without a distance. A town shows its
    // nearby station with the distance, and shows the fixed sentence when there is none.
    EXPECT_EQ(TideStationText({station, "Australia/Sydney", files::NearbyStation{station, 0}}),
              "Sydney Fort Denison, Australia");
    EXPECT_EQ(TideStationText({town, "Australia/Sydney", files::NearbyStation{station, 9.4}}),
              "Sydney Fort Denison, Australia, 9 km");
    EXPECT_EQ(TideStationText({town, "Australia/Sydney", std::nullopt}), "No tide station within 30 km");
}
