// Any bytes as the tide program's station list and, after the first NUL
// byte, its details file: no crash, never more stations than lines, every
// station in zone "0", zone names empty or of a zone name's form, and
// without details no kind and no zone name.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "files/WxtideStationList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto split = input.find('\0');
    const std::string_view text = input.substr(0, split);
    const std::string_view details = split == std::string_view::npos ? std::string_view{} : input.substr(split + 1);
    const auto stations = corvane::files::ParseWxtideStations(text, details);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (stations.size() > lines) std::abort();
    for (const auto& station : stations) {
        if (station.zone != "0") std::abort();
        if (corvane::files::ZoneNameOf(station.zoneName) != station.zoneName) std::abort();
        if (station.kind == corvane::files::PlaceKind::Town) std::abort();
        if (details.empty() && (station.kind != corvane::files::PlaceKind::UnknownStation || !station.zoneName.empty())) {
            std::abort();
        }
    }
    return 0;
}
