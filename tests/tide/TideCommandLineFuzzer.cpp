#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tide/StationName.h"
#include "tide/TideCommandLine.h"
#include "tide/TideFile.h"

// The tide program's arguments come from another program and from a place
// name a user may have typed: split the input at NUL bytes into arguments.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += static_cast<char>(data[i]);
        }
    }
    const auto parsed = corvane::tide::ParseTideCommandLine(arguments);
    if (!parsed.request) {
        (void)corvane::tide::FormatErrorFile(parsed.request.error().message);
        return 0;
    }
    const std::string name = corvane::tide::Latin1FromArgument(parsed.request->location);
    (void)corvane::tide::LooseKey(name);
    (void)corvane::tide::FormatErrorFile("no tide station is named \"" + corvane::tide::Printable(name) + "\"");
    return 0;
}
