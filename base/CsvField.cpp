#include "base/CsvField.h"

#include <algorithm>

namespace corvane {

namespace {

constexpr std::string_view kFormulaStarts = "=+-@\t\r";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A sign, then digits with decimal points or colons: nothing a spreadsheet
// could read as a formula.
bool IsNumberOrTime(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    return !text.empty() && IsDigit(text.front()) &&
           std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.' || c == ':'; });
}

// Quotes before such a text are guarded too, so that dropping the guard
// gives back exactly what was written.
bool NeedsGuard(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of('\''), text.size()));
    return !text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos && !IsNumberOrTime(text);
}

}  // namespace

std::string SpreadsheetSafe(std::string_view text) {
    return NeedsGuard(text) ? "'" + std::string(text) : std::string(text);
}

std::string_view WithoutSpreadsheetGuard(std::string_view text) {
    return text.starts_with('\'') && NeedsGuard(text.substr(1)) ? text.substr(1) : text;
}

std::string CsvField(std::string_view text) {
    const std::string safe = SpreadsheetSafe(text);
    if (safe.find_first_of(",\"\r\n") == std::string::npos) return safe;
    std::string quoted = "\"";
    for (char c : safe) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace corvane
