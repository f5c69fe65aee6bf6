#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Arguments.h"
#include "cli/CalculateFile.h"
#include "cli/Commands.h"
#include "core/TideCalculator.h"

namespace corvane::cli {

namespace {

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

constexpr std::string_view kSettingNames[] = {"full", "last", "new", "first"};

std::optional<Sensitivities> ParseSensitivities(std::string_view text) {
    std::array<int, 3> values{};
    std::size_t start = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t comma = i + 1 < values.size() ? text.find(',', start) : text.size();
        if (comma == std::string_view::npos) return std::nullopt;
        const std::string_view part = text.substr(start, comma - start);
        if (part.empty() || part.size() > 2 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        values[i] = std::stoi(std::string(part));
        start = comma + 1;
    }
    return Sensitivities{values[0], values[1], values[2]};
}

bool InRange(const Sensitivities& s) {
    return kSensitivityRanges[0].Contains(s.poor) && kSensitivityRanges[1].Contains(s.fair) &&
           kSensitivityRanges[2].Contains(s.good);
}

// Fills `sensitivities` from the option or the store; returns an error message, empty on success.
std::string ChooseSensitivities(const ParsedArguments& parsed, const SettingsStore& store,
                                Sensitivities& sensitivities) {
    constexpr std::string_view kRanges = "10..19, 20..29 and 30..39";
    if (const auto text = parsed.Value("--sensitivity")) {
        const std::optional<Sensitivities> given = ParseSensitivities(*text);
        if (!given || !InRange(*given)) {
            return "--sensitivity must be three whole numbers P,F,G within " + std::string(kRanges) + ", not " +
                   Quoted(*text);
        }
        sensitivities = *given;
        return {};
    }
    sensitivities = ReadSensitivities(store);
    if (!InRange(sensitivities)) {
        return "the stored sensitivities are not within " + std::string(kRanges) + "; give --sensitivity";
    }
    return {};
}

// A message box's text on one line: each run of line breaks becomes one blank.
std::string OneLine(std::string_view message) {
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

std::array<std::string, 4> InTabOrder(const PhaseSettings& settings) {
    return {settings.Full, settings.Last, settings.New, settings.First};
}

}  // namespace

int RunCalculateCommand(std::span<const std::string> args, SettingsStore& store, std::ostream& out,
                        std::ostream& err) {
    const ParsedArguments parsed = ParseArguments(args, kOptions);
    if (parsed.error.empty() && parsed.Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    const auto fail = [&err](const std::string& message) {
        err << "corvane-cli calculate: " << message << '\n';
        return kExitUsage;
    };
    if (!parsed.error.empty()) return fail(parsed.error);
    if (parsed.positionals.size() != 1) {
        return fail(parsed.positionals.empty() ? "missing FILE" : "unexpected argument " + Quoted(parsed.positionals[1]));
    }
    const std::string& path = parsed.positionals[0];
    std::ifstream input(path, std::ios::binary);
    if (!input) return fail("cannot read " + Quoted(path));
    std::ostringstream text;
    text << input.rdbuf();
    const CalculateFile file = ParseCalculateFile(text.str());
    if (!file.error.empty()) return fail(Quoted(path) + ": " + file.error);
    Sensitivities sensitivities;
    if (const std::string error = ChooseSensitivities(parsed, store, sensitivities); !error.empty()) return fail(error);

    const PhaseCalculation result = CalculateAllPhaseValues(file.entries, sensitivities);
    if (!result.settings) {
        // The calculator's own message, as its window shows it.
        err << OneLine(result.message) << '\n';
        return kExitUsage;
    }
    const std::array<std::string, 4> strings = InTabOrder(*result.settings);
    if (parsed.Has("--json")) {
        nlohmann::ordered_json document;
        for (std::size_t p = 0; p < strings.size(); ++p) document[std::string(kSettingNames[p])] = strings[p];
        out << document.dump() << '\n';
    } else {
        for (std::size_t p = 0; p < strings.size(); ++p) {
            std::string name(kCalculatorPhaseNames[p]);
            name.resize(15, ' ');
            out << name << strings[p] << '\n';
        }
    }
    if (parsed.Has("--apply")) StorePhaseSettings(store, *result.settings);
    return kExitOk;
}

}  // namespace corvane::cli
