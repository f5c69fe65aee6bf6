#pragma once

#include <string>
#include <string_view>

namespace corvane {

// A text a spreadsheet will not run: one that begins with "=", "+", "-",
// "@", a tab or a carriage return gets a leading "'", unless it is a number
// or a clock time ("-12.5", "-05:00"), which stays as it is.
std::string SpreadsheetSafe(std::string_view text);

// The text as SpreadsheetSafe wrote it: the guarding "'" dropped.
std::string_view WithoutSpreadsheetGuard(std::string_view text);

// A field of an RFC 4180 row, made SpreadsheetSafe: in double quotes, with
// its quotes doubled, when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

}  // namespace corvane
