/*
 * Lists the tide program's stations. ReadQuery turns the parsed words into a StationQuery holding
 * an optional name text and an optional point. FindStations filters the installed list with that
 * query, and WriteText or WriteJson prints the result. Distances appear only for entries whose
 * distanceKm is set. An empty installed list is reported as a failure, not printed as an empty
 * answer.
 */
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/InstalledStations.h"
#include "cli/PlaceOptions.h"
#include "files/StationSearch.h"

namespace corvane::cli {

namespace {

constexpr KnownOption kOptions[] = {{"--near", true}, {"--json", false}, {"--help", false}};

constexpr const char* kUsage =
    "usage: corvane-cli stations [TEXT] [--near LAT,LON] [--json]\n"
    "The tide program's stations whose name holds TEXT (any letter case), or all of\n"
    "them: one a line, its kind (tide: heights, current: speeds, unknown), with --near\n"
    "its distance in km from the point LAT,LON (degrees, north and east positive),\n"
    "nearest first, and its full name, which is what `day --tides --location` wants.\n"
    "--json gives an array of {\"name\", \"kind\", \"latitude\", \"longitude\"} objects,\n"
    "with \"distanceKm\" when --near is given.\n";

Result<files::StationQuery> ReadQuery(const ParsedArguments& parsed) {
    // At most one positional is taken as the search text; without one the text stays empty.
    if (parsed.positionals.size() > 1) {
        return Fail(ErrorCode::BadSyntax, "unexpected argument " + Quoted(parsed.positionals[1]));
    }
    files::StationQuery query;
    if (!parsed.positionals.empty()) query.text = parsed.positionals[0];
    const Result<std::optional<PointDeg>> near = ReadNearPoint(parsed);
    if (!near) return near.error();
    // The point is copied only when --near was given; otherwise the query carries no coordinates.
    if (*near) {
        query.latitudeDeg = (*near)->latitude;
        query.longitudeDeg = (*near)->longitude;
    }
    return query;
}

void WriteText(const std::vector<files::FoundStation>& found, std::ostream& out) {
    for (const files::FoundStation& entry : found) {
        char kind[16];
        // The kind is left-aligned and padded to eight characters, so the names line up; the
        // distance column follows only when a distance exists.
        std::snprintf(kind, sizeof kind, "%-8s", std::string(files::StationKindName(entry.station.kind)).c_str());
        out << kind;
        if (entry.distanceKm) {
            char distance[32];
            // The distance is right-aligned in nine characters with one decimal, e.g. 12.34 prints
            // as "     12.3 km  ".
            std::snprintf(distance, sizeof distance, "%9.1f km  ", *entry.distanceKm);
            out << distance;
        }
        out << entry.station.name << '\n';
    }
}

// To 1/steps of a unit: the list's coordinates have four decimals, a
// float would show its binary error.
double Rounded(double value, double steps) {
    // For example, 51.50739999 with steps 1e4 becomes round(515073.9999) / 1e4 = 51.5074.
    return std::round(value * steps) / steps;
}

void WriteJson(const std::vector<files::FoundStation>& found, std::ostream& out) {
    nlohmann::json list = nlohmann::json::array();
    for (const files::FoundStation& entry : found) {
        nlohmann::json station = {{"name", entry.station.name},
                                  {"kind", files::StationKindName(entry.station.kind)},
                                  {"latitude", Rounded(entry.station.latitude, 1e4)},
                                  {"longitude", Rounded(entry.station.longitude, 1e4)}};
        if (entry.distanceKm) station["distanceKm"] = Rounded(*entry.distanceKm, 10);
        list.push_back(std::move(station));
    }
    // Indent of two spaces; the replace handler substitutes invalid UTF-8 in a station name
    // instead of throwing.
    out << list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace

int RunStationsCommand(std::span<const std::string> args, SettingsModel&, std::ostream& out, std::ostream& err) {
    const Result<ParsedArguments> parsed = ParseArguments(args, kOptions, "stations");
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    // A parse error is carried into the query result, so both kinds of error take the one report
    // below.
    const Result<files::StationQuery> query = parsed ? ReadQuery(*parsed) : Result<files::StationQuery>(parsed.error());
    if (!query) {
        err << "corvane-cli stations: " << query.error().message << '\n';
        return kExitUsage;
    }
    const files::PlaceList stations = ReadInstalledStations();
    if (stations.empty()) {
        err << "corvane-cli stations: the station list WXTIDE32.DAT is missing from the data folder\n";
        return kExitFailure;
    }
    const std::vector<files::FoundStation> found = files::FindStations(*query, stations);
    // Reached only when the query succeeded, which needs a successful parse, so parsed holds a
    // value here.
    if (parsed->Has("--json")) {
        WriteJson(found, out);
    } else {
        WriteText(found, out);
    }
    return kExitOk;
}

}  // namespace corvane::cli
