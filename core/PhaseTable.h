#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Header-only, so that the astronomy library can read the table without
// linking the prediction core.

namespace corvane {

// A principal phase instant in UT, "P DD HH MM" without spaces: letter
// ("M" full, "L" last quarter, "N" new, "F" first quarter), day, hour,
// minute. An empty slot is seven NUL characters.
using PhaseEvent = std::array<char, 7>;

inline bool IsEmptyEvent(const PhaseEvent& event) { return event[0] == '\0' || event[0] == ' '; }
inline std::string_view EventText(const PhaseEvent& event) {
    return IsEmptyEvent(event) ? std::string_view{} : std::string_view(event.data(), event.size());
}

// The principal phases of every month from January 1999 to December 2100,
// slots 1..5 in time order.
class PhaseTable {
public:
    static constexpr int kFirstYear = 1999;
    static constexpr int kLastYear = 2100;
    static constexpr int kSlots = 5;

    const PhaseEvent& Event(int slot, int month, int year) const { return events_[Index(slot, month, year)]; }
    void SetEvent(int slot, int month, int year, std::string_view text) {
        PhaseEvent& event = events_[Index(slot, month, year)];
        event.fill('\0');
        for (std::size_t i = 0; i < event.size() && i < text.size(); ++i) event[i] = text[i];
    }

private:
    static std::size_t Index(int slot, int month, int year) {
        return static_cast<std::size_t>(((year - kFirstYear) * 12 + (month - 1)) * kSlots + (slot - 1));
    }
    std::array<PhaseEvent, kSlots * 12 * (kLastYear - kFirstYear + 1)> events_{};
};

// The built-in table, filled in three blocks of years.
void InitializePhaseArray(PhaseTable& table);   // 1999..2033
void InitializePhaseArray2(PhaseTable& table);  // 2034..2066
void InitializePhaseArray3(PhaseTable& table);  // 2067..2100
PhaseTable LoadPhaseTable();

}  // namespace corvane
