/*
 * Checks the labels a tide table shows for one event: TideRowTextsOf turns a TideRow's minute of
 * the day, kind, value and own label into time, height-or-speed and type texts, while TideKindText
 * and TideHeadingText give the kind's word and the column heading.
 */
#include "format/TideTexts.h"

#include <gtest/gtest.h>

namespace corvane::format {
namespace {

using solunar::TideEventKind;
using solunar::TideRow;

TEST(TideRowTexts, TimeHeightOrSpeedAndLetter) {
    struct Case {
        TideRow row;
        const char* time;
        const char* height;
        const char* type;
    };
    // Heights read in metres then feet to two places, so 1.5 m times 3.28084 gives 4.92 ft, and
    // currents read in knots; minute 372 reads 06:12, and a negative zero loses its sign.
    const Case cases[] = {
        {{6 * 60 + 12, TideEventKind::HighWater, 1.5, ""}, "06:12", "1.5m / 4.92ft", "H"},
        {{0, TideEventKind::LowWater, -0.23, ""}, "00:00", "-0.23m / -0.75ft", "L"},
        {{1439, TideEventKind::HighWater, 2, ""}, "23:59", "2m / 6.56ft", "H"},
        {{60, TideEventKind::LowWater, -0.0, ""}, "01:00", "0m / 0.00ft", "L"},
        {{61, TideEventKind::Slack, 0, ""}, "01:01", "0 knots", "S"},
        {{600, TideEventKind::MaxFlood, 2.1, ""}, "10:00", "2.1 knots", "F"},
        {{601, TideEventKind::MaxEbb, -2.95, ""}, "10:01", "-2.95 knots", "E"},
        {{602, TideEventKind::OtherCurrent, 0.4, "x "}, "10:02", "0.4 knots", "x "},
    };
    for (const Case& c : cases) {
        const TideRowTexts texts = TideRowTextsOf(c.row);
        EXPECT_EQ(texts.TimeLabel, c.time) << c.time;
        EXPECT_EQ(texts.HeightLabel, c.height) << c.time;
        EXPECT_EQ(texts.TypeLabel, c.type) << c.time;
    }
}

TEST(TideRowTexts, KindWordsAndHeading) {
    const std::pair<TideRow, const char*> kinds[] = {
        {{0, TideEventKind::HighWater, 1, ""}, "high"},       {{0, TideEventKind::LowWater, 1, ""}, "low"},
        {{0, TideEventKind::Slack, 0, ""}, "slack"},          {{0, TideEventKind::MaxFlood, 1, ""}, "max flood"},
        {{0, TideEventKind::MaxEbb, 1, ""}, "max ebb"},       {{0, TideEventKind::OtherCurrent, 1, "x  "}, "x"},
        {{0, TideEventKind::OtherCurrent, 1, "  "}, ""},
    };
    // An OtherCurrent row's word is its own label with trailing spaces cut, so a label of spaces
    // gives an empty word, while its type letter keeps the label whole.
    for (const auto& [row, word] : kinds) EXPECT_EQ(TideKindText(row), word);
    EXPECT_EQ(TideHeadingText(solunar::TideMeasure::Height), "Height");
    EXPECT_EQ(TideHeadingText(solunar::TideMeasure::Current), "Current");
    EXPECT_EQ(TideHeadingText(solunar::TideMeasure::None), "");
}

}  // namespace
}  // namespace corvane::format
