/*
 * Runs "corvane-cli calculate". It reads a JSON file of observed tide levels for each phase, takes
 * the three sensitivities from --sensitivity or from the stored settings, and runs
 * CalculateAllPhaseValues. The four phase settings are printed as text or JSON, and with --apply
 * they are also stored. Help is answered before any other check and returns kExitOk; every failure
 * returns kExitUsage. The checks run in order (arguments, file, sensitivities), so a bad file is
 * reported before bad sensitivities.
 */
#include <algorithm>
#include <optional>

#include "cli/Arguments.h"
#include "cli/CalculateFile.h"
#include "cli/Commands.h"
#include "base/Numbers.h"
#include "core/FileReader.h"
#include "core/SettingsModel.h"
#include "core/TideCalculator.h"
#include "format/PhaseSettingsFormat.h"

namespace corvane::cli {

namespace {

// "--help" is listed so ParseArguments accepts it; NearestOption never suggests it.
constexpr KnownOption kOptions[] = {
    {"--sensitivity", true}, {"--json", false}, {"--apply", false}, {"--help", false}};

constexpr const char* kUsage =
    "usage: corvane-cli calculate FILE [--sensitivity P,F,G] [--json] [--apply]\n"
    "The four phase settings from observed tide levels, as the Phase Settings window's\n"
    "calculator makes them. FILE is JSON: {\"Full Moon\": [ENTRY, ...], \"Last Quarter\": [...],\n"
    "\"New Moon\": [...], \"First Quarter\": [...]}, at most 15 entries a phase; an ENTRY is\n"
    "the seven days after the phase in one month, day 1 first, each day four levels\n"
    "[A1, A2, B1, B2] within -9999..9999 (0 = none). The last entry of every phase is left\n"
    "out when none of them has a tidal range on day 1. The sensitivities (10..19, 20..29,\n"
    "30..39) come from the user's settings unless given. --apply also stores the four\n"
    "settings.\n";

constexpr std::string_view kRanges = "10..19, 20..29 and 30..39";

// slider is 0, 1 or 2, an index into settings::kSensitivity; both bounds of the rule are
// inclusive.
bool InRange(std::size_t slider, int value) {
    const settings::Rule& rule = settings::kSensitivity[slider].rule;
    return value >= rule.min && value <= rule.max;
}

// "P,F,G": three whole numbers, each within its slider's range.
std::optional<Sensitivities> ParseSensitivities(std::string_view text) {
    Sensitivities values{};
    std::size_t start = 0;
    // The first two parts end at the next comma, and the last runs to the end of the text.
    // "12,25,31" splits into 12, 25 and 31, but in "12,25,31,4" the last part is "31,4", which the
    // two-character limit rejects.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t end = i + 1 < values.size() ? text.find(',', start) : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view part = text.substr(start, end - start);
        const std::optional<long long> value = part.size() <= 2 ? ParseInteger(part, kDigitsOnly) : std::nullopt;
        if (!value) return std::nullopt;
        values[i] = static_cast<int>(*value);
        // Each value is checked against its own slider's rule, so the order P,F,G matters.
        if (!InRange(i, values[i])) return std::nullopt;
        start = end + 1;
    }
    return values;
}

// From the option, or as stored unless a stored value was out of its range
// (the settings model would use a guess then).
Result<Sensitivities> ChooseSensitivities(const ParsedArguments& parsed, const SettingsModel& settings) {
    if (const auto text = parsed.Value("--sensitivity")) {
        if (const std::optional<Sensitivities> given = ParseSensitivities(*text)) return *given;
        return Fail(ErrorCode::BadSyntax, "--sensitivity must be three whole numbers P,F,G within " +
                                              std::string(kRanges) + ", not " + Quoted(*text));
    }
    // If any stored sensitivity fell back to a default when the settings were loaded, the command
    // refuses rather than calculate with a substitute value.
    if (std::any_of(settings::kSensitivity.begin(), settings::kSensitivity.end(),
                    [&](const settings::Key& key) { return FellBack(settings.LoadReport(), key); })) {
        return Fail(ErrorCode::OutOfRange,
                    "the stored sensitivities are not within " + std::string(kRanges) + "; give --sensitivity");
    }
    return settings.Values().Sensitivity;
}

Result<PhaseTideEntries> ReadLevels(const std::string& path) {
    const Result<std::string> text = ReadWholeFile(path, kDocumentFileLimit);
    if (!text) return text.error();
    Result<PhaseTideEntries> entries = ParseCalculateFile(*text);
    // The parse error keeps its code and gains the file path as a prefix; a read error from
    // ReadWholeFile is returned as it came.
    if (!entries) return Fail(entries.error().code, Quoted(path) + ": " + entries.error().message);
    return entries;
}

// A message box's text on one line: each run of line breaks becomes one blank.
std::string OneLine(std::string_view message) {
    // "a\n\nb" becomes "a b". A break right after a space adds nothing, and a leading break gives
    // a leading blank.
    std::string line;
    for (char c : message) {
        const bool lineBreak = c == '\n' || c == '\r';
        if (!lineBreak) {
            line += c;
        } else if (line.empty() || line.back() != ' ') {
            line += ' ';
        }
    }
    return line;
}

}  // namespace

int RunCalculateCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out,
                        std::ostream& err) {
    const Result<ParsedArguments> parsed = ParseArguments(args, kOptions, "calculate");
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    // Every error from here on is prefixed with the command's name and ends with the usage exit
    // status.
    const auto fail = [&err](const Error& error) {
        err << "corvane-cli calculate: " << error.message << '\n';
        return kExitUsage;
    };
    if (!parsed) return fail(parsed.error());
    if (auto counted = ExpectPositionals(*parsed, 1, "missing FILE"); !counted) return fail(counted.error());
    const Result<PhaseTideEntries> entries = ReadLevels(parsed->positionals[0]);
    if (!entries) return fail(entries.error());
    const Result<Sensitivities> sensitivities = ChooseSensitivities(*parsed, settings);
    if (!sensitivities) return fail(sensitivities.error());

    const Result<PhaseSettings> result = CalculateAllPhaseValues(*entries, *sensitivities);
    if (!result) {
        // The calculator's own message, as its window shows it.
        err << OneLine(result.error().message) << '\n';
        return kExitUsage;
    }
    if (parsed->Has("--json")) {
        format::WritePhaseSettingsJson(*result, out);
    } else {
        format::WritePhaseSettingsText(*result, out);
    }
    // The settings are stored only after the result has been written to out.
    if (parsed->Has("--apply")) settings.Change([&](UserSettings& values) { values.Phases = *result; });
    return kExitOk;
}

}  // namespace corvane::cli
