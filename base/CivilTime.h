#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "base/Result.h"

// The one date and zone vocabulary of the logic modules: a calendar date, a
// date with a clock reading, an instant on the universal time line and a
// zone's offset from UT. Dates are always (year, month, day) in that order.

namespace corvane {

// A Gregorian calendar date; whether local or UT is said by whoever holds it.
struct LocalDate {
    int Year = 2000;
    int Month = 1;  // 1..12
    int Day = 1;

    friend auto operator<=>(const LocalDate&, const LocalDate&) = default;

    bool IsValid() const;
    std::chrono::sys_days Days() const;
    static LocalDate FromDays(std::chrono::sys_days days);
    LocalDate PlusDays(int days) const { return FromDays(Days() + std::chrono::days{days}); }
};

// "YYYY-MM-DD".
std::string IsoDate(const LocalDate& date);

// A date and a clock reading to the second, without a zone.
struct DateTime {
    int Year = 2000;
    int Month = 1;  // 1..12
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

    LocalDate Date() const { return {Year, Month, Day}; }
    int MinuteOfDay() const { return Hour * 60 + Minute; }
};

// A moment on the universal time line.
using Instant = std::chrono::sys_seconds;

// The system clock's instant, to the second.
Instant NowInstant();

// The instant of a clock reading taken as UT, and back.
Instant InstantOf(const DateTime& universal);
DateTime DateTimeOf(Instant instant);

// A clock reading moved by a span of time, across days, months and years.
DateTime Shifted(const DateTime& reading, std::chrono::seconds by);

// A zone's offset from UT: the standard bias in minutes east of Greenwich
// (local = UT + bias), and whether daylight saving puts the clocks one hour
// further ahead, east or west alike.
struct UtcOffset {
    int MinutesEast = 0;
    bool DaylightSaving = false;

    friend bool operator==(const UtcOffset&, const UtcOffset&) = default;

    // From the stored fields: whole hours, minutes and the sign "+" or "-".
    static UtcOffset FromFields(int hours, int minutes, bool west, bool daylightSaving);
    int Hours() const;    // of the bias, without its sign
    int Minutes() const;  // 0..59, without the sign
    bool West() const { return MinutesEast < 0; }

    // Everything added to UT to read local clocks, daylight saving included.
    std::chrono::minutes Total() const {
        return std::chrono::minutes{MinutesEast + (DaylightSaving ? 60 : 0)};
    }
    // The bias as the astronomy takes it: hours east, without daylight saving.
    double ZoneHours() const { return MinutesEast / 60.0; }
};

DateTime ToLocal(Instant instant, UtcOffset offset);
Instant ToUniversal(const DateTime& local, UtcOffset offset);

// The bias as "+HH:MM" or "-HH:MM" (daylight saving not shown).
std::string BiasText(UtcOffset offset);

// What a zone text may look like and how far from Greenwich it may be.
struct ZoneSyntax {
    int MaxHours = 12;
    // "+HH:MM" or "-HH:MM" exactly; otherwise the sign is optional, the hours
    // take one or two digits and ":MM" may be left out.
    bool Strict = true;
};
// The calendar's zones (the settings and corvane-cli): "+HH:MM", 0..12 hours.
inline constexpr ZoneSyntax kCalendarZone{12, true};
// The tide program's -tz: "[+|-]H[H][:MM]", 0..14 hours.
inline constexpr ZoneSyntax kTideZone{14, false};

// The bias a zone text gives (without daylight saving).
Result<UtcOffset> ParseZone(std::string_view text, ZoneSyntax syntax);

}  // namespace corvane
