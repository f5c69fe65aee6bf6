#include "files/PredictionSettingsFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "core/MonthPrediction.h"
#include "base/Numbers.h"
#include "core/UserSettings.h"
#include "core/ZoneInForce.h"
#include "core/SettingKeys.h"
#include "base/ShortText.h"
#include "files/TextEncoding.h"
#include "files/TextLines.h"

namespace corvane::files {

namespace {

constexpr std::array<std::size_t, 7> kFieldsPerLine{9, 6, 3, 6, 5, 4, 1};
constexpr std::size_t kSixLines = 6;

// ---- Writing

std::string TextField(std::string_view text) {
    std::string field = "\"";
    for (const char c : text) {
        // The format has no escape for a quote, and a line end would split the line.
        field += c == '"' ? '\'' : (c == '\r' || c == '\n') ? ' ' : c;
    }
    return field + "\"";
}

// Plain decimal without an exponent, shortest form that reads back the same.
std::string NumberField(double value) {
    char buffer[400];
    // Fixed notation never writes an exponent, so a double near 1e308 needs over 300 characters,
    // which fits the 400-byte buffer. On a to_chars error the field becomes "0".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

std::string ColorField(int color) { return " " + IntToSetting(color); }

// ---- Reading

struct Field {
    std::string text;
    bool quoted = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits one line into fields, or says why the line is not well formed.
Result<std::vector<Field>> SplitFields(std::string_view line) {
    std::vector<Field> fields;
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        Field field;
        if (at < line.size() && line[at] == '"') {
            // A quoted field ends at the very next quote, because the format has no escape for
            // one. A comma inside the quotes stays in the text, as in "Smith, Bay".
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos) return Fail(ErrorCode::BadSyntax, "a quoted text is not closed");
            field.text = std::string(line.substr(at + 1, close - at - 1));
            field.quoted = true;
            at = close + 1;
            while (at < line.size() && IsBlank(line[at])) ++at;
            // After the closing quote only blanks may come before the comma or the line's end, so
            // "ab"x is refused.
            if (at < line.size() && line[at] != ',') {
                return Fail(ErrorCode::BadSyntax,
                            "field " + std::to_string(fields.size() + 1) + " goes on after its closing quote");
            }
        } else {
            // An unquoted field runs to the next comma or the end of the line, with its blanks
            // trimmed; any quote found inside it makes the line malformed.
            const std::size_t comma = std::min(line.find(',', at), line.size());
            field.text = std::string(TrimBlanks(line.substr(at, comma - at)));
            if (field.text.find('"') != std::string::npos) {
                return Fail(ErrorCode::BadSyntax, "field " + std::to_string(fields.size() + 1) + " holds a stray quote");
            }
            at = comma;
        }
        fields.push_back(std::move(field));
        // The loop ends only when a field reaches the line's end. So an empty line gives one empty
        // field, and "a," gives two fields, the second one empty.
        if (at >= line.size()) return fields;
        ++at;  // the comma
    }
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // CR, LF and CR LF each end one line; a CR LF pair is stepped over as a single line end.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text after the last line end forms a line of its own, so a file need not end with a line
    // break.
    if (start < text.size()) lines.push_back(text.substr(start));
    // Blank lines after the last one are harmless.
    while (!lines.empty() && TrimBlanks(lines.back()).empty()) lines.pop_back();
    return lines;
}

std::string Shown(std::string_view text) {
    std::string shown = "\"";
    // Control characters are shown as '?', so a refusal message quotes the field without carrying
    // them.
    for (const char c : text) shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
    return shown + "\"";
}

// How a field is checked: by the store's rule for the key it fills, and by
// what the file format asks beyond that.
struct FieldRule {
    std::string_view name;
    const settings::Key* key = nullptr;  // the store's rule, if any
    bool mayBeEmpty = true;              // empty keeps the stored value or reads as the default
    bool wholeNumber = false;
    bool phaseTiming = false;            // "Y" or "N" as its first character
};

// Whether a field can be used (why not, when not).
Result<void> CheckField(const FieldRule& rule, std::string_view text) {
    const auto problem = [&](ErrorCode code, std::string_view why) {
        return Fail(code, std::string(rule.name) + " " + Shown(text) + " " + std::string(why));
    };
    // This check runs before the emptiness test, so a quoted field holding only a tab is refused
    // as a control character rather than read as empty.
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) return problem(ErrorCode::BadSyntax, "holds a control character");
    }
    if (text.empty()) {
        if (rule.mayBeEmpty) return {};
        return problem(ErrorCode::Missing, "is empty");
    }
    if (rule.wholeNumber && !ParseInteger(text, kHandWritten)) return problem(ErrorCode::BadSyntax, "is not a whole number");
    if (rule.phaseTiming && text.front() != 'Y' && text.front() != 'N') return problem(ErrorCode::BadSyntax, "is not Y or N");
    // The store's rule sees the text trimmed of blanks, so a colour written as " 255" passes. The
    // checks above saw the untrimmed text.
    if (rule.key != nullptr) {
        if (const Result<void> checked = CheckSetting(*rule.key, TrimBlanks(text)); !checked) {
            return problem(checked.error().code, checked.error().message);
        }
    }
    return {};
}

