/*
 * Builds the Location window's station list and its companion details text from the joined
 * catalogues of several databases. Each entry must first pass ListsStation and must not be a
 * subordinate copy. The entries are then cut to one per place and stably sorted by case-folded
 * name. Both texts walk that same sorted list, so their lines correspond one to one. DepthFeet and
 * WithoutDepth split a current's depth out of its name, so that its depths can be grouped as one
 * place.
 */
#include "tide/StationList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "tide/StationName.h"

namespace corvane::tide {

namespace {

constexpr std::string_view kDepthOpening = " (Depth ";
constexpr std::string_view kSubordinateSuffix = " (sub)";

// True only when the text before " (sub)" is non-empty and is itself a catalogue name, so a lone
// "X (sub)" with no X stays listed.
bool IsSubordinateCopy(const std::string& name, const std::set<std::string>& names) {
    return name.size() > kSubordinateSuffix.size() && name.ends_with(kSubordinateSuffix) &&
           names.contains(name.substr(0, name.size() - kSubordinateSuffix.size()));
}

// Stations that may be listed, one per place.
std::vector<CatalogueEntry> OnePerPlace(const std::vector<CatalogueEntry>& catalogue) {
    std::set<std::string> names;
    for (const CatalogueEntry& c : catalogue) names.insert(c.entry.name);

    std::vector<CatalogueEntry> chosen;
    std::set<std::string> tidePlaces;
    std::map<std::string, std::size_t> currentPlaces;  // name without depth -> index in chosen
    // Tides and currents are deduplicated separately, so a tide and a current with the same name
    // are both listed.
    for (const CatalogueEntry& c : catalogue) {
        if (!ListsStation(c.entry) || IsSubordinateCopy(c.entry.name, names)) continue;
        if (c.kind == StationKind::Tide) {
            // A name a database searched earlier also holds answers with that
            // database's station: a second entry could not be reached.
            if (tidePlaces.insert(c.entry.name).second) chosen.push_back(c);
            continue;
        }
        // Currents are grouped by their name without the depth. The first one seen takes a slot in
        // chosen, and later depths can only replace it in that slot.
        const auto [place, inserted] = currentPlaces.try_emplace(WithoutDepth(c.entry.name), chosen.size());
        if (inserted) {
            chosen.push_back(c);
            continue;
        }
        CatalogueEntry& listed = chosen[place->second];
        // A name without a depth counts as infinitely deep, so any entry with a depth beats it; at
        // equal depths the earlier entry stays. For example, an entry at 25.1ft is replaced by one
        // at 10ft.
        if (DepthFeet(c.entry.name).value_or(HUGE_VAL) < DepthFeet(listed.entry.name).value_or(HUGE_VAL)) {
            listed = c;
        }
    }
    return chosen;
}

std::vector<CatalogueEntry> ListedStations(const std::vector<CatalogueEntry>& catalogue) {
    std::vector<CatalogueEntry> stations = OnePerPlace(catalogue);
    // The sort is stable, so names that fold to the same text keep their catalogue order.
    std::stable_sort(stations.begin(), stations.end(), [](const CatalogueEntry& a, const CatalogueEntry& b) {
        return FoldCase(a.entry.name) < FoldCase(b.entry.name);
    });
    return stations;
}

}  // namespace

std::string StationListLine(const StationEntry& station) {
    char columns[64];
    // Widths 8 and 7 fit 180.0000 and 90.0000, which ListsStation's range check guarantees for
    // listed stations. For example, -122.3 prints as "122.3000 W", and a longitude of exactly 0
    // gets E.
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
    // Printable with its default length must leave the name unchanged, so any control byte, or a
    // name long enough to be shortened, keeps the station off the list.
    return !station.name.empty() && Printable(station.name) == station.name;
}

std::optional<double> DepthFeet(const std::string& name) {
    const std::size_t at = name.find(kDepthOpening);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // strtod stops at the unit, so "(Depth 25.1ft)" gives 25.1; if no digits follow the opening,
    // the result is nullopt.
    const char* digits = name.c_str() + at + kDepthOpening.size();
    char* end = nullptr;
    const double depth = std::strtod(digits, &end);
    return end != digits ? std::optional<double>(depth) : std::nullopt;
}

std::string WithoutDepth(const std::string& name) {
    const std::size_t at = name.find(kDepthOpening);
    const std::size_t close = at == std::string::npos ? at : name.find(')', at);
    // Cuts from " (Depth " through the next ')', so "Foo (Depth 25ft), Bar" becomes "Foo, Bar";
    // without a closing parenthesis, the name is returned unchanged.
    return close == std::string::npos ? name : name.substr(0, at) + name.substr(close + 1);
}

std::string StationListText(const std::vector<CatalogueEntry>& catalogue) {
    std::string text;
    for (const CatalogueEntry& station : ListedStations(catalogue)) {
        text += StationListLine(station.entry) + "\r\n";
    }
    return text;
}

std::string StationDetailsText(const std::vector<CatalogueEntry>& catalogue) {
    std::string text;
    for (const CatalogueEntry& station : ListedStations(catalogue)) {
        text += station.kind == StationKind::Tide ? "tide\t" : "current\t";
        text += station.zoneName == "UTC" ? "" : station.zoneName;
        text += "\t" + station.entry.name + "\r\n";
    }
    return text;
}

}  // namespace corvane::tide
