/*
 * Entry point of corvane-cli. RunCli wraps Dispatch, which refuses empty or non-UTF-8 arguments
 * and answers the information and help options. Dispatch then finds the command named by the first
 * argument in kCommands and calls its function with the remaining arguments. kCommands also
 * supplies the usage text, printed in table order, and the names offered as hints for an unknown
 * command. Each matched command gets a fresh SettingsModel over the shared store, and commands
 * flagged readsSettings are preceded by warnings about stored settings and the tide program
 * variable.
 */
#include "cli/Cli.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string_view>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/DayOptions.h"
#include "cli/PlaceOptions.h"
#include "core/CompanionPrograms.h"
#include "core/ProgramInformation.h"
#include "base/ShortText.h"
#include "core/UserSettings.h"
#include "files/TextEncoding.h"

namespace corvane::cli {

namespace {

// One row of the command table. name must equal the first argument exactly, and usage is printed
// as is under "commands:". readsSettings decides whether Dispatch warns about stored settings and
// the tide program before running the command.
struct Command {
    std::string_view name;
    std::string_view usage;
    CommandFunction run;
    bool readsSettings = false;
};

// The order here is the order of the usage listing. Dispatch runs the first row whose name
// matches, so names must stay distinct. Rows without a final true (table, places, stations,
// calculate, settings) run without the settings warnings.
constexpr std::array kCommands{
    Command{"table", "table                       every built-in moon phase (UT), one per line", RunTableCommand},
    Command{"month",
            "month YYYY-MM [PLACE OPTIONS] [--timing Y|N] [--type TEXT]\n"
            "                [--full S] [--last S] [--new S] [--first S] [--json | --tides]\n"
            "                            the month as the calendar shows it",
            RunMonthCommand, true},
    Command{"day",
            "day YYYY-MM-DD [--json] [PLACE OPTIONS] [DAY OPTIONS]\n"
            "                            the day's sun and moon information and solunar periods",
            RunDayCommand, true},
    Command{"days",
            "days FROM TO [--format text|csv|json|ics] [PLACE OPTIONS] [DAY OPTIONS]\n"
            "                            every day of a span: category, sun and moon, periods",
            RunDaysCommand, true},
    Command{"report",
            "report YYYY-MM-DD --kind info|effect [--template FILE] [--out FILE]\n"
            "                [PLACE OPTIONS] [DAY OPTIONS]\n"
            "                            the day's solunar report as an HTML page",
            RunReportCommand, true},
    Command{"places",
            "places TEXT [--near LAT,LON] [--json]\n"
            "                            the towns and stations a name is found as: position, zone,\n"
            "                            tide station",
            RunPlacesCommand},
    Command{"stations",
            "stations [TEXT] [--near LAT,LON] [--json]\n"
            "                            the tide stations whose name holds TEXT, or nearest a point",
            RunStationsCommand},
    Command{"calculate",
            "calculate FILE [--sensitivity P,F,G] [--json] [--apply]\n"
            "                            the four phase settings from observed tide levels",
            RunCalculateCommand},
    Command{"settings",
            "settings save|open FILE | set location NAME | set zone ZONE | show\n"
            "                            write the settings to a prediction setting file (.prd) or\n"
            "                            store one; store your own place or clock; show them",
            RunSettingsCommand},
    Command{"journal",
            "journal add|remove|list|import|export|stats|calibrate [--journal FILE] ...\n"
            "                [PLACE OPTIONS with add and stats]\n"
            "                            the catch journal and what it says of the predictions",
            RunJournalCommand, true},
    Command{"log",
            "log YYYY-MM [--out FILE] [PLACE OPTIONS]\n"
            "                            the month's prediction/log file",
            RunLogCommand, true},
    Command{"print",
            "print YYYY-MM --pdf FILE [--layout sheet|calendar] [--paper a4|letter]\n"
            "                [PLACE OPTIONS]\n"
            "                            the month's printed sheet or calendar page as a PDF",
            RunPrintCommand, true},
};

// Takes any stream, so Dispatch can send the text to err for a bare call or capture it into a
// string for the help answers.
void PrintUsage(std::ostream& stream) {
    stream << "usage: corvane-cli COMMAND [ARGUMENTS]\n"
              "       corvane-cli COMMAND --help\n"
              "       corvane-cli --help | --version\n\ncommands:\n";
    for (const Command& command : kCommands) stream << "  " << command.usage << "\n";
    stream << "\nPLACE OPTIONS, shared by day, days, month, log, print, report, journal add and\n"
              "journal stats:\n        "
           << kPlaceOptionsUsage << "\n" << kPlaceOptionsHelp
           << "\nDAY OPTIONS, shared by day, days and report:\n"
              "        [--hemisphere N|S] [--time HH:MM[:SS]] [--major N] [--minor N] [--shift N] [--tides]\n"
              "\nValues not given come from the user's settings. S is a phase setting:\n"
              "seven digits 1..4, the categories of the seven days from the phase.\n"
              "COMMAND --help tells what a command does and what its options mean.\n"
           << kExitStatusHelp;
}

// Said once, before any answer, so that an answer built on a default is not
// taken for one built on the stored value.
void ReportUnusableSettings(const SettingsModel& settings, std::ostream& err) {
    const std::string problems = DescribeReport(settings.LoadReport());
    // Nothing is written when the load report describes no problem.
    if (!problems.empty()) err << "corvane-cli: stored settings that cannot be used: " << problems << '\n';
}

// Every text the program takes in and gives out is UTF-8, so an argument in
// another encoding is refused before it can reach an answer.
std::optional<std::string> NotUtf8Argument(std::span<const std::string> args) {
    // Only the first argument that is not UTF-8 is reported. Its number counts from 1 among the
    // arguments after the program name.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (files::IsValidUtf8(args[i])) continue;
        std::string shown;
        // Every byte of 0x80 or above becomes '?', so the message itself holds only ASCII. For
        // example, the bytes c, a, f, 0xE9 show as "caf?".
        for (const char c : args[i]) shown += static_cast<unsigned char>(c) < 0x80 ? c : '?';
        return "argument " + std::to_string(i + 1) + " " + Quoted(shown) +
               " is not UTF-8 text; give it in UTF-8 (the system's language setting decides how text is typed)";
    }
    return std::nullopt;
}

int Dispatch(std::span<const std::string> args, SettingsStore& store, std::ostream& out, std::ostream& err) {
    // With no arguments the usage goes to err with the usage status. An asked-for help instead
    // goes to out with success.
    if (args.empty()) {
        PrintUsage(err);
        return kExitUsage;
    }
    // The encoding check comes before --help and --version, so invalid text never reaches the help
    // answers or any command.
    if (const std::optional<std::string> refused = NotUtf8Argument(args)) {
        err << "corvane-cli: " << *refused << '\n';
        return kExitUsage;
    }
    std::ostringstream usage;
    PrintUsage(usage);
    // The full usage is built first because the information options may answer with it. When the
    // call returns a status, Dispatch stops there.
    if (const auto answered = AnswerInformationOption(args, "corvane-cli", usage.str(), out)) return *answered;
    if (args[0] == "-h" || args[0] == "help") {
        out << usage.str();
        return kExitOk;
    }
    // A linear scan of the table. The first row whose name equals args[0] runs, and its function
    // sees only the arguments after the command name.
    for (const Command& command : kCommands) {
        if (args[0] != command.name) continue;
        // Each command works with its own settings model.
        SettingsModel settings(store);
        if (command.readsSettings) {
            ReportUnusableSettings(settings, err);
            // An unset variable is passed on as an empty string. Any non-empty text from
            // PassedOverCompanion is shown as a warning and does not stop the command.
            const char* tideProgram = std::getenv(kTideProgramVariable);
            if (const std::string passedOver = PassedOverCompanion(kTideProgramVariable, tideProgram ? tideProgram : "");
                !passedOver.empty()) {
                err << "corvane-cli: " << passedOver << '\n';
            }
        }
        return command.run(args.subspan(1), settings, out, err);
    }
    // The names are copied into a fixed array sized from the table, so the hint sees every command
    // and stays in step when a row is added.
    std::array<std::string_view, kCommands.size()> names;
    std::transform(kCommands.begin(), kCommands.end(), names.begin(), [](const Command& c) { return c.name; });
    err << "corvane-cli: unknown command " << Quoted(args[0]) << NearestWordHint(args[0], names)
        << "; corvane-cli --help lists every command\n";
    return kExitUsage;
}

}  // namespace

// The command's status is kept unless the final flush shows the output stream failed. In that case
// the failure status replaces it, and the system's reason is added only when errno was set.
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
