// Any bytes as the tide program's station list: no crash, never more than
// the list's limit, every station in zone "0".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/WxtideStationList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto stations = corvane::files::ParseWxtideStations(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (stations.size() > corvane::files::kMaxPlaces) std::abort();
    for (const auto& station : stations) {
        if (station.zone != "0") std::abort();
    }
    return 0;
}
