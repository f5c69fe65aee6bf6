/*
 * Builds the display slots of a month's phase list and answers small questions about phase names,
 * settings and category types. GetFullMoonDay fills slot j from list entry j, giving its local
 * day, "HH:MM" time, letter, an optional before-or-after-noon mark and a name that flags the one
 * event falling after the month; an entry without a letter leaves its slot at its defaults.
 */
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/MonthPrediction.h"
#include "base/ShortText.h"

namespace corvane {

namespace {

std::string_view PhaseNameOf(char letter) {
    switch (letter) {
        case 'N': return "New Moon";
        case 'M': return "Full Moon";
        case 'L': return "Last Quarter";
        case 'F': return "First Quarter";
        default: return {};
    }
}

}  // namespace

bool IsPhaseName(std::string_view name) {
    return name == "Full Moon" || name == "Last Quarter" || name == "New Moon" || name == "First Quarter";
}

PhaseSlots GetFullMoonDay(const MonthPhaseList& list, std::string_view phaseTimingFlag) {
    PhaseSlots slots;
    for (std::size_t j = 0; j < slots.size(); ++j) {
        const MonthPhaseEntry& entry = list.Slots[j];
        const char letter = EntryLetter(entry);
        if (letter == '\0') continue;
        PhaseSlot& slot = slots[j];
        const DateTime local = EntryInstant(entry);
        char time[8];
        std::snprintf(time, sizeof time, "%02d:%02d", local.Hour, local.Minute);
        slot.Day = local.Day;
        slot.TimeText = time;
        slot.Letter = std::string(1, letter);
        if (phaseTimingFlag == "Y") {
            const int hhmm = local.Hour * 100 + local.Minute;
            // With the flag "Y", 09:30 gives 930 and "<", 14:05 gives ">", and exactly 12:00 gives
            // no mark.
            slot.TimingMark = hhmm < 1200 ? "<" : hhmm > 1200 ? ">" : "";
        }
        slot.PhaseName = PhaseNameOf(letter);
        // The list's only entry outside the month is the event after it.
        if (!slot.PhaseName.empty() && (local.Year != list.Year || local.Month != list.Month)) {
            slot.PhaseName += " > Month";
        }
    }
    return slots;
}

std::string_view SettingOfPhase(const PhaseSettings& settings, char letter) {
    switch (letter) {
        case 'M': return settings.Full;
        case 'L': return settings.Last;
        case 'N': return settings.New;
        case 'F': return settings.First;
        default: return {};
    }
}

bool IsFixedCategoryType(std::string_view categoryType) {
    // Blanks are trimmed and case is folded, so " astronomy " counts as fixed; the unsigned char
    // parameter keeps toupper's argument non-negative for bytes above 127.
    std::string upper(TrimBlanks(categoryType));
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper == "ILLUMINATION" || upper == "ASTRONOMY" || upper == "PHOTOGRAPHY";
}

}  // namespace corvane
