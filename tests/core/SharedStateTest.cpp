/*
 * Checks that DeriveSharedState turns a settings store and an install path into the SharedState
 * the program starts from. It also checks that DescribeTimeZone and ComputeZoneOffset render and
 * measure the UtcOffset that state holds. An empty store must give every first-run default, and
 * stored values must replace them, including an odd phase timing. A stored hour that cannot be
 * read falls back to its default rather than failing.
 */
#include <gtest/gtest.h>

#include "core/SettingKeys.h"
#include "core/SharedState.h"

using namespace corvane;

TEST(SharedState, FirstRunWithAnEmptyStore) {
    const MemorySettingsStore empty;
    const SharedState state = DeriveSharedState(empty, "/opt/corvane");
    EXPECT_EQ(state.InstallDrive, '/');
    EXPECT_EQ(state.LastYear, 2100);
    EXPECT_TRUE(state.StartingUp);
    EXPECT_EQ(state.LocationDesc, "Sydney, Australia");
    EXPECT_EQ(state.LocationAbbrev, "Sydney");
    EXPECT_EQ(state.LatitudeText, "33.8667 S");
    EXPECT_EQ(state.LongitudeText, "151.2167 E");
    EXPECT_EQ(DescribeTimeZone(state.Zone).TimeZoneStatus, "gmt+10:00");
    EXPECT_EQ(DescribeTimeZone(state.Zone).TimeZoneDesc, "[GMT +10:00] ");
    // The default +10:00 zone measured in seconds is 10 × 3600 = 36000.
    EXPECT_DOUBLE_EQ(ComputeZoneOffset(state.Zone), 36000);
    EXPECT_EQ(state.Hemisphere, Hemisphere::South);
    EXPECT_EQ(HemisphereName(state.Hemisphere), "Southern");
    EXPECT_EQ(state.PhaseTiming, PhaseTiming::Off);
    EXPECT_TRUE(state.ShowSetupAtStart);
    EXPECT_EQ(state.WxtideExecutable, "");
}

TEST(SharedState, ZoneOffsetAndTexts) {
    struct Case {
        int hours, minutes;
        const char* sign;
        int dst;
        double offset;
        const char* status;
        const char* desc;
    };
    const Case cases[] = {
        {5, 30, "-", 1, -16200, "gmtd-05:30", "[GMT -05:30] "},
        {10, 0, "+", 0, 36000, "gmt+10:00", "[GMT +10:00] "},
        {0, 0, "+", 1, 3600, "gmtd+00:00", "[GMT +00:00] "},
        {12, 45, "+", 0, 45900, "gmt+12:45", "[GMT +12:45] "},
    };
    for (const auto& c : cases) {
        SharedState state;
        // Worked case: -05:30 is -(5 × 3600 + 30 × 60) = -19800 seconds, and daylight saving adds
        // 3600, giving -16200. The status gains a "d" after "gmt" only when dst is set, while the
        // bracketed description leaves it out.
        state.Zone = UtcOffset::FromFields(c.hours, c.minutes, std::string_view(c.sign) == "-", c.dst != 0);
        EXPECT_DOUBLE_EQ(ComputeZoneOffset(state.Zone), c.offset) << c.status;
        EXPECT_EQ(DescribeTimeZone(state.Zone).TimeZoneStatus, c.status);
        EXPECT_EQ(DescribeTimeZone(state.Zone).TimeZoneDesc, c.desc);
    }
}

TEST(SharedState, StoredValuesAndOddPhaseTiming) {
    MemorySettingsStore store;
    using namespace settings;
    Write(store, kPhaseTiming, "yes");
    Write(store, kHemisphere, "N");
    Write(store, kLatitude, "51.5");
    Write(store, kLongitude, "-0.1167");
    Write(store, kTimeZoneHrs, "not a number");
    const SharedState state = DeriveSharedState(store, "");
    EXPECT_EQ(state.PhaseTiming, PhaseTiming::On);
    EXPECT_EQ(HemisphereName(state.Hemisphere), "Northern");
    EXPECT_EQ(state.LatitudeText, "51.5 N");
    // A negative longitude is shown as its magnitude followed by W, so the stored -0.1167 reads
    // "0.1167 W".
    EXPECT_EQ(state.LongitudeText, "0.1167 W");
    // An unreadable value falls back to its default.
    EXPECT_EQ(state.Zone.Hours(), 10);
    EXPECT_EQ(DescribeTimeZone(state.Zone).TimeZoneStatus, "gmt+10:00");
}