// Holds one rule list per line, in field order, built on the first call and kept from then on.
// Rules from `text` and `optional` allow an empty field; rules from `whole` demand a non-empty
// whole number. The sign, longitude, latitude and zone name are spelled out because they must not
// be empty yet are not whole numbers. The phase timing has no store key, only its Y-or-N test.
// Each list matches its kFieldsPerLine count, so every field read is checked.
const std::array<std::vector<FieldRule>, 7>& FieldRules() {
    using namespace settings;
    const auto text = [](std::string_view name, const Key& key) { return FieldRule{name, &key}; };
    const auto whole = [](std::string_view name, const Key& key) { return FieldRule{name, &key, false, true}; };
    const auto optional = [](std::string_view name, const Key& key) { return FieldRule{name, &key, true}; };
    static const std::array<std::vector<FieldRule>, 7> rules{{
        {text("the category type", kCategoryType), text("the best category name", kCategoryName[0]),
         whole("the best colour", kCategoryColor[0]), text("the good category name", kCategoryName[1]),
         whole("the good colour", kCategoryColor[1]), text("the fair category name", kCategoryName[2]),
         whole("the fair colour", kCategoryColor[2]), text("the poor category name", kCategoryName[3]),
         whole("the poor colour", kCategoryColor[3])},
        {optional("the Full Moon setting", kFullSetting), optional("the Last Quarter setting", kLastSetting),
         optional("the New Moon setting", kNewSetting), optional("the First Quarter setting", kFirstSetting),
         optional("the hemisphere", kHemisphere), FieldRule{"the phase timing", nullptr, true, false, true}},
        {whole("the time zone hours", kTimeZoneHrs), whole("the time zone minutes", kTimeZoneMin),
         FieldRule{"the time zone sign", &kTimeZoneSgn, false}},
        {text("the report title", kReportHeading[0]), text("heading 1", kReportHeading[1]),
         text("heading 2", kReportHeading[2]), text("heading 3", kReportHeading[3]),
         text("heading 4", kReportHeading[4]), text("heading 5", kReportHeading[5])},
        {whole("the daylight saving", kDayLightSaving), FieldRule{"the longitude", &kLongitude, false},
         FieldRule{"the latitude", &kLatitude, false}, text("the location name", kLocationDesc),
         text("the location short name", kLocationAbbrev)},
        {whole("the major period", kActivityMajorPeriod), whole("the minor period", kActivityMinorPeriod),
         whole("the activity time adjustment", kActivityTimeAdjustment),
         whole("the lunitidal adjustment", kLunitidalAdjustment)},
        {FieldRule{"the zone name", &kTimeZoneName, false}},
    }};
    return rules;
}

// The refusal of a file, naming the line at fault (0 for the file as a whole).
Error Refuse(int line, Error error) {
    if (line > 0) error.subject = "line " + std::to_string(line);
    return error;
}

PredictionSettings FromFields(const std::array<std::vector<Field>, 7>& lines) {
    const auto text = [&](std::size_t line, std::size_t field) -> const std::string& {
        return lines[line - 1][field - 1].text;
    };
    PredictionSettings s;
    s.CategoryType = text(1, 1);
    for (std::size_t k = 0; k < 4; ++k) {
        s.CategoryNames[k] = text(1, 2 + 2 * k);
        s.ColorTexts[k] = text(1, 3 + 2 * k);
        s.PhaseSettings[k] = text(2, 1 + k);
        s.Solunar[k] = text(6, 1 + k);
    }
    // An empty hemisphere or phase timing reads as "N". A longer timing keeps only its first
    // letter, so "Yes" gives "Y".
    s.Hemisphere = text(2, 5).empty() ? "N" : text(2, 5);
    s.PhaseTiming = text(2, 6).empty() ? "N" : text(2, 6).substr(0, 1);
    s.TimeZoneHrs = text(3, 1);
    s.TimeZoneMin = text(3, 2);
    s.TimeZoneSgn = text(3, 3);
    for (std::size_t i = 0; i < 6; ++i) s.Headings[i] = text(4, 1 + i);
    s.DayLightSaving = static_cast<int>(*ParseInteger(text(5, 1), kHandWritten));
    s.Longitude = *ParseDecimal(text(5, 2), kHandWritten);
    s.Latitude = *ParseDecimal(text(5, 3), kHandWritten);
    s.LocationDesc = text(5, 4);
    s.LocationAbbrev = text(5, 5);
    // For a six-line file lines[6] stays empty, so ZoneName stays empty and
    // ApplyPredictionSettings stores an empty zone name.
    if (!lines[6].empty()) s.ZoneName = text(7, 1);
    return s;
}

