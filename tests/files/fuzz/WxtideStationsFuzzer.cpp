// Any bytes as the tide program's station list: no crash, never more
// stations than lines, every station in zone "0".
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "files/WxtideStationList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto stations = corvane::files::ParseWxtideStations(text);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (stations.size() > lines) std::abort();
    for (const auto& station : stations) {
        if (station.zone != "0") std::abort();
    }
    return 0;
}
