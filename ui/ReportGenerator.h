#pragma once

#include <QObject>
#include <filesystem>

#include "base/Result.h"

#include "core/InstallFolders.h"
#include "format/DayFormat.h"
#include "report/ReportTemplate.h"

class QProgressBar;
class QWidget;

namespace corvane::ui {

class Desktop;
class KeyedStatusBar;

// The HTML reports of the Sun and Moon and the Solunar Effect windows: the
// template (the user's own in the writable folder, else the installed one)
// filled with the captions a window collected, written with the moon picture
// into the writable folder and opened in the browser.
class ReportGenerator final : public QObject {
    Q_OBJECT
public:
    // `main` gives the caption that heads the page.
    ReportGenerator(const QWidget& main, Desktop& desktop, InstallFolders folders, QObject* parent = nullptr);

    std::filesystem::path OutputFile(report::ReportKind kind) const;

    // Writes and opens the report of `day` as `window` shows it, with the
    // busy pointer and a note in its status panel 1 meanwhile, and the steps
    // on `progress` when given. A failure is told in a message box over
    // `window` and leaves any earlier page whole. False when nothing was written.
    bool Generate(QWidget& window, KeyedStatusBar& statusBar, report::ReportKind kind, const day::DayResult& day,
                  QProgressBar* progress = nullptr);

private:
    Result<void> Write(report::ReportKind kind, const day::DayResult& day, QProgressBar* progress) const;

    const QWidget& main_;
    Desktop& desktop_;
    InstallFolders folders_;
};

}  // namespace corvane::ui
