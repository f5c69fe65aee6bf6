/*
 * Splits one tide service answer that covers several days into a text per day of a zone.
 * TideDaysClockOf measures the span from the first day's local midnight to the midnight after the
 * last, plus the fixed offset and whole 24-hour days in which the answer's times are written.
 * SplitTideAnswer turns each event line into an instant with that clock, finds its day, and
 * rewrites its time in the zone's offset at that instant. A malformed answer gives nothing, and a
 * day with an event it cannot place gives an empty entry.
 */
#include "solunar/TideDay.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>

namespace corvane::solunar {

namespace {

constexpr std::chrono::seconds kRunDay{86400};

Instant DayStart(const LocalDate& date, const ZoneInForce& zone) {
    return zone.UniversalOf({date.Year, date.Month, date.Day, 0, 0, 0});
}

// The text up to and including the line end, and the rest.
std::string_view TakeLine(std::string_view& text) {
    // The line end is kept, so lines can be appended as read; a last line without one is taken
    // whole.
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
    text.remove_prefix(line.size());
    return line;
}

struct EventLine {
    DateTime Written;
    std::string_view Rest;  // from the sixth field on
};

// An event line's first five fields as a clock reading; nothing when they
// do not read as one.
std::optional<EventLine> ReadEventLine(std::string_view line) {
    int parts[5] = {};
    for (int& part : parts) {
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), part);
        if (error != std::errc()) return std::nullopt;
        line.remove_prefix(static_cast<std::size_t>(end - line.data()));
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        if (line.empty() || line.front() != ',') return std::nullopt;
        line.remove_prefix(1);
    }
    const DateTime written{parts[0], parts[1], parts[2], parts[3], parts[4], 0};
    if (!written.Date().IsValid() || parts[3] < 0 || parts[3] > 23 || parts[4] < 0 || parts[4] > 59) {
        return std::nullopt;
    }
    return EventLine{written, line};
}

std::string LineAt(const DateTime& shown, std::string_view rest) {
    char start[32];
    std::snprintf(start, sizeof start, "%04d,%02d,%02d,%02d,%02d,", shown.Year, shown.Month, shown.Day, shown.Hour,
                  shown.Minute);
    return start + std::string(rest);
}

}  // namespace

TideDayClock TideDaysClockOf(const LocalDate& first, int days, const ZoneInForce& zone) {
    TideDayClock clock;
    clock.Start = DayStart(first, zone);
    clock.End = DayStart(first.PlusDays(days), zone);
    const Instant midnightAsUt = InstantOf({first.Year, first.Month, first.Day, 0, 0, 0});
    // This is the offset at the first midnight, in minutes: for a zone at +10:00, Start is 14:00
    // UT the day before, and midnight read as UT lies 600 minutes later.
    clock.RunOffset = UtcOffset{static_cast<int>((midnightAsUt - clock.Start).count() / 60), false};
    // Run days are rounded up: three days that include the clocks going back span 73 hours and
    // take 4, while three that include them going forward span 71 hours and take 3.
    clock.RunDays = static_cast<int>((clock.End - clock.Start + kRunDay - std::chrono::seconds{1}) / kRunDay);
    return clock;
}

std::optional<std::vector<std::optional<std::string>>> SplitTideAnswer(std::string_view text, const LocalDate& first,
                                                                       int days, const TideDayClock& clock,
                                                                       const ZoneInForce& zone) {
    const std::string_view title = TakeLine(text);
    const std::string_view heading = TakeLine(text);
    std::string upper(title.substr(0, 5));
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A title starting with "ERROR" in any case, a title without a comma, or a missing heading
    // rejects the whole answer.
    if (heading.empty() || upper == "ERROR" || title.find(',') == std::string_view::npos) return std::nullopt;

    std::vector<Instant> starts;  // each day's first instant, then the span's end
    for (int day = 0; day < days; ++day) starts.push_back(DayStart(first.PlusDays(day), zone));
    starts.push_back(clock.End);
    const Instant runEnd = clock.Start + clock.RunDays * kRunDay;

    std::vector<std::optional<std::string>> answers(static_cast<std::size_t>(days),
                                                    std::string(title) + std::string(heading));
    while (!text.empty()) {
        const std::optional<EventLine> line = ReadEventLine(TakeLine(text));
        if (!line) return std::nullopt;
        const Instant at = ToUniversal(line->Written, clock.RunOffset);
        if (at < clock.Start || at > runEnd) return std::nullopt;
        // An event exactly at End is shown one minute earlier, so it carries the last day's date
        // on the zone's clock.
        if (at >= clock.End) {
            // Rounded up to the end of a run that ends with the span: the last
            // day's; past the span (the run covers whole days): no day's.
            if (at == clock.End && clock.End == runEnd && answers.back()) {
                *answers.back() += LineAt(zone.LocalTime(at - std::chrono::minutes{1}), line->Rest);
            }
            continue;
        }
        // This is the last day start not after the instant; since at lies in [Start, End), the
        // index is 0..days-1.
        const auto day =
            static_cast<std::size_t>(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin() - 1);
        // An event exactly at a later day's first instant empties both that day and the one
        // before; an event at the first day's start is kept.
        if (day > 0 && at == starts[day]) {
            answers[day - 1].reset();
            answers[day].reset();
            continue;
        }
        // A day already emptied takes no further lines; a kept line gets its time zero-padded, in
        // the offset in force at that instant.
        if (answers[day]) *answers[day] += LineAt(zone.LocalTime(at), line->Rest);
    }
    return answers;
}

}  // namespace corvane::solunar
