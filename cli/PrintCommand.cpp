#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "cli/Drawing.h"
#include "files/PredictionReport.h"

namespace corvane::cli {

namespace {

constexpr KnownOption kOptions[] = {{"--pdf", true}, {"--help", false}};

constexpr const char* kUsage =
    "usage: corvane-cli print YYYY-MM --pdf FILE\n"
    "The month's printed prediction sheet, from the user's settings, as a PDF file.\n"
    "No display is needed.\n";

}  // namespace

int RunPrintCommand(std::span<const std::string> args, SettingsModel& settings, std::ostream& out, std::ostream& err) {
    const MonthCommandStart start = StartMonthCommand(args, kOptions, "print", kUsage, out, err);
    if (start.exitStatus) return *start.exitStatus;
    const LocalDate& month = start.month;
    const auto file = start.parsed.Value("--pdf");
    if (!file || file->empty()) {
        err << "corvane-cli print: missing --pdf FILE\n";
        return kExitUsage;
    }

    const Result<const Drawing*> drawing = LoadDrawing();
    if (!drawing) {
        err << "corvane-cli print: " << drawing.error().message << '\n';
        return kExitFailure;
    }
    const std::vector<std::string> lines =
        files::PrintedSheetLines(files::StoredMonthReport(settings, month.Year, month.Month));
    if (const Result<void> written = (*drawing)->writeSheetPdf(*file, lines); !written) {
        err << "corvane-cli print: " << Quoted(*file) << " could not be written: " << Quoted(written.error().message)
            << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace corvane::cli
