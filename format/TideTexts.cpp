/*
 * Turns a tide table's rows into text. TideRowTextsOf gives each row's time, value and letter as
 * separate captions, and TideHeadingText names the table's measure. TideLine joins every row into
 * one line, using TideKindText's words. Heights and current speeds take different units
 * throughout, chosen by solunar::IsHeight on the row's kind.
 */
#include "format/TideTexts.h"

#include <cstdio>

#include "format/NumberTexts.h"

namespace corvane::format {

namespace {

using solunar::TideEventKind;

// Inches per metre over twelve: about 3.2808 feet per metre.
constexpr double kFeetPerMetre = 39.370079 / 12;

// A number as the program wrote it: 1.50 reads back as 1.5.
std::string NumberText(double value) {
    char buffer[32];
    // %.15g drops trailing zeros, so 1.50 prints as 1.5; a negative zero is replaced by 0 so it
    // never prints as -0.
    std::snprintf(buffer, sizeof buffer, "%.15g", value == 0 ? 0.0 : value);
    return buffer;
}

std::string TypeLetter(const solunar::TideRow& row) {
    switch (row.Kind) {
        case TideEventKind::HighWater: return "H";
        case TideEventKind::LowWater: return "L";
        case TideEventKind::Slack: return "S";
        case TideEventKind::MaxFlood: return "F";
        case TideEventKind::MaxEbb: return "E";
        case TideEventKind::OtherCurrent: break;
    }
    // A current event the program names itself keeps its own text, trailing blanks and all.
    return row.OtherKind;
}

}  // namespace

TideRowTexts TideRowTextsOf(const solunar::TideRow& row) {
    TideRowTexts texts;
    // Minute 372 splits into hour 6 and minute 12.
    texts.TimeLabel = FormatDecimal(row.Minute / 60, 2, 0) + ":" + FormatDecimal(row.Minute % 60, 2, 0);
    texts.HeightLabel = solunar::IsHeight(row.Kind)
                            ? NumberText(row.Value) + "m / " + FormatDecimal(row.Value * kFeetPerMetre, 1, 2) + "ft"
                            : NumberText(row.Value) + " knots";
    texts.TypeLabel = TypeLetter(row);
    return texts;
}

std::string TideHeadingText(solunar::TideMeasure measure) {
    switch (measure) {
        case solunar::TideMeasure::Height: return "Height";
        case solunar::TideMeasure::Current: return "Current";
        case solunar::TideMeasure::None: break;
    }
    return {};
}

std::string TideKindText(const solunar::TideRow& row) {
    switch (row.Kind) {
        case TideEventKind::HighWater: return "high";
        case TideEventKind::LowWater: return "low";
        case TideEventKind::Slack: return "slack";
        case TideEventKind::MaxFlood: return "max flood";
        case TideEventKind::MaxEbb: return "max ebb";
        case TideEventKind::OtherCurrent: break;
    }
    // Cuts after the last non-blank; an empty or all-blank word gives an empty string, since npos
    // + 1 wraps to 0.
    return row.OtherKind.substr(0, row.OtherKind.find_last_not_of(' ') + 1);
}

std::string TideLine(const solunar::TideTable& table) {
    if (table.rows.empty()) return table.WxtideDesc;
    std::string text;
    char item[64];
    for (const solunar::TideRow& row : table.rows) {
        const std::string kind = TideKindText(row);
        if (solunar::IsHeight(row.Kind)) {
            std::snprintf(item, sizeof item, "%02d:%02d %s %.2f m", row.Minute / 60, row.Minute % 60, kind.c_str(),
                          row.Value);
        } else {
            std::snprintf(item, sizeof item, "%02d:%02d %s %.1f kn", row.Minute / 60, row.Minute % 60, kind.c_str(),
                          row.Value);
        }
        // Each item after the first is set off by two spaces.
        text += (text.empty() ? "" : "  ") + std::string(item);
    }
    return text;
}

}  // namespace corvane::format
