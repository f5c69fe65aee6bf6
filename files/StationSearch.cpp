/*
 * Finds stations in a place list by part of their name, letter case aside, and ranks near-miss
 * names for a name the list does not hold. Folded lowers only ASCII letters, so other letters must
 * match byte for byte. FindStations filters by substring and, when a point is given, measures
 * great-circle distances and stable-sorts by them. ClosestStationNames builds a ranking tuple per
 * station and sorts only the leading entries it returns.
 */
#include "files/StationSearch.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "base/ShortText.h"
#include "files/NearestStation.h"

namespace corvane::files {

namespace {

// Only A-Z change, so the bytes of multibyte UTF-8 characters pass through untouched.
std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// The first `count` words of a name, commas dropped, joined by one blank.
std::string LeadingWords(std::string_view name, std::size_t count) {
    std::string words;
    std::size_t taken = 0;
    // Runs of blanks and commas separate the words. For example, "Port  Jackson, NSW" with count 2
    // gives "Port Jackson".
    for (std::size_t at = 0; at < name.size() && taken < count;) {
        const std::size_t start = name.find_first_not_of(" ,", at);
        if (start == std::string_view::npos) break;
        // min turns npos into the end of the name for the last word.
        const std::size_t end = std::min(name.find_first_of(" ,", start), name.size());
        if (!words.empty()) words += ' ';
        words += name.substr(start, end - start);
        ++taken;
        at = end;
    }
    return words;
}

}  // namespace

std::vector<FoundStation> FindStations(const StationQuery& query, const PlaceList& stations) {
    // An empty text is found at position 0 in every name, so every station is kept.
    const std::string text = Folded(query.text);
    std::vector<FoundStation> found;
    for (const PlaceEntry& station : stations) {
        if (Folded(station.name).find(text) == std::string::npos) continue;
        FoundStation entry{station, std::nullopt};
        // Both coordinates are needed; with only one, no distances are measured and the list stays
        // in list order.
        if (query.latitudeDeg && query.longitudeDeg) {
            entry.distanceKm = GreatCircleKm(*query.latitudeDeg, *query.longitudeDeg, station.latitude,
                                             station.longitude);
        }
        found.push_back(std::move(entry));
    }
    if (query.latitudeDeg && query.longitudeDeg) {
        // Every entry got a distance above when both coordinates are present, which the comparator
        // relies on. stable_sort keeps equally distant stations in list order.
        std::stable_sort(found.begin(), found.end(),
                         [](const FoundStation& a, const FoundStation& b) { return *a.distanceKm < *b.distanceKm; });
    }
    return found;
}

std::string_view StationKindName(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::TideStation: return "tide";
        case PlaceKind::CurrentStation: return "current";
        // Any other kind, UnknownStation included, gives "unknown".
        default: return "unknown";
    }
}

bool HasStationNamed(std::string_view name, const PlaceList& stations) {
    const std::string folded = Folded(name);
    return std::any_of(stations.begin(), stations.end(),
                       [&](const PlaceEntry& station) { return Folded(station.name) == folded; });
}

std::vector<std::string_view> ClosestStationNames(std::string_view name, const PlaceList& stations,
                                                  std::size_t most) {
    const std::string folded = Folded(name);
    // The place part runs to the first comma, or is the whole name when there is none.
    const std::string place = folded.substr(0, folded.find(','));
    // One word more than there are blanks: "port jackson" counts 2.
    const std::size_t words = static_cast<std::size_t>(std::count(place.begin(), place.end(), ' ')) + 1;
    // (does not hold the name, distance of the leading words or length, distance of the whole, list position)
    std::vector<std::tuple<bool, std::size_t, std::size_t, std::size_t>> ranked;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const std::string station = Folded(stations[i].name);
        // An empty name never counts as held, although find would report it in every station.
        const bool holds = !folded.empty() && station.find(folded) != std::string::npos;
        const std::size_t whole = EditDistance(folded, station);
        // Tuples sort with held names first (false before true), the held ones by length. The rest
        // sort by the edit distance of the leading words, then by the whole-name distance, then by
        // list position. A station at distance 1 on its leading words thus comes before one at
        // distance 3, whatever their whole-name distances.
        ranked.emplace_back(!holds, holds ? station.size() : EditDistance(place, LeadingWords(station, words)), whole,
                            i);
    }
    const std::size_t count = std::min(most, ranked.size());
    // Only the first count entries are put in order; the rest are left unsorted.
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(count), ranked.end());
    std::vector<std::string_view> names;
    // The views point into the stations' names, so they stay valid only while the list does.
    for (std::size_t i = 0; i < count; ++i) names.push_back(stations[std::get<3>(ranked[i])].name);
    return names;
}

}  // namespace corvane::files
