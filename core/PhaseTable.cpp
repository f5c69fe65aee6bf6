/*
 * Parses one "PDDHHMM" text into a slot's UT phase event.
 */
#include "core/PhaseTable.h"

#include "base/Numbers.h"

namespace corvane {

void PhaseTable::SetEvent(int slot, int month, int year, std::string_view text) {
    std::optional<PhaseEvent>& event = events_[Index(slot, month, year)];
    // Cleared first, so a text of the wrong length, an unknown letter or an unparsed field leaves
    // the slot empty.
    event.reset();
    if (text.size() != 7) return;
    const std::optional<Phase> phase = PhaseOfLetter(text[0]);
    const auto field = [text](std::size_t at) { return ParseInteger(text.substr(at, 2), kDigitsOnly); };
    const auto day = field(1), hour = field(3), minute = field(5);
    if (!phase || !day || !hour || !minute) return;
    // The year and month come from the slot's address, not from the text.
    const DateTime universal{year, month, static_cast<int>(*day), static_cast<int>(*hour), static_cast<int>(*minute)};
    event = PhaseEvent{*phase, InstantOf(universal)};
}

}  // namespace corvane
