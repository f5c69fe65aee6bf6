/*
 * Builds the text of the tide program's answer file. The file has a station line, then a heading
 * chosen by station kind and units, then one comma-separated line per event, shifted to the
 * requested zone and rounded to the minute. Error answers instead get a single "ERROR:" line.
 */
#include "tide/TideFile.h"

#include <cmath>
#include <cstdio>

#include "tide/EpochSeconds.h"
#include "tide/StationName.h"

namespace corvane::tide {

namespace {

constexpr double kMetresPerFoot = 0.3048;

// snprintf cuts any output longer than 127 characters rather than overrunning the buffer. The
// patterns used here print only a few numbers each.
std::string Format(const char* pattern, auto... values) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, values...);
    return buffer;
}

std::string Heading(StationKind kind, bool heightsInFeet) {
    const char* value = kind == StationKind::Current ? "Speed (knots)" : heightsInFeet ? "Height (ft)" : "Height (m)";
    return std::string("Year,Month,Day,Hour,Minute,") + value + ",Type\r\n";
}

std::string EventLine(const TideEvent& event, StationKind kind, UtcOffset zone, bool heightsInFeet) {
    const double localSeconds = event.utcSeconds + SecondsEast(zone);
    // Rounds to the nearest whole minute. For example, 3629 local seconds is 60.48 minutes, which
    // rounds to 60, so 01:00:29 prints as 01:00 while 01:00:30 prints as 01:01.
    const DateTime at = CivilFromSeconds(std::round(localSeconds / 60.0) * 60.0);
    // Only tide heights are converted to feet, for example 1.00 m / 0.3048 gives 3.28 ft. Current
    // speeds stay in knots whatever the unit flag says.
    const double value = kind == StationKind::Tide && heightsInFeet ? event.level / kMetresPerFoot : event.level;
    // Never print "-0.00".
    const double shown = std::fabs(value) < 0.005 ? 0.0 : value;
    return Format("%04d,%02d,%02d,%02d,%02d,%.2f,", at.Year, at.Month, at.Day, at.Hour, at.Minute, shown) +
           EventCode(event.type) + "\r\n";
}

}  // namespace

std::string FormatTideFile(const StationEntry& station, StationKind kind, const std::vector<TideEvent>& events,
                           UtcOffset zone, bool heightsInFeet) {
    std::string text = Printable(station.name) + Format(",%.4f,%.4f\r\n", station.latitudeDeg, station.longitudeDeg);
    text += Heading(kind, heightsInFeet);
    for (const TideEvent& event : events) {
        text += EventLine(event, kind, zone, heightsInFeet);
    }
    return text;
}

std::string FormatErrorFile(const std::string& message) {
    // Not cut: the message must keep the file's name and the reason, and
    // any station name in it has been cut already.
    return "ERROR: " + Printable(message, std::string::npos) + "\r\n";
}

}  // namespace corvane::tide
