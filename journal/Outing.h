#pragma once

// One fishing outing as the user logged it. What depends on the predictions
// (category, periods, moon age) is never part of it: it is worked out when
// read, so that a change of settings shows at once.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/CalendarDate.h"
#include "base/CivilTime.h"
#include "base/Result.h"
#include "core/Site.h"

namespace corvane::journal {

struct Outing {
    std::int64_t Id = 0;  // 0 until stored
    LocalDate Date;
    int StartMinute = 0;  // local clock, minutes after midnight
    double Hours = 1;     // hours fished
    // Where it was fished, on the place's own clock: a trip is rated on it,
    // wherever the settings are.
    Site Place;
    int Catch = 0;
    std::string Species;
    std::string Notes;
    // When the store first took the outing and last changed it (UT), set by
    // the store.
    Instant Created{};
    Instant Changed{};

    // The outing as the user gave it, without the store's id and times.
    bool SameLogAs(const Outing& other) const;
};

// What an outing's fields may hold; the years are those the calendar shows.
inline constexpr double kMinHours = 0.01, kMaxHours = 24;
inline constexpr int kMaxCatch = 100000;
inline constexpr std::size_t kMaxTextBytes = 2000;

// The first field an outing cannot hold, named as the CSV columns name it
// ("date", "start", "hours", "catch", "species", "location", "notes") in the
// error's subject.
Result<void> CheckOuting(const Outing& outing);

// "HH:MM" on the 24-hour clock, and back.
Result<int> ParseStartTime(std::string_view text);
std::string StartTimeText(int startMinute);

// "YYYY-MM-DD" within the calendar's years (written by IsoDate).
Result<LocalDate> ParseOutingDate(std::string_view text);

// Hours fished: a plain decimal number kMinHours..kMaxHours;
// written back in the shortest form that reads as the same number.
Result<double> ParseHours(std::string_view text);
std::string HoursText(double hours);

// "YYYY-MM-DDTHH:MM:SSZ", as the store keeps its times.
std::string InstantText(Instant instant);

// A whole catch 0..kMaxCatch.
Result<int> ParseCatch(std::string_view text);

}  // namespace corvane::journal
