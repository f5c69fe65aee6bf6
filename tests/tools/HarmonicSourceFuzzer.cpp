// Any bytes as one line of the worldwide generator's source: no crash, and a
// station read has a name, a position on the globe and, unless it is a
// subordinate station, constituents with amplitudes of zero or more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/tide_worldwide/HarmonicSource.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane::tide::worldwide;
    const corvane::Result<SourceStation> parsed =
        ParseSourceLine(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) {
        if (parsed.error().message.empty()) std::abort();
        return 0;
    }
    const SourceStation& station = *parsed;
    if (station.name.empty() || station.latitudeDeg < -90 || station.latitudeDeg > 90 ||
        station.longitudeDeg < -180 || station.longitudeDeg > 180) {
        std::abort();
    }
    if (!station.offsets && station.terms.empty()) std::abort();
    for (const SourceTerm& term : station.terms) {
        if (!(term.amplitudeM >= 0)) std::abort();
    }
    (void)DatumOf(station);
    return 0;
}
