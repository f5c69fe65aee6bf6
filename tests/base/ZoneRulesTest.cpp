/*
 * Tests named time-zone rules against expected offsets. The zones cover daylight saving in both
 * hemispheres, half-hour and 45-minute offsets, a zone whose daylight saving lowers the offset,
 * and years past the compiled change tables. ZoneNamed turns a name into a ZoneRules. That object
 * answers OffsetAt for an instant, Day for a local date (universal start, end and any change
 * inside), UniversalOf for a clock reading, and LocalTime for an instant. The last tests check
 * exact name matching, independence from the process TZ setting, and ZoneInForce as one interface
 * over a fixed offset or a named zone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "base/ZoneRules.h"
#include "core/ZoneInForce.h"

// Expected offsets and change instants are the published rules of each zone,
// checked against Python's zoneinfo over the same tzdata.

using namespace corvane;
using namespace std::chrono_literals;

namespace {

// Turns a zone name into rules for a table row, recording a test failure that names the zone when
// the lookup is refused.
ZoneRules Zone(const char* name) {
    Result<ZoneRules> zone = ZoneNamed(name);
    EXPECT_TRUE(zone.ok()) << name;
    return *zone;
}

// Builds a universal instant from calendar fields with seconds at zero. Hour and minute default to
// midnight, so whole-day rows stay short.
Instant Ut(int year, int month, int day, int hour = 0, int minute = 0) {
    return InstantOf({year, month, day, hour, minute, 0});
}

}  // namespace

// Each row fixes one instant and checks offset, daylight flag and abbreviation together. Lord
// Howe's summer is only 30 minutes ahead of its winter. Casablanca's flagged row carries the
// smaller offset. Rows after 2037 test the rule carried past the table.
TEST(ZoneRules, OffsetsInBothHemispheresAndPastTheTablesEnd) {
    const struct {
        const char* zone;
        Instant at;
        std::chrono::minutes east;
        bool daylightSaving;
        const char* abbreviation;
    } cases[] = {
        {"Australia/Sydney", Ut(2026, 1, 15), 11h, true, "AEDT"},
        {"Australia/Sydney", Ut(2026, 7, 15), 10h, false, "AEST"},
        {"America/New_York", Ut(2026, 1, 15), -5h, false, "EST"},
        {"America/New_York", Ut(2026, 7, 15), -4h, true, "EDT"},
        {"Europe/London", Ut(2026, 1, 15), 0h, false, "GMT"},
        {"Europe/London", Ut(2026, 7, 15), 1h, true, "BST"},
        {"Australia/Lord_Howe", Ut(2026, 1, 15), 11h, true, "+11"},
        {"Australia/Lord_Howe", Ut(2026, 7, 15), 10h + 30min, false, "+1030"},
        {"Pacific/Apia", Ut(2026, 1, 15), 13h, false, "+13"},
        {"Pacific/Apia", Ut(2026, 7, 15), 13h, false, "+13"},
        {"America/Phoenix", Ut(2026, 7, 15), -7h, false, "MST"},
        {"Asia/Kathmandu", Ut(2026, 1, 15), 5h + 45min, false, "+0545"},
        // Morocco's standard time is +01; it goes back to +00 for Ramadan,
        // which the database counts as (negative) daylight saving.
        {"Africa/Casablanca", Ut(2026, 1, 15), 1h, false, "+01"},
        {"Africa/Casablanca", Ut(2026, 3, 1), 0h, true, "+00"},
        {"Africa/Casablanca", Ut(2026, 7, 15), 1h, false, "+01"},
        // The compiled files list changes up to 2037; later years follow
        // each zone's stated rule.
        {"America/New_York", Ut(2050, 7, 15), -4h, true, "EDT"},
        {"America/New_York", Ut(2099, 1, 15), -5h, false, "EST"},
        {"Australia/Sydney", Ut(2050, 1, 15), 11h, true, "AEDT"},
        {"Australia/Lord_Howe", Ut(2060, 1, 15), 11h, true, "+11"},
        {"Australia/Lord_Howe", Ut(2060, 7, 15), 10h + 30min, false, "+1030"},
        {"Europe/London", Ut(2100, 7, 15), 1h, true, "BST"},
        {"Africa/Casablanca", Ut(2090, 7, 15), 1h, false, "+01"},
        {"Pacific/Apia", Ut(2099, 7, 1), 13h, false, "+13"},
    };
    for (const auto& c : cases) {
        const ZoneOffset offset = Zone(c.zone).OffsetAt(c.at);
        // The instant is shown as its raw count since the epoch, which is enough to tell apart
        // rows of the same zone.
        const std::string where = std::string(c.zone) + " at " + std::to_string(c.at.time_since_epoch().count());
        EXPECT_EQ(offset.East, c.east) << where;
        EXPECT_EQ(offset.DaylightSaving, c.daylightSaving) << where;
        EXPECT_EQ(offset.Abbreviation, c.abbreviation) << where;
    }
}

// Each row is a local date holding exactly one change. Start and End are the universal instants of
// the local midnights bounding it, each read with its own offset, so the day lasts 23 or 25 hours,
// or 23.5 or 24.5 at Lord Howe. For Sydney on 4 October 2026: midnight at +10 is 14:00 UT on the
// 3rd, the 02:00 change is 16:00 UT, and the next midnight at +11 is 13:00 UT, 23 hours on.
TEST(ZoneRules, ChangeDaysHoldTheChangeWithOffsetsOnBothSides) {
    const struct {
        const char* zone;
        LocalDate date;
        Instant start;
        std::chrono::minutes before;
        Instant change;
        std::chrono::minutes after;
        Instant end;
    } cases[] = {
        // Sydney: 02:00 AEST becomes 03:00 AEDT, a 23-hour day; 03:00 AEDT
        // becomes 02:00 AEST, a 25-hour one.
        {"Australia/Sydney", {2026, 10, 4}, Ut(2026, 10, 3, 14), 10h, Ut(2026, 10, 3, 16), 11h, Ut(2026, 10, 4, 13)},
        {"Australia/Sydney", {2026, 4, 5}, Ut(2026, 4, 4, 13), 11h, Ut(2026, 4, 4, 16), 10h, Ut(2026, 4, 5, 14)},
        {"America/New_York", {2026, 3, 8}, Ut(2026, 3, 8, 5), -5h, Ut(2026, 3, 8, 7), -4h, Ut(2026, 3, 9, 4)},
        {"America/New_York", {2026, 11, 1}, Ut(2026, 11, 1, 4), -4h, Ut(2026, 11, 1, 6), -5h, Ut(2026, 11, 2, 5)},
        {"Europe/London", {2026, 3, 29}, Ut(2026, 3, 29), 0h, Ut(2026, 3, 29, 1), 1h, Ut(2026, 3, 29, 23)},
        {"Europe/London", {2026, 10, 25}, Ut(2026, 10, 24, 23), 1h, Ut(2026, 10, 25, 1), 0h, Ut(2026, 10, 26)},
        // Lord Howe moves its clocks by half an hour.
        {"Australia/Lord_Howe", {2026, 10, 4}, Ut(2026, 10, 3, 13, 30), 10h + 30min, Ut(2026, 10, 3, 15, 30), 11h,
         Ut(2026, 10, 4, 13)},
        {"Australia/Lord_Howe", {2026, 4, 5}, Ut(2026, 4, 4, 13), 11h, Ut(2026, 4, 4, 15), 10h + 30min,
         Ut(2026, 4, 5, 13, 30)},
        // Casablanca before and after Ramadan.
        {"Africa/Casablanca", {2026, 2, 15}, Ut(2026, 2, 14, 23), 1h, Ut(2026, 2, 15, 2), 0h, Ut(2026, 2, 16)},
        {"Africa/Casablanca", {2026, 3, 22}, Ut(2026, 3, 22), 0h, Ut(2026, 3, 22, 2), 1h, Ut(2026, 3, 22, 23)},
        // Past the compiled table: from the zones' stated rules.
        {"America/New_York", {2050, 3, 13}, Ut(2050, 3, 13, 5), -5h, Ut(2050, 3, 13, 7), -4h, Ut(2050, 3, 14, 4)},
        {"Australia/Sydney", {2050, 10, 2}, Ut(2050, 10, 1, 14), 10h, Ut(2050, 10, 1, 16), 11h, Ut(2050, 10, 2, 13)},
        {"Australia/Lord_Howe", {2050, 4, 3}, Ut(2050, 4, 2, 13), 11h, Ut(2050, 4, 2, 15), 10h + 30min,
         Ut(2050, 4, 3, 13, 30)},
    };
    for (const auto& c : cases) {
        const ZoneRules zone = Zone(c.zone);
        const ZoneDay day = zone.Day(c.date);
        const std::string where = std::string(c.zone) + " on " + std::to_string(c.date.Year) + "-" +
                                  std::to_string(c.date.Month) + "-" + std::to_string(c.date.Day);
        EXPECT_EQ(day.Start, c.start) << where;
        EXPECT_EQ(day.End, c.end) << where;
        EXPECT_EQ(day.AtStart.East, c.before) << where;
        // ASSERT ends the row before Changes[0] is read when no change, or more than one, was
        // found.
        ASSERT_EQ(day.Changes.size(), 1u) << where;
        EXPECT_EQ(day.Changes[0].At, c.change) << where;
        EXPECT_EQ(day.Changes[0].Before.East, c.before) << where;
        EXPECT_EQ(day.Changes[0].After.East, c.after) << where;
        // An event on either side of the change reads with its own offset.
        EXPECT_EQ(zone.OffsetAt(c.change - 1s).East, c.before) << where;
        EXPECT_EQ(zone.OffsetAt(c.change).East, c.after) << where;
    }
}

// A day without a change must span exactly 24 hours from local midnight: the date's midnight taken
// as universal, minus the offset east. Kathmandu at +5:45 starts 4 October 2026 at 18:15 UT on the
// 3rd.
TEST(ZoneRules, DaysWithoutAChange) {
    const struct {
        const char* zone;
        LocalDate date;
        std::chrono::minutes east;
    } cases[] = {
        {"America/Phoenix", {2026, 3, 8}, -7h},      // Arizona keeps standard time
        {"Asia/Kathmandu", {2026, 10, 4}, 5h + 45min},
        {"Pacific/Apia", {2026, 9, 27}, 13h},        // daylight saving ended in 2021
        {"Australia/Sydney", {2026, 12, 13}, 11h},
        {"America/New_York", {2087, 6, 1}, -4h},
    };
    for (const auto& c : cases) {
        const ZoneDay day = Zone(c.zone).Day(c.date);
        EXPECT_TRUE(day.Changes.empty()) << c.zone;
        EXPECT_EQ(day.AtStart.East, c.east) << c.zone;
        EXPECT_EQ(day.End - day.Start, 24h) << c.zone;
        EXPECT_EQ(day.Start, InstantOf({c.date.Year, c.date.Month, c.date.Day, 0, 0, 0}) - c.east) << c.zone;
    }
}

// UniversalOf resolves a local reading to one instant and reports which case it met. New York's
// 02:00 on 1 November is Unique: after the clocks go back from 02:00 to 01:00, 02:00 comes once,
// at -5, which is 07:00 UT. Lord Howe's skipped 02:15 is read at +10:30, giving 15:45 UT on the
// 3rd. Apia's midnight at +13 is 11:00 UT the day before.
TEST(ZoneRules, ClockReadingsSkippedRepeatedAndPlain) {
    const struct {
        const char* zone;
        DateTime local;
        Instant expected;
        ClockReading reading;
    } cases[] = {
        // Skipped: read with the offset before the jump, so 02:30 is 03:30 EDT.
        {"America/New_York", {2026, 3, 8, 2, 30, 0}, Ut(2026, 3, 8, 7, 30), ClockReading::Skipped},
        // Repeated: the first time, still in daylight saving.
        {"America/New_York", {2026, 11, 1, 1, 30, 0}, Ut(2026, 11, 1, 5, 30), ClockReading::Repeated},
        {"America/New_York", {2026, 11, 1, 2, 0, 0}, Ut(2026, 11, 1, 7), ClockReading::Unique},
        {"Australia/Lord_Howe", {2026, 10, 4, 2, 15, 0}, Ut(2026, 10, 3, 15, 45), ClockReading::Skipped},
        {"Australia/Lord_Howe", {2026, 4, 5, 1, 45, 0}, Ut(2026, 4, 4, 14, 45), ClockReading::Repeated},
        {"Australia/Sydney", {2026, 12, 13, 5, 38, 0}, Ut(2026, 12, 12, 18, 38), ClockReading::Unique},
        {"Pacific/Apia", {2027, 1, 1, 0, 0, 0}, Ut(2026, 12, 31, 11), ClockReading::Unique},
        {"America/New_York", {2050, 3, 13, 2, 30, 0}, Ut(2050, 3, 13, 7, 30), ClockReading::Skipped},
        {"Australia/Sydney", {2050, 4, 3, 2, 30, 0}, Ut(2050, 4, 2, 15, 30), ClockReading::Repeated},
    };
    for (const auto& c : cases) {
        const ZoneRules zone = Zone(c.zone);
        const UniversalReading universal = zone.UniversalOf(c.local);
        EXPECT_EQ(universal.At, c.expected) << c.zone << " " << c.local.Hour << ":" << c.local.Minute;
        EXPECT_EQ(universal.Reading, c.reading) << c.zone << " " << c.local.Hour << ":" << c.local.Minute;
        // A skipped reading never shows on the clock, so LocalTime of its instant gives another
        // reading (03:30 for 02:30). The round trip is therefore checked only for the other
        // readings.
        if (c.reading != ClockReading::Skipped) {
            EXPECT_EQ(zone.LocalTime(universal.At), c.local) << c.zone;
        }
    }
}

// Each instant lands the local reading on another calendar day. Apia's 11:30 UT plus 13 h is 00:30
// on the 14th, and Phoenix's 06:59 UT on 1 January 2027 minus 7 h is 23:59 on 31 December.
TEST(ZoneRules, LocalTimesAcrossDateLines) {
    EXPECT_EQ(Zone("Pacific/Apia").LocalTime(Ut(2026, 12, 13, 11, 30)), (DateTime{2026, 12, 14, 0, 30, 0}));
    EXPECT_EQ(Zone("Asia/Kathmandu").LocalTime(Ut(2026, 6, 1, 18, 15)), (DateTime{2026, 6, 2, 0, 0, 0}));
    EXPECT_EQ(Zone("America/Phoenix").LocalTime(Ut(2027, 1, 1, 6, 59)), (DateTime{2026, 12, 31, 23, 59, 0}));
}

// BiasText prints stored minutes without the daylight hour, and ToLocal adds that hour when the
// flag is set. Text of +11:00 together with 05:38 (18:38 + 11 h) therefore means AsFixedOffset
// stores the whole summer offset as minutes with the flag clear.
TEST(ZoneRules, FixedOffsetOfTheOffsetInForce) {
    const ZoneOffset summer = Zone("Australia/Sydney").OffsetAt(Ut(2026, 12, 13));
    EXPECT_EQ(BiasText(summer.AsFixedOffset()), "+11:00");
    EXPECT_EQ(ToLocal(Ut(2026, 12, 12, 18, 38), summer.AsFixedOffset()), (DateTime{2026, 12, 13, 5, 38, 0}));
    EXPECT_EQ(BiasText(Zone("America/St_Johns").OffsetAt(Ut(2026, 1, 1)).AsFixedOffset()), "-03:30");
}

// Names must match a listed zone exactly. A misspelling, another case, a trailing space, a path,
// or a file such as localtime or posixrules is refused as NotFound. The message stays on one line,
// and the error carries the name as given.
TEST(ZoneRules, UnknownNamesAreRefusedInOneLine) {
    for (const char* name : {"Australia/Sydny", "", "australia/sydney", "../../etc/passwd", "localtime",
                             "Australia/Sydney ", "posixrules", "/usr/share/zoneinfo/UTC"}) {
        const Result<ZoneRules> zone = ZoneNamed(name);
        ASSERT_FALSE(zone.ok()) << name;
        EXPECT_EQ(zone.error().code, ErrorCode::NotFound) << name;
        EXPECT_EQ(zone.error().message.find('\n'), std::string::npos) << name;
        EXPECT_EQ(zone.error().subject, name);
    }
    EXPECT_EQ(ZoneNamed("Mars/Olympus").error().message, "unknown time zone \"Mars/Olympus\"");
}

// ZoneNames must come sorted for binary_search to work. Every listed name must load and report
// itself under that same name, so any name the list offers is one the lookup takes.
TEST(ZoneRules, EveryListedNameIsAcceptedUnderItsOwnName) {
    const std::vector<std::string> names = ZoneNames();
    ASSERT_GT(names.size(), 300u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const char* expected : {"Australia/Sydney", "Pacific/Apia", "Asia/Kathmandu", "UTC"}) {
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), expected)) << expected;
    }
    EXPECT_FALSE(std::binary_search(names.begin(), names.end(), "localtime"));
    for (const std::string& name : names) {
        const Result<ZoneRules> zone = ZoneNamed(name);
        ASSERT_TRUE(zone.ok()) << name;
        EXPECT_EQ(zone->Name(), name);
    }
}

// Loading and converting must give the same answers whatever the process TZ says; three zones with
// different offsets are tried. Only EXPECTs run in the loop, so the restore of the previous TZ, or
// its absence, is always reached and later tests see their starting environment.
TEST(ZoneRules, TheProcessZoneChangesNothing) {
    const char* saved = std::getenv("TZ");
    // The pointer from getenv may be invalidated by setenv, so the value is copied into a string
    // before TZ is changed.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    for (const char* tz : {"America/New_York", "Asia/Kathmandu", "UTC"}) {
        ::setenv("TZ", tz, 1);
        const ZoneRules sydney = Zone("Australia/Sydney");
        EXPECT_EQ(sydney.OffsetAt(Ut(2026, 12, 13)).East, 11h) << tz;
        EXPECT_EQ(sydney.UniversalOf({2026, 12, 13, 5, 38, 0}).At, Ut(2026, 12, 12, 18, 38)) << tz;
    }
    if (previous) {
        ::setenv("TZ", previous->c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
}

// ZoneInForce wraps either a FixedZone or a named zone. A fixed offset comes back exactly as
// given, daylight flag included, whether asked for an instant or for a date.
TEST(ZoneInForce, AFixedOffsetIsKeptAsSetAndANamedZoneFollowsItsChanges) {
    const Instant sydneySummer = InstantOf({2026, 12, 13, 0, 0, 0});
    const Instant sydneyWinter = InstantOf({2026, 6, 13, 0, 0, 0});
    const ZoneInForce fixed(FixedZone({600, true}));
    EXPECT_EQ(fixed.OffsetAt(sydneySummer), (UtcOffset{600, true})) << "the flag stays as set";
    EXPECT_EQ(fixed.OffsetOn({2026, 6, 13}), (UtcOffset{600, true}));

    struct Case {
        const char* zone;
        Instant at;
        const char* offset;
        bool daylightSaving;
    };
    // The two instants are named for Sydney's seasons. At the June one London is in its own
    // summer, so it reads +01:00 with daylight saving.
    const Case cases[] = {
        {"Australia/Sydney", sydneySummer, "+11:00", true},
        {"Australia/Sydney", sydneyWinter, "+10:00", false},
        {"Australia/Lord_Howe", sydneySummer, "+11:00", true},
        {"Australia/Lord_Howe", sydneyWinter, "+10:30", false},
        {"Europe/London", sydneyWinter, "+01:00", true},
        {"America/Phoenix", sydneyWinter, "-07:00", false},
        {"Asia/Kathmandu", sydneySummer, "+05:45", false},
        {"Pacific/Apia", sydneySummer, "+13:00", false},
        {"Pacific/Kiritimati", sydneyWinter, "+14:00", false},
    };
    for (const Case& c : cases) {
        const ZoneInForce zone({c.zone, {}});
        // OffsetText shows the offset in force, so Sydney in summer prints +11:00 while
        // DaylightSavingAt reports the flag separately.
        EXPECT_EQ(OffsetText(zone.OffsetAt(c.at)), c.offset) << c.zone;
        EXPECT_EQ(zone.DaylightSavingAt(c.at), c.daylightSaving) << c.zone;
    }
    // A day is computed with the offset at its noon: Sydney's clocks go back at 03:00 on 5 April 2026.
    EXPECT_EQ(OffsetText(ZoneInForce({"Australia/Sydney", {}}).OffsetOn({2026, 4, 5})), "+10:00");
}
