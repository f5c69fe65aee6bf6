#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tide/CheckedDatabases.h"
#include "tide/FoundStations.h"

// The tide program's memories live in a folder the user can write to: any
// text there must read as some lines or none, and what is read must write
// back to text that reads the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto checked = corvane::tide::ReadCheckedDatabases(text);
    if (corvane::tide::ReadCheckedDatabases(corvane::tide::FormatCheckedDatabases(checked)) != checked) __builtin_trap();
    const auto found = corvane::tide::ReadFoundStations(text);
    if (corvane::tide::ReadFoundStations(corvane::tide::FormatFoundStations(found)) != found) __builtin_trap();
    return 0;
}
