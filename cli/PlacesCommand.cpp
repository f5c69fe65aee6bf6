/*
 * Runs the `places` command, which lists the places a typed name is found as, or the towns nearest
 * a point, as text lines or a JSON array. RunPlacesCommand checks the arguments and reads the
 * place lists from the data folder. FoundPlaces turns the search result, or the whole town list,
 * into rows. It sorts them by distance when --near is given, cuts them to kMostCandidates and only
 * then resolves each row's zone name and tide station. WriteText or WriteJson prints the rows.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/PlaceNotFound.h"
#include "cli/PlaceOptions.h"
#include "core/InstallFolders.h"
#include "core/ZoneInForce.h"
#include "files/LocationEntry.h"
#include "files/PlaceFinder.h"
#include "files/StationSearch.h"
#include "format/NearbyStationText.h"

namespace corvane::cli {

namespace {

constexpr KnownOption kOptions[] = {{"--near", true}, {"--json", false}, {"--help", false}};

constexpr const char* kUsage =
    "usage: corvane-cli places TEXT [--near LAT,LON] [--json]\n"
    "       corvane-cli places --near LAT,LON [--json]\n"
    "The towns and tide stations the name TEXT is found as, as --location and\n"
    "`settings set location` find it: an exact name of the lists, else every town whose\n"
    "own part (before the first comma), or whole, is TEXT regardless of letter case,\n"
    "accents, punctuation and blanks (\"seattle\", \"Bodo\", \"brest france\"), or the\n"
    "tide stations so named when no town is; at most ten. A name found as none gives\n"
    "status 2 and the closest names.\n"
    "With --near only, the ten towns nearest the point LAT,LON (degrees, north and east\n"
    "positive); with TEXT too, the places found, nearest first, with their distances.\n"
    "One place a line: its kind (town, tide, current), latitude and longitude, its zone\n"
    "(a zone name, else the list's offset), its full name (what --location takes), and\n"
    "the tide station that gives its tides: its own, or the nearest within 30 km.\n"
    "--json gives an array of {\"name\", \"kind\" (town, tide, current), \"latitude\",\n"
    "\"longitude\", \"zone\" (a name or null), \"utc_offset\" (the list's, \"+HH:MM\"),\n"
    "\"tide_station\" ({\"name\", \"distance_km\"} or null)}, with \"distance_km\" when\n"
    "--near is given.\n";

// distanceKm is set only when --near is given, and then for every row alike.
struct PlaceRow {
    files::NamedPlace place;
    std::optional<double> distanceKm;
};

// Towns are "town"; other kinds take the station kind name.
std::string KindName(files::PlaceKind kind) {
    return kind == files::PlaceKind::Town ? "town" : std::string(files::StationKindName(kind));
}

// The offset written in the list entry's own zone field. It is used in text when no zone name is
// resolved, and always as the JSON utc_offset.
std::string ListOffset(const files::PlaceEntry& entry) { return OffsetText(files::ZoneBiasFromText(entry.zone)); }

// The places the lists give for TEXT (or every town), or why none; with
// `near` nearest first. At most kMostCandidates, each with what picking it sets.
Result<std::vector<PlaceRow>> FoundPlaces(const ParsedArguments& parsed, const std::optional<PointDeg>& near,
                                          const files::PlaceLists& lists) {
    std::vector<files::PlaceEntry> entries;
    // Without TEXT every town is listed; RunPlacesCommand allows this only when --near is given.
    if (parsed.positionals.empty()) {
        entries = lists.places;
    } else {
        const std::string& text = parsed.positionals[0];
        const files::PlaceSearch search = files::FindPlace(text, lists);
        if (search.found) {
            // One exact find gives one row, even when --near is given.
            entries.push_back(search.found->place);
        } else if (search.several) {
            entries = search.fitting;
        } else {
            return PlaceNotFound(text, search);
        }
    }
    std::vector<PlaceRow> rows;
    for (const files::PlaceEntry& entry : entries) {
        std::optional<double> distanceKm;
        if (near) distanceKm = files::GreatCircleKm(near->latitude, near->longitude, entry.latitude, entry.longitude);
        // Rows start with the entry alone; the zone name and tide station are looked up after the
        // cut below, for the kept rows only.
        rows.push_back({files::NamedPlace{entry, "", std::nullopt}, distanceKm});
    }
    if (near) {
        // Stable, so places at equal distance keep the list's order; every row has a distance here
        // because near is set.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const PlaceRow& a, const PlaceRow& b) { return *a.distanceKm < *b.distanceKm; });
    }
    if (rows.size() > files::kMostCandidates) rows.resize(files::kMostCandidates);
    // Each kept row is replaced by the lists' full NamedPlace for its entry.
    for (PlaceRow& row : rows) row.place = files::NamedPlaceOf(row.place.place, lists);
    return rows;
}

void WriteText(const std::vector<PlaceRow>& rows, std::ostream& out) {
    for (const PlaceRow& row : rows) {
        const files::PlaceEntry& entry = row.place.place;
        // Width 9 with four decimals: latitude -4.4861 prints as "  -4.4861".
        char position[48];
        std::snprintf(position, sizeof position, "%9.4f %9.4f  ", static_cast<double>(entry.latitude),
                      static_cast<double>(entry.longitude));
        char kind[16];
        // The kind name is padded to eight columns, so the positions line up.
        std::snprintf(kind, sizeof kind, "%-8s", KindName(entry.kind).c_str());
        out << kind << position;
        if (row.distanceKm) {
            char distance[32];
            std::snprintf(distance, sizeof distance, "%9.1f km  ", *row.distanceKm);
            out << distance;
        }
        // The zone name when one was resolved, else the list's offset.
        out << (row.place.zoneName.empty() ? ListOffset(entry) : row.place.zoneName) << "  " << entry.name
            << "  (tides: " << TideStationText(row.place) << ")\n";
    }
}

// Rounds to one decimal: 12.345 km becomes 123.45, rounds to 123, then gives 12.3.
double TenthsOf(double value) { return std::round(value * 10) / 10; }

void WriteJson(const std::vector<PlaceRow>& rows, std::ostream& out) {
    nlohmann::json list = nlohmann::json::array();
    for (const PlaceRow& row : rows) {
        const files::PlaceEntry& entry = row.place.place;
        // tide_station stays JSON null when the place has no tide station.
        nlohmann::json tides = nullptr;
        if (row.place.tides) {
            tides = {{"name", row.place.tides->station.name}, {"distance_km", TenthsOf(row.place.tides->distanceKm)}};
        }
        nlohmann::json place = {{"name", entry.name},
                                {"kind", KindName(entry.kind)},
                                {"latitude", files::StoredDegrees(entry.latitude)},
                                {"longitude", files::StoredDegrees(entry.longitude)},
                                {"zone", row.place.zoneName.empty() ? nlohmann::json(nullptr) : nlohmann::json(row.place.zoneName)},
                                {"utc_offset", ListOffset(entry)},
                                {"tide_station", tides}};
        if (row.distanceKm) place["distance_km"] = TenthsOf(*row.distanceKm);
        list.push_back(std::move(place));
    }
    // The array is indented by two spaces, with one object per place.
    out << list.dump(2) << '\n';
}

}  // namespace

// The settings model is not read; the place lists alone give the answer.
int RunPlacesCommand(std::span<const std::string> args, SettingsModel&, std::ostream& out, std::ostream& err) {
    const Result<ParsedArguments> parsed = ParseArguments(args, kOptions, "places");
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    const auto fail = [&err](const Error& error, int status) {
        err << "corvane-cli places: " << error.message << '\n';
        return status;
    };
    if (!parsed) return fail(parsed.error(), kExitUsage);
    // Only one TEXT is taken; a second positional is refused.
    if (parsed->positionals.size() > 1) {
        return fail(Fail(ErrorCode::BadSyntax, "unexpected argument " + Quoted(parsed->positionals[1])), kExitUsage);
    }
    const Result<std::optional<PointDeg>> near = ReadNearPoint(*parsed);
    if (!near) return fail(near.error(), kExitUsage);
    if (parsed->positionals.empty() && !*near) {
        return fail(Fail(ErrorCode::Missing, "missing TEXT, the name of a place, or --near LAT,LON"), kExitUsage);
    }
    const files::PlaceLists lists = files::ReadPlaceLists(ResolveInstallFolders(ExecutableFolder(), {}).dataFolder);
    // An empty place list is a problem with the installation, so it exits with kExitFailure rather
    // than the usage status.
    if (lists.places.empty()) {
        return fail(Fail(ErrorCode::Missing, "the place list location.csv is missing from the data folder"),
                    kExitFailure);
    }
    const Result<std::vector<PlaceRow>> rows = FoundPlaces(*parsed, *near, lists);
    // A name found as nothing comes back from FoundPlaces and exits with kExitUsage.
    if (!rows) return fail(rows.error(), kExitUsage);
    if (parsed->Has("--json")) {
        WriteJson(*rows, out);
    } else {
        WriteText(*rows, out);
    }
    return kExitOk;
}

}  // namespace corvane::cli
