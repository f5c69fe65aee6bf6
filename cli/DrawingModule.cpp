// The module behind cli/Drawing.h, built as a shared module linked to QtGui.

#include <QGuiApplication>
#include <memory>

#include "cli/Drawing.h"
#include "files/qt/CalendarSheet.h"
#include "files/qt/PrintedSheet.h"
#include "report/ReportFiles.h"

namespace corvane::cli {

namespace {

// Fonts need a GUI application; the command line never needs a display, so
// it runs on the offscreen platform.
std::unique_ptr<QGuiApplication> StartOffscreenApplication() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "corvane-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

QPageSize::PageSizeId SizeOf(Paper paper) { return paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4; }

Result<void> WriteSheetPdf(const std::filesystem::path& file, const std::vector<std::string>& lines, Paper paper) {
    const auto application = StartOffscreenApplication();
    return files::WriteSheetPdf(file, lines, files::DefaultSheetLayout(SizeOf(paper)));
}

Result<void> WriteCalendarPdf(const std::filesystem::path& file, const files::CalendarPage& page, Paper paper) {
    const auto application = StartOffscreenApplication();
    return files::WriteCalendarPdf(file, page, files::DefaultSheetLayout(SizeOf(paper), QPageLayout::Landscape));
}

Result<void> SaveReportFiles(const std::filesystem::path& page, std::string_view html, int ageIndex) {
    return report::SaveReportFiles(page, html, ageIndex);
}

constexpr Drawing kDrawing{WriteSheetPdf, WriteCalendarPdf, SaveReportFiles};

}  // namespace

}  // namespace corvane::cli

extern "C" __attribute__((visibility("default"))) const corvane::cli::Drawing* corvane_cli_drawing() {
    return &corvane::cli::kDrawing;
}
