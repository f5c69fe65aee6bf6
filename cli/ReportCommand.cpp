/*
 * Runs the `report` command, filling an HTML report template with the captions of one day's Sun
 * and Moon or Solunar Effect results. The arguments are the day options plus --kind, --template
 * and --out. The date and the day settings give a DayResult, with tides added for effect reports.
 * The filled page goes to standard output, or through the drawing code to the --out file together
 * with the day's moon picture.
 */
#include <QStandardPaths>
#include <QString>
#include <filesystem>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/DayOptions.h"
#include "cli/Drawing.h"
#include "core/InstallFolders.h"
#include "day/DayComputation.h"
#include "report/ReportCaptions.h"
#include "report/ReportFiles.h"
#include "report/ReportTemplate.h"

namespace corvane::cli {

namespace {

namespace fs = std::filesystem;

// The help text is kUsageStart, the day options usage, kUsageEnd and the place options help, in
// that order.
constexpr const char* kUsageStart = "usage: corvane-cli report YYYY-MM-DD --kind info|effect [--template FILE] [--out FILE]\n        ";
constexpr const char* kUsageEnd =
    "\nThe Sun and Moon (info) or Solunar Effect (effect) report of the day as an HTML page,\n"
    "from the same captions as `day`; effect reports include the place's tides.\n"
    "The template defaults to the user's own in ~/.local/share/Corvane, else the\n"
    "installed one. The page goes to FILE (the moon picture beside it, replacing one of that\n"
    "name; both are written or neither) or to standard output.\n";

// The user's own templates live where the desktop program writes its files.
fs::path DefaultTemplate(report::ReportKind kind) {
    // Qt's generic data folder, with Corvane appended, is the writable folder searched for the
    // user's templates.
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const InstallFolders folders =
        ResolveInstallFolders(ExecutableFolder(), fs::path(userData.toStdString()) / "Corvane");
    return report::FindReportTemplate(kind, folders.dataFolder, folders.writableFolder);
}

}  // namespace

int RunReportCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out,
                     std::ostream& err) {
    const Result<ParsedArguments> parsed =
        ParseArguments(args, DayOptionsWith({{"--kind", true}, {"--template", true}, {"--out", true}}), "report");
    if (parsed && parsed->Has("--help")) {
        out << kUsageStart << kDayOptionsUsage << kUsageEnd << kPlaceOptionsHelp;
        return kExitOk;
    }
    const auto fail = [&err](const std::string& message, int status) {
        err << "corvane-cli report: " << message << '\n';
        return status;
    };
    if (!parsed) return fail(parsed.error().message, kExitUsage);
    // --kind is required and checked before the date, so its errors come first.
    if (!parsed->Has("--kind")) return fail("missing --kind info|effect", kExitUsage);
    const std::string kindText = *parsed->Value("--kind");
    if (kindText != "info" && kindText != "effect") {
        return fail("--kind must be info or effect, not " + Quoted(kindText), kExitUsage);
    }
    const report::ReportKind kind = kindText == "info" ? report::ReportKind::Info : report::ReportKind::Effect;
    const std::optional<std::string> outFile = parsed->Value("--out");
    // An empty --out is refused rather than taken as standard output.
    if (outFile && outFile->empty()) return fail("--out must name a file", kExitUsage);

    if (auto counted = ExpectPositionals(*parsed, 1, "missing date YYYY-MM-DD"); !counted) {
        return fail(counted.error().message, kExitUsage);
    }
    const Result<LocalDate> date = ReadDate(parsed->positionals[0]);
    if (!date) return fail(date.error().message, kExitUsage);
    const Result<day::DaySettings> options = ReadDaySettings(*parsed, settings);
    if (!options) return fail(options.error().message, kExitUsage);
    day::DayResult day = day::ComputeDayResult(*options, *date);
    // Only effect reports carry tides; info reports leave them out.
    if (kind == report::ReportKind::Effect) AddTides(day, *options);

    // A given --template replaces the default search entirely.
    const fs::path templateFile = parsed->Has("--template") ? fs::path(*parsed->Value("--template")) : DefaultTemplate(kind);
    const Result<std::string> page =
        report::FillReportTemplate(templateFile, kind, report::ReportCaptionsOf(day, "Corvane - " + options->Settings.CategoryType));
    // An Unreadable template exits with kExitUsage; any other fill error exits with kExitFailure.
    if (!page) return fail(page.error().message, page.error().code == ErrorCode::Unreadable ? kExitUsage : kExitFailure);
    if (!outFile) {
        out << *page << '\n';
        // Nothing is written beside standard output: say what the page lacks.
        if (page->find(report::kReportPictureFileName) != std::string::npos) {
            err << "corvane-cli report: the page refers to the moon picture " << report::kReportPictureFileName
                << ", written only beside a page saved with --out FILE\n";
        }
        return kExitOk;
    }
    // The drawing code is loaded only when files are to be written.
    const Result<const Drawing*> drawing = LoadDrawing();
    if (!drawing) return fail(drawing.error().message, kExitFailure);
    // The page and the day's MoonPicture are handed to saveReportFiles together.
    if (const Result<void> saved = (*drawing)->saveReportFiles(*outFile, *page, day.Day.MoonPicture); !saved) {
        return fail(saved.error().message, kExitFailure);
    }
    return kExitOk;
}

}  // namespace corvane::cli
