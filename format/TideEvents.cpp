#include "format/TideEvents.h"

#include <charconv>

namespace corvane::format {

namespace {

// "HH:MM" as a minute of the day; nothing for anything else.
std::optional<int> ClockMinute(const std::string& label) {
    if (label.size() != 5 || label[2] != ':') return std::nullopt;
    int hour = 0, minute = 0;
    const char* text = label.data();
    if (std::from_chars(text, text + 2, hour).ptr != text + 2) return std::nullopt;
    if (std::from_chars(text + 3, text + 5, minute).ptr != text + 5) return std::nullopt;
    if (hour > 23 || minute > 59) return std::nullopt;
    return hour * 60 + minute;
}

}  // namespace

std::string TideKindOf(const std::string& typeLabel) {
    const std::string type = typeLabel.substr(0, typeLabel.find_last_not_of(' ') + 1);
    if (type == "H") return "high";
    if (type == "L") return "low";
    if (type == "S") return "slack";
    if (type == "F") return "max flood";
    if (type == "E") return "max ebb";
    return type;
}

std::vector<TideEvent> TideEventsOf(const solunar::TideTable& table) {
    std::vector<TideEvent> events;
    for (const solunar::TideRow& row : table.rows) {
        const std::optional<int> minute = ClockMinute(row.TimeLabel);
        if (!minute) continue;
        TideEvent event{*minute, TideKindOf(row.TypeLabel), std::nullopt, std::nullopt};
        if (event.Kind == "high" || event.Kind == "low") {
            event.HeightMetres = row.Value;
        } else {
            event.SpeedKnots = row.Value;
        }
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace corvane::format