// A named zone's offset at one instant as a standard bias and the daylight-
// saving flag, which together give its clocks: a bias past the fields' 12
// hours leans on the flag for one more hour.
UtcOffset SixLineOffset(const ZoneInForce& zone, Instant at) {
    const int total = static_cast<int>(zone.OffsetAt(at).Total().count());
    const bool daylightSaving = zone.DaylightSavingAt(at) || total > 12 * 60;
    // For example, UTC+10:30 in daylight saving gives a total of 630, the flag on and a bias of
    // 570 (+9:30). UTC+13 outside daylight saving gives 780; the 12-hour test sets the flag,
    // leaving a bias of 720.
    const int bias = std::clamp(total - (daylightSaving ? 60 : 0), -12 * 60, 12 * 60);
    return {bias, daylightSaving};
}

}  // namespace

PredictionSettings CollectPredictionSettings(const SettingsModel& settings, const std::array<int, 4>& swatchColors,
                                             Instant writtenAt) {
    // The values in force, not the stored texts: a key never stored, or one
    // the reader would refuse, is written as the value the program uses, so
    // that the file opens elsewhere to the same predictions.
    const UserSettings& values = settings.Values();
    const PhaseSettings& phases = values.Phases;
    PredictionSettings s;
    s.CategoryType = values.CategoryType;
    s.CategoryNames = values.CategoryNames;
    // The colours written are the swatch colours passed in, not texts from the store, each given
    // its leading space by ColorField.
    for (std::size_t k = 0; k < 4; ++k) s.ColorTexts[k] = ColorField(swatchColors[k]);
    s.PhaseSettings = {phases.Full, phases.Last, phases.New, phases.First};
    s.Hemisphere = HemisphereLetter(values.Hemisphere);
    s.PhaseTiming = PhaseTimingLetter(values.PhaseTiming);
    s.Headings = values.ReportHeadings;
    // A named zone travels in the seventh line; the six lines carry the
    // offset in force when the file is written.
    const UtcOffset offset =
        values.Place.Zone.IsNamed() ? SixLineOffset(ZoneInForce(values.Place.Zone), writtenAt) : values.Place.Zone.Fixed;
    s.TimeZoneHrs = IntToSetting(offset.Hours());
    s.TimeZoneMin = IntToSetting(offset.Minutes());
    s.TimeZoneSgn = offset.West() ? "-" : "+";
    s.DayLightSaving = offset.DaylightSaving ? 1 : 0;
    s.ZoneName = values.Place.Zone.Name;
    s.Longitude = values.Place.Longitude;
    s.Latitude = values.Place.Latitude;
    s.LocationDesc = values.Place.Name;
    s.LocationAbbrev = values.LocationAbbrev;
    s.Solunar = {IntToSetting(values.ActivityMajorPeriod), IntToSetting(values.ActivityMinorPeriod),
                 IntToSetting(values.ActivityTimeAdjustment), IntToSetting(values.LunitidalAdjustment)};
    return s;
}

std::string FormatPredictionSettings(const PredictionSettings& s) {
    std::array<std::vector<std::string>, 7> lines;
    lines[0].push_back(TextField(s.CategoryType));
    for (std::size_t k = 0; k < 4; ++k) {
        lines[0].push_back(TextField(s.CategoryNames[k]));
        lines[0].push_back(TextField(s.ColorTexts[k]));
        lines[1].push_back(TextField(s.PhaseSettings[k]));
        lines[5].push_back(TextField(s.Solunar[k]));
    }
    lines[1].push_back(TextField(s.Hemisphere));
    lines[1].push_back(TextField(s.PhaseTiming));
    lines[2] = {TextField(s.TimeZoneHrs), TextField(s.TimeZoneMin), TextField(s.TimeZoneSgn)};
    for (const std::string& heading : s.Headings) lines[3].push_back(TextField(heading));
    lines[4] = {IntToSetting(s.DayLightSaving), NumberField(s.Longitude), NumberField(s.Latitude),
                TextField(s.LocationDesc), TextField(s.LocationAbbrev)};
    if (!s.ZoneName.empty()) lines[6] = {TextField(s.ZoneName)};

    std::string text;
    for (const auto& fields : lines) {
        if (fields.empty()) continue;
        for (std::size_t i = 0; i < fields.size(); ++i) text += (i == 0 ? "" : ",") + fields[i];
        text += "\r\n";
    }
    return text;
}

