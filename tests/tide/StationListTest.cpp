#include "tide/StationList.h"

#include <gtest/gtest.h>

namespace corvane::tide {
namespace {

TEST(StationList, FixedColumns) {
    const std::string west = StationListLine({0, "Boston, Boston Harbor, Massachusetts", 42.35483, -71.05333});
    EXPECT_EQ(west, " 71.0533 W  42.3548 N       Boston, Boston Harbor, Massachusetts");
    EXPECT_EQ(west.substr(0, 8), " 71.0533");
    EXPECT_EQ(west[9], 'W');
    EXPECT_EQ(west.substr(12, 7), "42.3548");
    EXPECT_EQ(west[20], 'N');
    EXPECT_EQ(west.substr(28), "Boston, Boston Harbor, Massachusetts");

    const std::string eastSouth = StationListLine({0, "Pago Pago", -14.28, 170.69});
    EXPECT_EQ(eastSouth, "170.6900 E  14.2800 S       Pago Pago");
    EXPECT_EQ(StationListLine({0, "X", 5.1, -179.99999}), "180.0000 W   5.1000 N       X");
}

TEST(StationList, ListsNamedPlacedStationsSortedByName) {
    const std::string text = StationListText({
        {0, "b station", 10, 20},
        {1, "Nowhere", 0, 0},
        {2, "A station", 10, 20},
        {3, "Broken\nname", 10, 20},
        {4, "Mayag\xFC" "ez, Puerto Rico", 18.2, -67.15},
    });
    EXPECT_EQ(text,
              " 20.0000 E  10.0000 N       A station\r\n"
              " 20.0000 E  10.0000 N       b station\r\n"
              " 67.1500 W  18.2000 N       Mayag\xFC" "ez, Puerto Rico\r\n");
}

}  // namespace
}  // namespace corvane::tide
