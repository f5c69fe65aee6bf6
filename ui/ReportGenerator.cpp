/*
 * Writes a day's HTML report and opens it. Generate wraps Write with the busy pointer, a status
 * note, progress steps and opening the page, and afterwards tells any failure in a message box.
 * Write makes sure the writable folder exists, finds the template, fills it with the day's
 * captions and saves the page with its moon picture. The output path depends only on the kind and
 * the writable folder, so each kind replaces its previous page.
 */
#include "ui/ReportGenerator.h"

#include <QProgressBar>
#include <QUrl>
#include <QWidget>
#include <system_error>
#include <utility>

#include "report/ReportCaptions.h"
#include "report/ReportFiles.h"
#include "ui/BusyPointer.h"
#include "ui/Desktop.h"
#include "ui/KeyedStatusBar.h"
#include "ui/QtText.h"

namespace corvane::ui {

namespace {

constexpr int kHintPanel = 1;
const QString kTitle = QStringLiteral("Corvane - Solunar Report");

// The progress bar is optional; it is shown from the first step onward.
void Step(QProgressBar* progress, int percent) {
    if (progress == nullptr) return;
    progress->setValue(percent);
    progress->show();
}

}  // namespace

ReportGenerator::ReportGenerator(const QWidget& main, Desktop& desktop, InstallFolders folders, QObject* parent)
    : QObject(parent), main_(main), desktop_(desktop), folders_(std::move(folders)) {}

std::filesystem::path ReportGenerator::OutputFile(report::ReportKind kind) const {
    return folders_.writableFolder / report::ReportOutputFileName(kind);
}

Result<void> ReportGenerator::Write(report::ReportKind kind, const day::DayResult& day,
                                   QProgressBar* progress) const {
    // A new user's data folder does not exist until something is written there.
    std::error_code error;
    // The error_code overload turns a failure into a WriteFailed result instead of an exception; a
    // folder that already exists is no error.
    std::filesystem::create_directories(folders_.writableFolder, error);
    if (error) {
        return Fail(ErrorCode::WriteFailed,
                    "cannot create the folder " + folders_.writableFolder.string() + ": " + error.message(),
                    folders_.writableFolder.string());
    }
    const std::filesystem::path templateFile =
        report::FindReportTemplate(kind, folders_.dataFolder, folders_.writableFolder);
    Step(progress, 20);
    const Result<std::string> page = report::FillReportTemplate(
        templateFile, kind, report::ReportCaptionsOf(day, main_.windowTitle().toStdString()));
    // A template that cannot be filled stops here, before any file is written.
    if (!page) return page.error();
    Step(progress, 50);
    Result<void> saved = report::SaveReportFiles(OutputFile(kind), *page, day.Day.MoonPicture);
    // Progress reaches 70 whether or not the save worked; the caller looks at the result.
    Step(progress, 70);
    return saved;
}

bool ReportGenerator::Generate(QWidget& window, KeyedStatusBar& statusBar, report::ReportKind kind,
                               const day::DayResult& day, QProgressBar* progress) {
    // Built beforehand so the same path both opens the page and names it in the warning.
    const QUrl page = QUrl::fromLocalFile(QString::fromStdString(OutputFile(kind).string()));
    Result<void> written;
    bool opened = false;
    {
        // The scope ends the busy pointer and clears the status note before any message box opens.
        const BusyPointer busy;
        statusBar.SetPanelText(kHintPanel, tr("Solunar Report being generated"));
        statusBar.repaint();  // the work below keeps the event loop waiting
        Step(progress, 1);
        written = Write(kind, day, progress);
        if (written) {
            // The page is opened, and progress set to 100, only once it was written.
            opened = desktop_.OpenUrl(page);
            Step(progress, 100);
        }
        statusBar.SetPanelText(kHintPanel, {});
    }
    if (!written) {
        desktop_.ShowMessage(&window, kTitle,
                             tr("Solunar Report failure, contact support") + QStringLiteral("\n\n") +
                                 Q(written.error().message),
                             Desktop::Icon::Error);
        return false;
    }
    // A page that was written but could not be shown is only a warning, and still counts as
    // success.
    if (!opened) {
        desktop_.ShowMessage(&window, kTitle,
                             tr("The report was written to %1, but no program could be started to show it.")
                                 .arg(page.toLocalFile()),
                             Desktop::Icon::Warning);
    }
    return true;
}

}  // namespace corvane::ui
