#include <QGuiApplication>
#include <memory>

#include "cli/Arguments.h"
#include "cli/Commands.h"
#include "files/PredictionReport.h"
#include "files/qt/PrintedSheet.h"

namespace corvane::cli {

namespace {

constexpr KnownOption kOptions[] = {{"--pdf", true}, {"--help", false}};

constexpr const char* kUsage =
    "usage: corvane-cli print YYYY-MM --pdf FILE\n"
    "The month's printed prediction sheet, from the user's settings, as a PDF file.\n"
    "No display is needed.\n";

// Fonts and painting need a GUI application; this command never needs a
// display, so it runs on the offscreen platform.
std::unique_ptr<QGuiApplication> StartOffscreenApplication() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "corvane-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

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

    const auto application = StartOffscreenApplication();
    const std::vector<std::string> lines =
        files::PrintedSheetLines(files::StoredMonthReport(settings, month.Year, month.Month));
    if (const Result<void> written = files::WriteSheetPdf(*file, lines, files::DefaultSheetLayout()); !written) {
        err << "corvane-cli print: " << Quoted(*file) << " could not be written: " << Quoted(written.error().message)
            << '\n';
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace corvane::cli
