#include "cli/Cli.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "core/CompanionPrograms.h"
#include "core/ProgramInformation.h"
#include "core/UserSettings.h"

namespace corvane::cli {

namespace {

struct Command {
    std::string_view name;
    std::string_view usage;
    CommandFunction run;
    bool readsSettings = false;
};

constexpr std::array kCommands{
    Command{"table", "table                       every built-in moon phase (UT), one per line", RunTableCommand},
    Command{"month",
            "month YYYY-MM [--zone +HH:MM] [--dst 0|1] [--timing Y|N] [--type TEXT]\n"
            "                [--full S] [--last S] [--new S] [--first S] [--json]\n"
            "                            the month as the calendar shows it",
            RunMonthCommand, true},
    Command{"day",
            "day YYYY-MM-DD [--lat DEG] [--lon DEG] [--zone +HH:MM] [--dst 0|1] [--hemisphere N|S]\n"
            "                [--time HH:MM[:SS]] [--json]\n"
            "                            the day's sun and moon information",
            RunDayCommand, true},
    Command{"days",
            "days FROM TO [--format text|csv|json|ics] [the day command's options]\n"
            "                            every day of a span: category, sun and moon, periods",
            RunDaysCommand, true},
    Command{"report",
            "report YYYY-MM-DD --kind info|effect [--template FILE] [--out FILE] [day options]\n"
            "                            the day's solunar report as an HTML page",
            RunReportCommand, true},
    Command{"calculate",
            "calculate FILE [--sensitivity P,F,G] [--json] [--apply]\n"
            "                            the four phase settings from observed tide levels",
            RunCalculateCommand},
    Command{"settings",
            "settings save|open FILE    write the settings to a prediction setting file (.prd),\n"
            "                            or store every value of one",
            RunSettingsCommand},
    Command{"log", "log YYYY-MM [--out FILE]   the month's prediction/log file", RunLogCommand, true},
    Command{"print", "print YYYY-MM --pdf FILE   the month's printed sheet as a PDF", RunPrintCommand, true},
};

void PrintUsage(std::ostream& stream) {
    stream << "usage: corvane-cli COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const Command& command : kCommands) stream << "  " << command.usage << "\n";
    stream << "\nValues not given come from the user's settings. S is a phase setting:\n"
              "seven digits 1..4, the categories of the seven days from the phase.\n";
}

// Said once, before any answer, so that an answer built on a default is not
// taken for one built on the stored value.
void ReportUnusableSettings(const SettingsModel& settings, std::ostream& err) {
    const std::string problems = DescribeReport(settings.LoadReport());
    if (!problems.empty()) err << "corvane-cli: stored settings that cannot be used: " << problems << '\n';
}

int Dispatch(std::span<const std::string> args, SettingsStore& store, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        PrintUsage(err);
        return kExitUsage;
    }
    std::ostringstream usage;
    PrintUsage(usage);
    if (const auto answered = AnswerInformationOption(args, "corvane-cli", usage.str(), out)) return *answered;
    if (args[0] == "-h" || args[0] == "help") {
        out << usage.str();
        return kExitOk;
    }
    for (const Command& command : kCommands) {
        if (args[0] != command.name) continue;
        // Each command works with its own settings model.
        SettingsModel settings(store);
        if (command.readsSettings) {
            ReportUnusableSettings(settings, err);
            const char* tideProgram = std::getenv(kTideProgramVariable);
            if (const std::string passedOver = PassedOverCompanion(kTideProgramVariable, tideProgram ? tideProgram : "");
                !passedOver.empty()) {
                err << "corvane-cli: " << passedOver << '\n';
            }
        }
        return command.run(args.subspan(1), settings, out, err);
    }
    err << "corvane-cli: unknown command " << Quoted(args[0]) << " (see corvane-cli --help)\n";
    return kExitUsage;
}

}  // namespace

int RunCli(std::span<const std::string> args, SettingsStore& store, std::ostream& out, std::ostream& err) {
    // Output is written last, so errno then holds the reason a write failed.
    errno = 0;
    const int status = Dispatch(args, store, out, err);
    // A full disk or a closed output must not pass for success.
    out.flush();
    if (!out) {
        const int reason = errno;
        err << "corvane-cli: cannot write the output" << (reason != 0 ? std::string(": ") + std::strerror(reason) : "")
            << '\n';
        return kExitFailure;
    }
    return status;
}

}  // namespace corvane::cli
