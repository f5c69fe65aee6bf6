#include "format/TableTides.h"

#include "solunar/DayInZone.h"
#include "solunar/TideRunner.h"

namespace corvane::format {

const std::string& TideStationOf(const DaySettings& settings) {
    return settings.TideStation.empty() ? settings.Settings.LocationDesc : settings.TideStation;
}

std::optional<LocalDate> AddTableTides(std::vector<TableDay>& days, const DaySettings& settings) {
    const std::string program = solunar::FindTideProgram();
    const ZoneInForce zone(settings.Settings.Zone);
    // The tide program takes one offset a run: one span for each stretch of
    // days that begin in the same offset, rows then moved to their own.
    for (std::size_t first = 0; first < days.size();) {
        const UtcOffset offset = days[first].Result.Zone;
        std::size_t end = first + 1;
        while (end < days.size() && days[end].Result.Zone == offset) ++end;
        solunar::SpanTides span = solunar::RunSpanTides({TideStationOf(settings), days[first].Result.Day.Date, offset},
                                                        static_cast<int>(end - first), program);
        for (std::size_t i = first; i < end; ++i) {
            DayResult& day = days[i].Result;
            day.Tide = std::move(span.tables[i - first]);
            if (day.Tide) solunar::ShowRowsInOwnOffsets(*day.Tide, day.Day.Date, offset, zone);
        }
        if (span.stalledFrom) {
            for (std::size_t i = end; i < days.size(); ++i) days[i].Result.Tide = solunar::NoTideInformation();
            return span.stalledFrom;
        }
        first = end;
    }
    return std::nullopt;
}

}  // namespace corvane::format
