/*
 * Converts dates, clock readings and instants through std::chrono and reads and writes zone texts.
 * Shifted, ToLocal and ToUniversal each go through InstantOf and DateTimeOf, so carries across
 * days, months and years come from chrono's day counting. ParseZone checks a text's shape before
 * its range, so the two failures get different codes.
 */
#include "base/CivilTime.h"

#include <cstdio>

#include <cstdlib>

#include "base/Numbers.h"
#include "base/ShortText.h"

namespace corvane {

using namespace std::chrono;

bool LocalDate::IsValid() const {
    // The range checks keep negative or oversized fields away from the unsigned casts; ok() then
    // rejects a day past the month's end, such as 2023-02-29, while 2024-02-29 passes.
    return Month >= 1 && Month <= 12 && Day >= 1 &&
           year_month_day{year{Year}, month{static_cast<unsigned>(Month)}, day{static_cast<unsigned>(Day)}}.ok();
}

sys_days LocalDate::Days() const {
    return sys_days{year_month_day{year{Year}, month{static_cast<unsigned>(Month)}, day{static_cast<unsigned>(Day)}}};
}

LocalDate LocalDate::FromDays(sys_days days) {
    const year_month_day ymd{days};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

Instant NowInstant() { return std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()); }

Instant InstantOf(const DateTime& universal) {
    // Clock fields are not checked but simply added, so Hour 25 lands at 01:00 of the next day.
    return universal.Date().Days() + hours{universal.Hour} + minutes{universal.Minute} + seconds{universal.Second};
}

DateTime DateTimeOf(Instant instant) {
    // floor rather than truncation, so an instant one second before 1970 falls on 1969-12-31 at
    // 23:59:59.
    const sys_days date = floor<days>(instant);
    const LocalDate day = LocalDate::FromDays(date);
    const hh_mm_ss time{instant - date};
    return {day.Year, day.Month, day.Day, static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}

DateTime Shifted(const DateTime& reading, seconds by) { return DateTimeOf(InstantOf(reading) + by); }

UtcOffset UtcOffset::FromFields(int hours, int minutes, bool west, bool daylightSaving) {
    // The sign applies to the whole bias: west 5 h 30 min gives -330, not -300 + 30.
    const int bias = hours * 60 + minutes;
    return {west ? -bias : bias, daylightSaving};
}

// Taken from the absolute value, so -330 gives 5 and 30 rather than -5 and -30.
int UtcOffset::Hours() const { return std::abs(MinutesEast) / 60; }
int UtcOffset::Minutes() const { return std::abs(MinutesEast) % 60; }

// Total includes daylight saving, so ToUniversal undoes ToLocal exactly; 600 east with daylight
// saving adds 660 minutes.
DateTime ToLocal(Instant instant, UtcOffset offset) { return DateTimeOf(instant + offset.Total()); }
Instant ToUniversal(const DateTime& local, UtcOffset offset) { return InstantOf(local) - offset.Total(); }

std::string BiasText(UtcOffset offset) {
    return (offset.West() ? "-" : "+") + TwoDigits(offset.Hours()) + ":" + TwoDigits(offset.Minutes());
}

Result<UtcOffset> ParseZone(std::string_view text, ZoneSyntax syntax) {
    const auto bad = [&](ErrorCode code) {
        return Fail(code, "zone must be +HH:MM or -HH:MM with hours 00.." + TwoDigits(syntax.MaxHours) +
                              " and minutes 00..59, not " + Quoted(text));
    };
    std::string_view rest = text;
    const bool hasSign = !rest.empty() && (rest.front() == '+' || rest.front() == '-');
    const bool west = hasSign && rest.front() == '-';
    if (hasSign) rest.remove_prefix(1);
    const std::size_t colon = rest.find(':');
    const std::string_view hours = rest.substr(0, colon);
    const std::string_view minutes = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    // Strict wants a sign, two hour digits and a colon; otherwise up to two hour characters, and a
    // colon must have minutes after it.
    const bool shaped = syntax.Strict ? hasSign && hours.size() == 2 && colon != std::string_view::npos
                                      : hours.size() <= 2 && (colon == std::string_view::npos || !minutes.empty());
    // When there is a colon, the minutes take exactly two characters, so "+5:3" fails here.
    if (!shaped || (colon != std::string_view::npos && minutes.size() != 2)) return bad(ErrorCode::BadSyntax);
    // Two digits at most, so -1 stands for "not digits".
    const int h = ParseIntegerWithin(hours, 0, 99, kDigitsOnly).value_or(-1);
    const int m = minutes.empty() ? 0 : ParseIntegerWithin(minutes, 0, 99, kDigitsOnly).value_or(-1);
    if (h < 0 || m < 0) return bad(ErrorCode::BadSyntax);
    // "+13:00" is well shaped, so it is OutOfRange under kCalendarZone but passes kTideZone.
    if (h > syntax.MaxHours || m > 59) {
        return bad(ErrorCode::OutOfRange);
    }
    return UtcOffset::FromFields(h, m, west, false);
}

std::string IsoDate(const LocalDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.Year % 10000, date.Month % 100, date.Day % 100);
    return text;
}

}  // namespace corvane
