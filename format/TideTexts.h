#pragma once

// The captions of a tide table read from the tide program: its heading and
// each row's time, height or speed, and event letter, as the Solunar Effect
// window, the day's text and JSON, and the report show them.

#include <string>

#include "solunar/TideTable.h"

namespace corvane::format {

struct TideRowTexts {
    std::string TimeLabel;    // "06:12"
    std::string HeightLabel;  // "1.5m / 4.92ft" or "2.1 knots"
    std::string TypeLabel;    // "H", "L", "S", "F", "E", or another current event's own word
};

TideRowTexts TideRowTextsOf(const solunar::TideRow& row);

// "Height", "Current", or empty for a table without rows.
std::string TideHeadingText(solunar::TideMeasure measure);

// "high", "low", "slack", "max flood", "max ebb", or another current event's
// own word without its trailing blanks.
std::string TideKindText(const solunar::TideRow& row);

// "06:12 high 1.52 m  12:30 low 0.31 m", or the table's status when it has no rows.
std::string TideLine(const solunar::TideTable& table);

}  // namespace corvane::format
