#include "tide/StationList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tide/StationName.h"

namespace corvane::tide {

std::string StationListLine(const StationEntry& station) {
    char columns[64];
    std::snprintf(columns, sizeof columns, "%8.4f %c  %7.4f %c       ", std::fabs(station.longitudeDeg),
                  station.longitudeDeg < 0 ? 'W' : 'E', std::fabs(station.latitudeDeg),
                  station.latitudeDeg < 0 ? 'S' : 'N');
    return std::string(columns) + station.name;
}

bool ListsStation(const StationEntry& station) {
    // A position of 0,0 means none is on record.
    if (station.latitudeDeg == 0.0 && station.longitudeDeg == 0.0) {
        return false;
    }
    if (std::fabs(station.latitudeDeg) > 90.0 || std::fabs(station.longitudeDeg) > 180.0) {
        return false;
    }
    return !station.name.empty() && Printable(station.name) == station.name;
}

std::string StationListText(std::vector<StationEntry> stations) {
    std::erase_if(stations, [](const StationEntry& s) { return !ListsStation(s); });
    std::stable_sort(stations.begin(), stations.end(), [](const StationEntry& a, const StationEntry& b) {
        return FoldCase(a.name) < FoldCase(b.name);
    });
    std::string text;
    for (const StationEntry& station : stations) {
        text += StationListLine(station) + "\r\n";
    }
    return text;
}

}  // namespace corvane::tide
