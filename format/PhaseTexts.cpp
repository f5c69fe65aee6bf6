/*
 * Turns phases, phase times and day ratings into the short texts used by the calendar and the
 * command line. The category texts both go through ShownCategory, so the digit and the mark agree
 * for a day without a category.
 */
#include "format/PhaseTexts.h"

#include <cstdio>

namespace corvane::format {

std::string_view PhaseName(Phase phase) {
    switch (phase) {
        case Phase::Full: return "Full Moon";
        case Phase::Last: return "Last Quarter";
        case Phase::New: return "New Moon";
        case Phase::First: return "First Quarter";
    }
    // Reached only for a value outside the enumerators, and it gives an empty name.
    return {};
}

std::string MonthPhaseName(const MonthPhase& phase) {
    std::string name(PhaseName(phase.event.phase));
    return phase.afterMonth ? name + " > Month" : name;
}

std::string PhaseTimeText(const MonthPhase& phase) {
    char text[8];
    // "% 100" limits each non-negative field to two digits, so "HH:MM" fits the eight-byte buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", phase.local.Hour % 100, phase.local.Minute % 100);
    return text;
}

std::string_view TimingMark(WindowShift shift) {
    switch (shift) {
        case WindowShift::DayEarlier: return "<";
        case WindowShift::DayLater: return ">";
        case WindowShift::None: return {};
    }
    return {};
}

std::string PhaseTableText(const PhaseEvent& event) {
    // The table form uses the event's UT instant, not the local time that MonthPhase carries.
    const DateTime universal = DateTimeOf(event.instant);
    char text[16];
    // A full moon on day 5 at 07:42 UT gives the phase's letter followed by "050742".
    std::snprintf(text, sizeof text, "%c%02d%02d%02d", LetterOf(event.phase), universal.Day % 100,
                  universal.Hour % 100, universal.Minute % 100);
    return text;
}

// The digit is '0' plus the category's underlying value, so it follows the numbering of Category.
char CategoryDigit(const DayRating& rating) { return static_cast<char>('0' + static_cast<int>(ShownCategory(rating))); }

std::string_view CategoryMark(const DayRating& rating) {
    switch (ShownCategory(rating)) {
        case Category::Best: return "B";
        case Category::Good: return "G";
        case Category::Fair: return "F";
        case Category::Poor: return {};
    }
    return {};
}

}  // namespace corvane::format
