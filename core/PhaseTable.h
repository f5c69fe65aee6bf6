#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "core/Phase.h"

namespace corvane {

// The principal phases of every month from January 1999 to December 2100 in
// UT, slots 1..5 of a month in time order.
class PhaseTable {
public:
    static constexpr int kFirstYear = 1999;
    static constexpr int kLastYear = 2100;
    static constexpr int kSlots = 5;

    const std::optional<PhaseEvent>& Event(int slot, int month, int year) const {
        return events_[Index(slot, month, year)];
    }
    // From the table's text "PDDHHMM" (phase letter, UT day, hour, minute);
    // a text that is none clears the slot.
    void SetEvent(int slot, int month, int year, std::string_view text);

    static bool Holds(int year) { return year >= kFirstYear && year <= kLastYear; }

private:
    static std::size_t Index(int slot, int month, int year) {
        return static_cast<std::size_t>(((year - kFirstYear) * 12 + (month - 1)) * kSlots + (slot - 1));
    }
    std::array<std::optional<PhaseEvent>, kSlots * 12 * (kLastYear - kFirstYear + 1)> events_{};
};

// The built-in table, filled in three blocks of years.
void InitializePhaseArray(PhaseTable& table);   // 1999..2033
void InitializePhaseArray2(PhaseTable& table);  // 2034..2066
void InitializePhaseArray3(PhaseTable& table);  // 2067..2100
PhaseTable LoadPhaseTable();

}  // namespace corvane
