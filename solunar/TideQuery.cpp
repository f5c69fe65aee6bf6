#include "solunar/TideQuery.h"

#include <cstdio>

#include "base/ShortText.h"

namespace corvane::solunar {

TideQueryKey MakeTideQueryKey(const TideQuery& query) {
    return {query.LocationDesc, std::to_string(query.Date.Year), TwoDigits(query.Date.Month),
            TwoDigits(query.Date.Day), query.Zone.ZoneHours() + (query.Zone.DaylightSaving ? 60.0 : 0.0)};
}

std::string TideZoneText(const TideQuery& query) {
    // The whole offset as one bias, so that saving across Greenwich turns the
    // sign instead of writing a negative hour.
    return BiasText(UtcOffset{static_cast<int>(query.Zone.Total().count()), false});
}

std::vector<std::string> TideProgramArguments(const TideQuery& query, const std::filesystem::path& textFile,
                                              int days) {
    char start[32];
    std::snprintf(start, sizeof start, "%04d:%02d:%02d:00:00", query.Date.Year, query.Date.Month, query.Date.Day);
    return {"-nowarn", "-gstart", start, "-tz", TideZoneText(query), "-location", query.LocationDesc,
            "-units", "m", "-text", std::to_string(days), "-csv", "-textfile", textFile.string()};
}

}  // namespace corvane::solunar
