/*
 * Runs the `log` command, writing a month's prediction/log text. StartMonthCommand reads the
 * month, and its exitStatus, when set, ends the command. The place options then change the
 * settings in force, and FormatPredictionLog formats the stored month sheet of those settings,
 * written to standard output or whole to the --out file.
 */
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/PlaceOptions.h"
#include "files/PredictionSheet.h"
#include "core/FileWriter.h"

namespace corvane::cli {

namespace {

const std::vector<KnownOption> kOptions = PlaceOptionsWith({{"--out", true}});

const std::string kUsage = "usage: corvane-cli log YYYY-MM [--out FILE] " + std::string(kPlaceOptionsUsage) +
                           "\n"
                           "The month's prediction/log file, as File/Save writes it, from the user's\n"
                           "settings and the place options: to standard output, or to FILE with --out.\n" +
                           kPlaceOptionsHelp;

}  // namespace

int RunLogCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err) {
    const MonthCommandStart start = StartMonthCommand(args, kOptions, "log", kUsage, out, err);
    if (start.exitStatus) return *start.exitStatus;
    const LocalDate& month = start.month;
    // Applied before the sheet is built, so the sheet is of the given place; a bad place option
    // exits with kExitUsage.
    if (auto placed = ApplyPlaceOptions(start.parsed, settings); !placed) {
        err << "corvane-cli log: " << placed.error().message << '\n';
        return kExitUsage;
    }

    const std::string text = files::FormatPredictionLog(files::StoredMonthSheet(settings, month.Year, month.Month));
    if (const auto file = start.parsed.Value("--out")) {
        // A failed write exits with kExitFailure and writes nothing to standard output.
        if (const Result<void> saved = WriteWholeFile(*file, text); !saved) {
            err << "corvane-cli log: " << Quoted(*file) << " could not be written: " << Quoted(saved.error().message)
                << '\n';
            return kExitFailure;
        }
        return kExitOk;
    }
    out << text;
    return kExitOk;
}

}  // namespace corvane::cli
