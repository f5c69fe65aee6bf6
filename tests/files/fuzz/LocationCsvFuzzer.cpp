// Any bytes as location.csv: no crash, never more than the list's limit,
// zones never longer than their field, zone names empty or of a zone name's
// form; picking any place read works too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/LocationCsv.h"
#include "files/LocationEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto places =
        corvane::files::ParseLocationCsv(std::string_view(reinterpret_cast<const char*>(data), size));
    if (places.size() > corvane::files::kMaxPlaces) std::abort();
    for (const auto& place : places) {
        if (place.zone.size() > corvane::files::kMaxZoneChars) std::abort();
        if (corvane::files::ZoneNameOf(place.zoneName) != place.zoneName) std::abort();
        if (place.kind != corvane::files::PlaceKind::Town) std::abort();
        const auto picked = corvane::files::DescribePickedPlace(place);
        if (picked.zone.Minutes() < 0 || picked.zone.Minutes() > 59) std::abort();
        static_cast<void>(corvane::files::CheckLocationEntry(place.name, picked.latitudeText, place.name));
    }
    return 0;
}
