#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "core/Result.h"
#include "core/SettingsModel.h"

class QPrinter;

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
    PredictionFiles(MainWindow& main, SettingsModel& settings, Desktop& desktop);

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
    void PrintOnPrinter(QPrinter& printer);

    MainWindow& main_;
    SettingsModel& settings_;
    Desktop& desktop_;
    QString folder_;
    QPointer<ReportHeadingsWindow> report_;
};

}  // namespace corvane::ui
