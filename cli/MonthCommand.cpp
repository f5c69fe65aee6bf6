
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "core/SettingsModel.h"
#include "core//MonthPrediction.h"
#include "core/UserSettings.h"
#include "format/MonthFormat.h"

namespace corvane::cli {

namespace {

constexpr KnownOption kOptions[] = {
    {"--tz", true}, {"--zone", true}, {"--dst", true},  {"--timing", true}, {"--type", true},  {"--full", true},
    {"--last", true}, {"--new", true},  {"--first", true},  {"--json", false}, {"--help", false},
};

constexpr const char* kUsage =
    "usage: corvane-cli month YYYY-MM [--tz ZONE | --zone +HH:MM [--dst 0|1]] [--timing Y|N] [--type TEXT]\n"
    "                         [--full S] [--last S] [--new S] [--first S] [--json]\n"
    "The month as the calendar shows it: its principal phases in local time and each\n"
    "day's category (1 best .. 4 poorest), or for the types ILLUMINATION, ASTRONOMY and\n"
    "PHOTOGRAPHY the grey level of each day. Values not given come from the user's\n"
    "settings. S is seven digits 1..4.\n";

struct MonthOptions {
    MonthRequest request;
    UserSettings settings;
    bool json = false;
};

// The options from the settings and the arguments.
Result<MonthOptions> ReadOptions(const ParsedArguments& parsed, const SettingsModel& stored) {
    const Result<LocalDate> month = MonthArgument(parsed);
    if (!month) return month.error();

    UserSettings settings = stored.Values();
    if (auto applied = ApplyZoneOptions(parsed, settings.Zone); !applied) return applied.error();

    if (const auto text = parsed.Value("--timing")) {
        if (*text != "Y" && *text != "N") return Fail(ErrorCode::BadSyntax, "--timing must be Y or N, not " + Quoted(*text));
        settings.PhaseTiming = *text == "Y" ? PhaseTiming::On : PhaseTiming::Off;
    }
    if (const auto text = parsed.Value("--type")) {
        if (!IsPrintable(*text)) return Fail(ErrorCode::BadSyntax, "--type must be printable text, not " + Quoted(*text));
        settings.CategoryType = *text;
    }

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

}  // namespace

int RunMonthCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err) {
    const Result<ParsedArguments> parsed = ParseArguments(args, kOptions, "month");
    if (parsed && parsed->Has("--help")) {
        out << kUsage;
        return kExitOk;
    }
    const Result<MonthOptions> read = parsed ? ReadOptions(*parsed, settings) : Result<MonthOptions>(parsed.error());
    if (!read) {
        err << "corvane-cli month: " << read.error().message << '\n';
        return kExitUsage;
    }
    const MonthOptions& options = *read;

    const MonthPrediction month =
        PredictMonth(LoadPhaseTable(), InitializePhaseGradientArray(), options.request);
    if (options.json) {
        format::WriteMonthJson(month, out);
    } else {
        format::WriteMonthText(month, format::HeadingOf(options.settings, options.request), out);
    }
    return kExitOk;
}

}  // namespace corvane::cli
