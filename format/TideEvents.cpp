#include "format/TideEvents.h"

#include <cstdio>

#include "format/TideTexts.h"

namespace corvane::format {

std::vector<TideEvent> TideEventsOf(const solunar::TideTable& table) {
    std::vector<TideEvent> events;
    for (const solunar::TideRow& row : table.rows) {
        TideEvent event{row.Minute, TideKindText(row), std::nullopt, std::nullopt};
        (solunar::IsHeight(row.Kind) ? event.HeightMetres : event.SpeedKnots) = row.Value;
        events.push_back(std::move(event));
    }
    return events;
}

std::string TideLine(const solunar::TideTable& table) {
    const std::vector<TideEvent> events = TideEventsOf(table);
    // With no rows, the table's WxtideDesc text is shown in place of events.
    if (events.empty()) return table.WxtideDesc;
    std::string text;
    char item[64];
    for (const TideEvent& event : events) {
        if (event.HeightMetres) {
            // A height row at minute 390 with 1.52 gives "06:30", the kind text and "1.52 m". A
            // speed row gives one decimal and "kn".
            std::snprintf(item, sizeof item, "%02d:%02d %s %.2f m", event.Minute / 60, event.Minute % 60,
                          event.Kind.c_str(), *event.HeightMetres);
        } else {
            std::snprintf(item, sizeof item, "%02d:%02d %s %.1f kn", event.Minute / 60, event.Minute % 60,
                          event.Kind.c_str(), event.SpeedKnots.value_or(0));
        }
        // Events are joined by two blanks, with none before the first.
        text += (text.empty() ? "" : "  ") + std::string(item);
    }
    return text;
}

}  // namespace corvane::format
