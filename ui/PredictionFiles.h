#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <filesystem>

#include "base/Result.h"
#include "core/SettingsModel.h"
#include "files/CalendarPage.h"
#include "files/PrintLayout.h"
#include "ui/Printing.h"

namespace corvane::ui {

class Desktop;
class ReportHeadingsWindow;
class MainWindow;

// The main window's file commands: prediction setting files (Open and Save
// Settings), the prediction/log file (Open and Save), printing the month,
// and the Report Title and Headings window.
class PredictionFiles final : public QObject {
    Q_OBJECT
public:
    // `dataFolder` holds the place and station lists that name the station
    // giving the printed calendar its tides.
    PredictionFiles(MainWindow& main, SettingsModel& settings, Desktop& desktop, std::filesystem::path dataFolder);

    // Save Settings, also the setup guide's last step.
    void SavePredictionSettings();
    void OpenSettings();
    void SaveLogFile();
    void OpenLogFile();
    void Print();
    void ShowReportHeadings();
    ReportHeadingsWindow* Report() const;

private:
    // The folder a save dialog starts in, with the preset file name.
    QString PresetPath(const std::string& fileName) const;
    void Remember(const QString& chosenFile);
    // Shows why a file could not be written; false when it could not.
    bool Written(const QString& file, const Result<void>& written, const QString& title);
    // The month on show as the calendar page, in the main window's colours,
    // with the place's tides.
    files::CalendarPage CalendarPageOfMonth() const;
    // The month redrawn, then drawn for the layout chosen in the print dialog.
    DrawCopy DrawingOfMonth(files::PrintLayout layout);

    MainWindow& main_;
    SettingsModel& settings_;
    Desktop& desktop_;
    std::filesystem::path dataFolder_;
    QString folder_;
    QPointer<ReportHeadingsWindow> report_;
    files::PrintLayout layout_ = files::PrintLayout::Sheet;  // as last chosen in the printer dialog
};

}  // namespace corvane::ui