Result<PredictionSettings> ParsePredictionSettings(std::string_view bytes) {
    // A decoding failure is returned as UserText gives it, with no line as its subject.
    const Result<std::string_view> text = UserText(bytes);
    if (!text) return text.error();
    const std::vector<std::string_view> lines = SplitLines(*text);
    // SplitLines has already dropped trailing blank lines, so a file ending in empty lines still
    // counts as 6 or 7 lines.
    if (lines.size() != kSixLines && lines.size() != kFieldsPerLine.size()) {
        return Fail(ErrorCode::BadSyntax,
                    "the file has " + std::to_string(lines.size()) + (lines.size() == 1 ? " line" : " lines") +
                        "; a prediction setting file has 6 or 7");
    }
    std::array<std::vector<Field>, 7> fields;
    // The first line at fault ends the reading, and its fields are checked in order, so a refusal
    // names the first bad field of the first bad line.
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const int lineNumber = static_cast<int>(l + 1);
        Result<std::vector<Field>> split = SplitFields(lines[l]);
        if (!split) return Refuse(lineNumber, split.error());
        fields[l] = std::move(*split);
        // The count is checked before the rules are applied, so every index used by FieldRules and
        // FromFields exists.
        if (fields[l].size() != kFieldsPerLine[l]) {
            return Refuse(lineNumber, Fail(ErrorCode::BadSyntax, "the line has " + std::to_string(fields[l].size()) +
                                                                     " fields; it needs " +
                                                                     std::to_string(kFieldsPerLine[l])));
        }
        const std::vector<FieldRule>& rules = FieldRules()[l];
        for (std::size_t f = 0; f < rules.size(); ++f) {
            if (const Result<void> checked = CheckField(rules[f], fields[l][f].text); !checked) {
                return Refuse(lineNumber, checked.error());
            }
        }
    }
    return FromFields(fields);
}

void ApplyPredictionSettings(const PredictionSettings& s, SettingsModel& settings) {
    using namespace settings;
    SettingsStore& store = settings.Store();
    const std::array phases{&PhaseSettings::Full, &PhaseSettings::Last, &PhaseSettings::New, &PhaseSettings::First};
    const std::array<Key, 4> solunarKeys{kActivityMajorPeriod, kActivityMinorPeriod, kActivityTimeAdjustment,
                                         kLunitidalAdjustment};
    // The colours, solunar values, hemisphere, phase timing and zone are
    // stored as the file has them (a colour keeps its leading space); the
    // model then reads them back as every other value.
    for (std::size_t k = 0; k < 4; ++k) {
        // Colours and solunar values are written even when empty; only an empty phase setting
        // leaves the stored one in place.
        Write(store, kCategoryColor[k], s.ColorTexts[k]);
        if (!s.PhaseSettings[k].empty()) SavePhaseSetting(phases[k], s.PhaseSettings[k], store);
        Write(store, solunarKeys[k], s.Solunar[k]);
    }
    SaveCategoryTexts(s.CategoryType, s.CategoryNames, store);
    Write(store, kHemisphere, s.Hemisphere);
    Write(store, kPhaseTiming, s.PhaseTiming);
    Write(store, kTimeZoneHrs, s.TimeZoneHrs);
    Write(store, kTimeZoneMin, s.TimeZoneMin);
    Write(store, kTimeZoneSgn, s.TimeZoneSgn);
    // A six-line file sets the fixed offset.
    Write(store, kTimeZoneName, s.ZoneName);
    SaveReportHeadings(s.Headings, store);
    Write(store, kDayLightSaving, IntToSetting(s.DayLightSaving));
    SaveLocation({s.LocationDesc, s.Latitude, s.Longitude}, s.LocationAbbrev, store);
    // Reload comes last, so the model reads back every value written above in one step.
    settings.Reload();
}

bool HasPredictionSettingsExtension(std::string_view fileName) {
    // Only the last three characters are compared, upper-cased one by one. So "week.Prd" passes,
    // and so does "xprd" with no dot, while a name shorter than three characters is refused.
    if (fileName.size() < 3) return false;
    const std::string_view last = fileName.substr(fileName.size() - 3);
    constexpr std::string_view kPrd = "PRD";
    for (std::size_t i = 0; i < 3; ++i) {
        const char c = last[i] >= 'a' && last[i] <= 'z' ? static_cast<char>(last[i] - 'a' + 'A') : last[i];
        if (c != kPrd[i]) return false;
    }
    return true;
}

}  // namespace corvane::files
