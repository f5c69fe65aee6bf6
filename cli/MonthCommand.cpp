#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "core/CalendarDate.h"
#include "core/MonthPrediction.h"
#include "core/SharedState.h"
#include "core/UserSettings.h"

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
    UserSettings settings;
    bool json = false;
};

// The options from the store and the arguments.
Result<MonthOptions> ReadOptions(const ParsedArguments& parsed, const SettingsStore& store) {
    if (parsed.positionals.size() != 1) {
        return Fail(ErrorCode::Missing, parsed.positionals.empty()
                                            ? "missing month YYYY-MM"
                                            : "unexpected argument " + Quoted(parsed.positionals[1]));
    }
    const Result<LocalDate> month = ParseYearMonth(parsed.positionals[0]);
    if (!month) return month.error();

    auto [settings, report] = LoadUserSettings(store);
    if (auto applied = ApplyZoneOptions(parsed, report, settings.Zone); !applied) return applied.error();

    if (const auto text = parsed.Value("--timing")) {
        if (*text != "Y" && *text != "N") return Fail(ErrorCode::BadSyntax, "--timing must be Y or N, not " + Quoted(*text));
        settings.PhaseTiming = *text == "Y" ? PhaseTiming::On : PhaseTiming::Off;
    }
    if (const auto text = parsed.Value("--type")) settings.CategoryType = *text;

    const std::pair<const char*, std::string*> settingOptions[] = {{"--full", &settings.Phases.Full},
                                                                   {"--last", &settings.Phases.Last},
                                                                   {"--new", &settings.Phases.New},
                                                                   {"--first", &settings.Phases.First}};
    for (const auto& [option, setting] : settingOptions) {
        if (const auto text = parsed.Value(option)) {
            if (!IsValidPhaseSetting(*text)) {
                return Fail(ErrorCode::BadSyntax,
                            std::string(option) + " must be seven digits 1..4, not " + Quoted(*text));
            }
            *setting = *text;
        }
    }
    MonthOptions options;
    options.request = CalendarMonthRequest(settings, month->Year, month->Month);
    options.settings = std::move(settings);
    options.json = parsed.Has("--json");
    return options;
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
        << TimeZoneStatusOf(options.settings.Zone) << ", phase timing " << PhaseTimingLetter(options.request.Timing)
        << ", " << options.settings.CategoryType << ")\n\n";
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
        for (std::size_t k = 0; k < 4; ++k) out << "  " << k + 1 << ' ' << options.settings.CategoryNames[k];
        out << '\n';
    }
}

}  // namespace

int RunMonthCommand(std::span<const std::string> args, SettingsStore& store, std::ostream& out, std::ostream& err) {
    const Result<ParsedArguments> parsed = ParseArguments(args, kOptions);
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    const Result<MonthOptions> read = parsed ? ReadOptions(*parsed, store) : Result<MonthOptions>(parsed.error());
    if (!read) {
        err << "corvane-cli month: " << read.error().message << '\n';
        return kExitUsage;
    }
    const MonthOptions& options = *read;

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
