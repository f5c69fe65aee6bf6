#include "format/TideEvents.h"

namespace corvane::format {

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
        TideEvent event{row.Minute, TideKindOf(row.TypeLabel), std::nullopt, std::nullopt};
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
