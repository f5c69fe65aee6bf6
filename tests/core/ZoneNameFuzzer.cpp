// Any bytes as a zone name, and the eight bytes before it as an instant:
// no crash; a zone found answers for any instant from 1900 to 2200, its
// offsets within a day, its clock readings mapping back, its days in order
// with their changes inside them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/ZoneRules.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int64_t raw = 0;
    if (size >= sizeof raw) {
        std::memcpy(&raw, data, sizeof raw);
        data += sizeof raw;
        size -= sizeof raw;
    }
    const auto zone = corvane::ZoneNamed(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!zone) return 0;
    using namespace std::chrono;
    const corvane::Instant earliest = sys_days{year{1900} / 1 / 1};
    const corvane::Instant latest = sys_days{year{2200} / 1 / 1};
    const auto span = (latest - earliest).count();
    const corvane::Instant at = earliest + seconds{static_cast<std::int64_t>(static_cast<std::uint64_t>(raw) % span)};
    const corvane::ZoneOffset offset = zone->OffsetAt(at);
    if (offset.East > hours{24} || offset.East < -hours{24}) std::abort();
    const corvane::DateTime local = zone->LocalTime(at);
    const corvane::UniversalReading back = zone->UniversalOf(local);
    if (back.Reading == corvane::ClockReading::Unique && back.At != at) std::abort();
    const corvane::ZoneDay day = zone->Day(local.Date());
    if (day.Start > day.End || day.AtStart != zone->OffsetAt(day.Start)) std::abort();
    corvane::Instant previous = day.Start;
    for (const corvane::ZoneChange& change : day.Changes) {
        if (change.At <= previous || change.At >= day.End || change.After != zone->OffsetAt(change.At)) std::abort();
        previous = change.At;
    }
    return 0;
}
