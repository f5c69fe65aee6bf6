#pragma once

#include <string>
#include <string_view>

namespace corvane {

// A field of an RFC 4180 row: in double quotes, with its quotes doubled,
// when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

}  // namespace corvane
