/*
 * Turns the text and levels files of a one-day run into a TideAnswer. Events are cut to the day
 * and read as a table. Levels are trimmed to the day's real length, and the day's clock changes
 * are added.
 */
#include "solunar/TideRun.h"

#include "solunar/TideDay.h"

namespace corvane::solunar {

TideAnswer ReadTideAnswer(const std::optional<std::string>& text, const std::optional<std::string>& levels,
                          const LocalDate& date, const ZoneInForce& zone) {
    TideAnswer answer;
    const TideDayClock clock = TideDaysClockOf(date, 1, zone);
    if (!text) {
        answer.table = NoTideInformation();
    } else {
        // An answer that cannot be cut (an ERROR line) is read whole.
        const auto days = SplitTideAnswer(*text, date, 1, clock, zone);
        // A failed cut, or a first day left without text, falls back to the whole text.
        answer.table = ReadTideTable(days && days->front() ? *days->front() : *text);
    }
    if (levels) {
        answer.curve = ReadTideLevels(*levels);
        answer.curve.DayMinutes = clock.Minutes();
        // On a 1380-minute day, levels after minute 1380 belong to the next day and are dropped.
        std::erase_if(answer.curve.levels, [&](const TideLevel& level) { return level.Minutes > clock.Minutes(); });
        if (zone.Rules()) {
            for (const ZoneChange& change : zone.Rules()->Day(date).Changes) {
                const auto shift = change.After.East - change.Before.East;
                // For example, a change 120 real minutes after Start that moves the clocks forward
                // gives {120, 60}.
                answer.curve.Shifts.push_back({static_cast<int>((change.At - clock.Start).count() / 60),
                                               static_cast<int>(shift.count() / 60)});
            }
        }
    }
    return answer;
}

}  // namespace corvane::solunar
