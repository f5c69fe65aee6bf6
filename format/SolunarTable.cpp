/*
 * Maps a format name to its TableFormat by exact, case-sensitive comparison.
 */
#include "format/SolunarTable.h"

namespace corvane::format {

std::optional<TableFormat> TableFormatNamed(std::string_view name) {
    if (name == "text") return TableFormat::Text;
    if (name == "csv") return TableFormat::Csv;
    if (name == "json") return TableFormat::Json;
    if (name == "ics") return TableFormat::Ics;
    // Any other spelling, such as "CSV", gives no value, and the caller decides what to do with
    // it.
    return std::nullopt;
}

}  // namespace corvane::format
