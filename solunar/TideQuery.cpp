#include "solunar/TideQuery.h"

#include "core/ShortText.h"

namespace corvane::solunar {

TideQueryKey MakeTideQueryKey(const TideQuery& query) {
    double zone = query.TimeZoneHrs + query.TimeZoneMin / 60.0;
    if (query.TimeZoneSgn == "-") zone = -zone;
    return {query.LocationDesc, std::to_string(query.Year), TwoDigits(query.Month), TwoDigits(query.Day),
            zone + 60.0 * query.DayLightSaving};
}

std::string TideZoneText(const TideQuery& query) {
    // Counted in minutes so that saving across Greenwich ("-00:30" and saving)
    // turns the sign instead of writing a negative hour.
    const int bias = query.TimeZoneHrs * 60 + query.TimeZoneMin;
    const int minutesEast = (query.TimeZoneSgn == "-" ? -bias : bias) + 60 * query.DayLightSaving;
    const int magnitude = minutesEast < 0 ? -minutesEast : minutesEast;
    return (minutesEast < 0 ? "-" : "+") + TwoDigits(magnitude / 60) + ":" + TwoDigits(magnitude % 60);
}

std::vector<std::string> TideProgramArguments(const TideQuery& query, const std::filesystem::path& textFile) {
    std::string start = std::to_string(query.Year);
    start.insert(0, start.size() < 4 ? 4 - start.size() : 0, '0');
    start += ":" + TwoDigits(query.Month) + ":" + TwoDigits(query.Day) + ":01:00";
    return {"-nowarn", "-gstart", start, "-tz", TideZoneText(query), "-location", query.LocationDesc,
            "-units", "m", "-text", "1", "-csv", "-textfile", textFile.string()};
}

}  // namespace corvane::solunar
