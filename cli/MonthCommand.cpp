#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "core/CalendarDate.h"
#include "core/MonthPrediction.h"
#include "core/SettingKeys.h"
#include "core/SharedState.h"

namespace corvane::cli {

namespace {

constexpr KnownOption kOptions[] = {
    {"--zone", true}, {"--dst", true},  {"--timing", true}, {"--type", true},  {"--full", true},
    {"--last", true}, {"--new", true},  {"--first", true},  {"--json", false}, {"--help", false},
};

constexpr const char* kUsage =
    "usage: corvane-cli month YYYY-MM [--zone +HH:MM] [--dst 0|1] [--timing Y|N] [--type TEXT]\n"
    "                         [--full S] [--last S] [--new S] [--first S] [--json]\n"
    "The month as the calendar shows it: its principal phases in local time and each\n"
    "day's category (1 best .. 4 poorest), or for the types ILLUMINATION, ASTRONOMY and\n"
    "PHOTOGRAPHY the grey level of each day. Values not given come from the user's\n"
    "settings. S is seven digits 1..4.\n";

// The category digit of a day mark.
char CategoryDigit(const std::string& mark) {
    if (mark == "B") return '1';
    if (mark == "G") return '2';
    if (mark == "F") return '3';
    return '4';
}

struct MonthOptions {
    MonthRequest request;
    SharedState zone;
    std::string categoryType;
    std::array<std::string, 4> categoryNames;
    bool json = false;
};

// Fills `options` from the store and the arguments; an empty result means success.
std::string ReadOptions(const ParsedArguments& parsed, const SettingsStore& store, MonthOptions& options) {
    if (parsed.positionals.size() != 1) {
        return parsed.positionals.empty() ? "missing month YYYY-MM"
                                          : "unexpected argument " + Quoted(parsed.positionals[1]);
    }
    std::string error;
    const std::optional<YearMonth> month = ParseYearMonth(parsed.positionals[0], error);
    if (!month) return error;

    SharedState& zone = options.zone;
    zone = DeriveSharedState(store, "");
    if (error = ApplyZoneOptions(parsed, zone); !error.empty()) return error;

    if (const auto text = parsed.Value("--timing")) {
        if (*text != "Y" && *text != "N") return "--timing must be Y or N, not " + Quoted(*text);
        zone.PhaseTimingFlag = *text;
    }
    if (const auto text = parsed.Value("--type"); text && !IsPrintable(*text)) {
        return "--type must be printable text, not " + Quoted(*text);
    }
    options.categoryType = parsed.Value("--type").value_or(settings::Read(store, settings::kCategoryType));

    PhaseSettings phaseSettings = ReadPhaseSettings(store);
    const std::pair<const char*, std::string*> settingOptions[] = {{"--full", &phaseSettings.Full},
                                                                   {"--last", &phaseSettings.Last},
                                                                   {"--new", &phaseSettings.New},
                                                                   {"--first", &phaseSettings.First}};
    for (const auto& [option, setting] : settingOptions) {
        if (const auto text = parsed.Value(option)) {
            if (!IsValidPhaseSetting(*text)) {
                return std::string(option) + " must be seven digits 1..4, not " + Quoted(*text);
            }
            *setting = *text;
        }
    }
    for (std::size_t k = 0; k < options.categoryNames.size(); ++k) {
        options.categoryNames[k] = settings::Read(store, settings::kCategoryName[k]);
    }

    zone.SpecialCategoryType = IsFixedCategoryType(options.categoryType);
    options.request = CalendarMonthRequest(zone, store, month->year, month->month);
    options.request.Settings = phaseSettings;
    options.json = parsed.Has("--json");
    return {};
}

std::string Categories(const MonthPrediction& month) {
    std::string digits;
    for (int g = 1; g <= month.DaysInMonth; ++g) digits += CategoryDigit(month.Marks[static_cast<std::size_t>(g)]);
    return digits;
}

void WriteJson(const MonthPrediction& month, std::ostream& out) {
    nlohmann::ordered_json phases = nlohmann::ordered_json::array();
    for (const PhaseSlot& slot : month.Slots) {
        phases.push_back({{"name", slot.PhaseName}, {"day", slot.Day}, {"time", slot.TimeText}, {"mark", slot.TimingMark}});
    }
    nlohmann::ordered_json ages = nlohmann::ordered_json::array();
    nlohmann::ordered_json greys = nlohmann::ordered_json::array();
    for (std::size_t c = 1; c <= 42; ++c) {
        const auto& age = month.Cells.DayMoonAge[c];
        const auto& grey = month.Cells.GreyByte[c];
        ages.push_back(age ? nlohmann::ordered_json(*age) : nlohmann::ordered_json(nullptr));
        greys.push_back(grey ? nlohmann::ordered_json(*grey) : nlohmann::ordered_json(nullptr));
    }
    const nlohmann::ordered_json document{
        {"year", month.Year},         {"month", month.Month},         {"days", month.DaysInMonth},
        {"first_weekday", month.FirstWeekday}, {"phases", phases}, {"categories", Categories(month)},
        {"moon_ages", ages},          {"greys", greys},
    };
    out << document.dump() << '\n';
}

void WriteReadable(const MonthPrediction& month, const MonthOptions& options, std::ostream& out) {
    char line[128];
    out << kMonthNames[static_cast<std::size_t>(month.Month - 1)] << ' ' << month.Year << "  ("
        << options.zone.TimeZoneStatus << ", phase timing " << options.request.PhaseTimingFlag << ", "
        << options.categoryType << ")\n\n";
    for (const PhaseSlot& slot : month.Slots) {
        if (slot.PhaseName.empty()) continue;
        std::snprintf(line, sizeof line, "  %-22s %2d  %s %s\n", slot.PhaseName.c_str(), slot.Day,
                      slot.TimeText.c_str(), slot.TimingMark.c_str());
        out << line;
    }
    out << "\n   Sun    Mon    Tue    Wed    Thu    Fri    Sat\n";
    for (std::size_t row = 0; row < 6; ++row) {
        std::string text;
        for (std::size_t column = 0; column < 7; ++column) {
            const std::size_t cell = row * 7 + column + 1;
            const int day = static_cast<int>(cell) - month.FirstWeekday + 1;
            if (day < 1 || day > month.DaysInMonth) {
                text += "       ";
            } else if (options.request.FixedCategoryType) {
                std::snprintf(line, sizeof line, "  %2d %02X", day, month.Cells.GreyByte[cell].value_or(0));
                text += line;
            } else {
                std::snprintf(line, sizeof line, "  %2d %c ", day,
                              CategoryDigit(month.Marks[static_cast<std::size_t>(day)]));
                text += line;
            }
        }
        if (text.find_first_not_of(' ') != std::string::npos) out << text << '\n';
    }
    out << '\n';
    if (options.request.FixedCategoryType) {
        out << "Grey level of each day (hex, 00 black .. FF white); moon age on the 1st: "
            << month.MoonAgeAtMonthStart << "\n";
    } else {
        out << "Categories:";
        for (std::size_t k = 0; k < 4; ++k) out << "  " << k + 1 << ' ' << options.categoryNames[k];
        out << '\n';
    }
}

}  // namespace

int RunMonthCommand(std::span<const std::string> args, SettingsStore& store, std::ostream& out, std::ostream& err) {
    const ParsedArguments parsed = ParseArguments(args, kOptions);
    if (parsed.error.empty() && parsed.Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    MonthOptions options;
    const std::string error = parsed.error.empty() ? ReadOptions(parsed, store, options) : parsed.error;
    if (!error.empty()) {
        err << "corvane-cli month: " << error << '\n';
        return kExitUsage;
    }

    const MonthPrediction month =
        PredictMonth(LoadPhaseTable(), InitializePhaseGradientArray(), options.request);
    if (options.json) {
        WriteJson(month, out);
    } else {
        WriteReadable(month, options, out);
    }
    return kExitOk;
}

}  // namespace corvane::cli
