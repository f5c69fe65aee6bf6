/*
 * Carries out the main window's file commands by connecting its request signals to the handlers
 * here. Each file command asks the desktop for a file name, remembers its folder as the start for
 * the next dialog, then writes, reads or hands on the file, reporting failures through
 * Desktop::ShowMessage. Print gets the printing module through LoadWindowModule and gives it a
 * callback that redraws the month and builds the drawing for the layout chosen in the dialog. The
 * Report Headings window is made once and brought up on each request.
 */
#include "ui/PredictionFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QStandardPaths>
#include <QUrl>

#include "core/FileReader.h"
#include "core/FileWriter.h"
#include "core/SwatchColors.h"
#include "day/DayComputation.h"
#include "day/DayTides.h"
#include "files/PlaceByName.h"
#include "files/PredictionSettingsFile.h"
#include "files/PredictionSheet.h"
#include "files/qt/CalendarSheet.h"
#include "files/qt/PrintedSheet.h"
#include "format/CalendarPageOfMonth.h"
#include "ui/BusyPointer.h"
#include "ui/Desktop.h"
#include "ui/LogicTexts.h"
#include "ui/Printing.h"
#include "ui/QtText.h"
#include "ui/ReportHeadingsWindow.h"
#include "ui/SecondaryWindows.h"
#include "ui/StoredColor.h"
#include "ui/MainWindow.h"
#include "ui/WindowModules.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

// Made when shown, once the language's catalogue is loaded.
QString SaveSettingsTitle() { return PredictionFiles::tr("Save Prediction Setting"); }
QString OpenSettingsTitle() { return PredictionFiles::tr("Open Prediction Setting"); }
// Names are matched by case on this platform, and ".PRD" files are valid.
//: File dialog filters: the patterns in brackets stay as they are
QString SaveSettingsFilter() { return PredictionFiles::tr("Prediction Setting (*.prd *.PRD);;All Files (*)"); }
//: File dialog filter: the patterns in brackets stay as they are
QString OpenSettingsFilter() { return PredictionFiles::tr("Open Prediction Setting (*.prd *.PRD)"); }
QString SaveLogTitle() { return PredictionFiles::tr("Save Prediction/Log File"); }
QString OpenLogTitle() { return PredictionFiles::tr("Open Prediction/Log File"); }
//: File dialog filters: the patterns in brackets stay as they are
QString LogFilter() { return PredictionFiles::tr("Prediction/Log Files (*.txt *.TXT);;All Files (*)"); }
QString PrintTitle() { return PredictionFiles::tr("Print"); }

// The name's UTF-8 bytes become the path as they are.
std::filesystem::path PathOf(const QString& file) { return file.toStdString(); }

}  // namespace

PredictionFiles::PredictionFiles(MainWindow& main, SettingsModel& settings, Desktop& desktop,
                                 std::filesystem::path dataFolder)
    : QObject(&main),
      main_(main),
      settings_(settings),
      desktop_(desktop),
      dataFolder_(std::move(dataFolder)),
      folder_(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {
    // An empty or missing documents folder falls back to the home folder.
    if (!QFileInfo(folder_).isDir()) folder_ = QDir::homePath();
    connect(&main_, &MainWindow::saveSettingsFileRequested, this, &PredictionFiles::SavePredictionSettings);
    connect(&main_, &MainWindow::openSettingsFileRequested, this, &PredictionFiles::OpenSettings);
    connect(&main_, &MainWindow::savePredictionFileRequested, this, &PredictionFiles::SaveLogFile);
    connect(&main_, &MainWindow::openPredictionFileRequested, this, &PredictionFiles::OpenLogFile);
    connect(&main_, &MainWindow::printRequested, this, &PredictionFiles::Print);
    connect(&main_, &MainWindow::reportHeadingsRequested, this, &PredictionFiles::ShowReportHeadings);
}

ReportHeadingsWindow* PredictionFiles::Report() const { return report_; }

QString PredictionFiles::PresetPath(const std::string& fileName) const {
    const QString name = Q(fileName);
    // With no folder the dialog gets the bare name; folder "D" and name "n.prd" give "D/n.prd".
    return folder_.isEmpty() ? name : folder_ + QLatin1Char('/') + name;
}

// The next dialog, save or open, starts in the folder of the file just chosen.
void PredictionFiles::Remember(const QString& chosenFile) { folder_ = QFileInfo(chosenFile).absolutePath(); }

bool PredictionFiles::Written(const QString& file, const Result<void>& written, const QString& title) {
    if (written) return true;
    desktop_.ShowMessage(&main_, title,
                         tr("%1 could not be written: %2").arg(file, Q(written.error().message)),
                         Desktop::Icon::Error);
    return false;
}

void PredictionFiles::SavePredictionSettings() {
    const QString file = desktop_.ChooseSaveFile(
        &main_, SaveSettingsTitle(), PresetPath(files::SettingsFilePresetName(settings_)),
        SaveSettingsFilter());
    // An empty name ends the command with nothing written.
    if (file.isEmpty()) return;
    Remember(file);
    SwatchColorValues colors{};
    // Each main-window swatch colour is turned into its stored form before the settings and the
    // current instant are collected.
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = StoredFromColor(main_.SwatchColors()[i]);
    const std::string text =
        files::FormatPredictionSettings(files::CollectPredictionSettings(settings_, colors, NowInstant()));
    Written(file, WriteWholeFile(PathOf(file), text), SaveSettingsTitle());
}

void PredictionFiles::OpenSettings() {
    const QString file = desktop_.ChooseOpenFile(&main_, OpenSettingsTitle(), OpenSettingsFilter());
    if (file.isEmpty()) return;
    Remember(file);
    // Files without the settings extension are refused before any reading.
    if (!files::HasPredictionSettingsExtension(file.toStdString())) {
        desktop_.ShowMessage(&main_, OpenSettingsTitle(), TranslatedPhrase(std::string(files::kNotPredictionSettingsFile)),
                             Desktop::Icon::Error);
        return;
    }
    // The read is capped at kSettingsFileLimit; a failed read shows its reason and changes
    // nothing.
    const Result<std::string> bytes = ReadWholeFile(PathOf(file), kSettingsFileLimit);
    if (!bytes) {
        desktop_.ShowMessage(&main_, OpenSettingsTitle(),
                             tr("%1 could not be read: %2.").arg(file, Q(bytes.error().message)),
                             Desktop::Icon::Error);
        return;
    }
    const Result<files::PredictionSettings> parsed = files::ParsePredictionSettings(*bytes);
    if (!parsed) {
        const Error& error = parsed.error();
        // The message names the file and, when the error has a subject, that subject after a
        // comma.
        const QString where = error.subject.empty() ? file : QStringLiteral("%1, %2").arg(file, Q(error.subject));
        desktop_.ShowMessage(&main_, OpenSettingsTitle(),
                             tr("%1: %2.\n\nNothing was changed.").arg(where, Q(error.message)),
                             Desktop::Icon::Error);
        return;
    }
    // The busy pointer stays up until the method ends, over applying and closing.
    const BusyPointer busy;
    files::ApplyPredictionSettings(*parsed, settings_);
    // The windows read their settings when they open, so they close now and
    // show the new settings when next opened.
    CloseSecondaryWindows(main_);
    main_.ShowReplacedSettings();
}

void PredictionFiles::SaveLogFile() {
    // The month is redrawn before Prediction() is read, so the preset name and the log come from
    // the redrawn month.
    main_.RedrawMonth();
    const MonthPrediction& month = main_.Prediction();
    // Month is 1-based: month 1 picks kMonthNames[0].
    const std::string monthName(kMonthNames[static_cast<std::size_t>(month.Month - 1)]);
    const QString file = desktop_.ChooseSaveFile(
        &main_, SaveLogTitle(), PresetPath(files::LogFilePresetName(settings_, monthName, month.Year)),
        LogFilter());
    if (file.isEmpty()) return;
    Remember(file);
    const BusyPointer busy;
    const std::string text = files::FormatPredictionLog(files::PredictionSheetOf(settings_, month));
    Written(file, WriteWholeFile(PathOf(file), text), SaveLogTitle());
}

void PredictionFiles::OpenLogFile() {
    const QString file = desktop_.ChooseOpenFile(&main_, OpenLogTitle(), LogFilter());
    if (file.isEmpty()) return;
    Remember(file);
    // The log goes to the program the desktop uses for the file; failure to start one is reported.
    if (!desktop_.OpenUrl(QUrl::fromLocalFile(file))) {
        desktop_.ShowMessage(&main_, OpenLogTitle(), tr("No program could be started to show %1.").arg(file),
                             Desktop::Icon::Error);
    }
}

void PredictionFiles::Print() {
    const Result<const Printing*> printing = LoadWindowModule<Printing>(kPrintingModuleName, kPrintingEntryPoint);
    // A module that fails to load shows the loader's message and nothing prints.
    if (!printing) {
        desktop_.ShowMessage(&main_, PrintTitle(), Q(printing.error().message), Desktop::Icon::Error);
        return;
    }
    // The callback captures this, so DrawingOfMonth runs during printing with the layout chosen
    // then.
    const PrintOutcome printed = (*printing)->print(&main_, desktop_, layout_, [this](files::PrintLayout layout) {
        return DrawingOfMonth(layout);
    });
    // Writing to file reports only a failure, through Written; a cancel or a finished print says
    // nothing.
    switch (printed.kind) {
        case PrintOutcome::Kind::WrittenToFile: Written(printed.file, printed.written, PrintTitle()); break;
        case PrintOutcome::Kind::PrinterNotStarted:
            desktop_.ShowMessage(&main_, PrintTitle(), tr("The printer could not be started."),
                                 Desktop::Icon::Error);
            break;
        case PrintOutcome::Kind::Cancelled:
        case PrintOutcome::Kind::Printed: break;
    }
}

files::CalendarPage PredictionFiles::CalendarPageOfMonth() const {
    day::DaySettings day;
    // The day settings copy the stored values, with lengths from the major and minor periods and
    // the time adjustment, and the table runs from day 1 to DaysInMonth.
    day.Settings = settings_.Values();
    const UserSettings& user = day.Settings;
    day.Lengths = {user.ActivityMajorPeriod, user.ActivityMinorPeriod, user.ActivityTimeAdjustment};
    const MonthPrediction& month = main_.Prediction();
    auto days = day::ComputeTable(day, {month.Year, month.Month, 1}, {month.Year, month.Month, month.DaysInMonth});
    // The tides the Solunar Effect window shows for the place; a stalled
    // program leaves the rest of the month without.
    if (const auto station = files::TideStationOfPlace(user.Place.Name, files::ReadPlaceLists(dataFolder_))) {
        day.TideStation = *station;
        day::AddTableTides(*days, day);
    }
    std::array<int, 4> colors{};
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = StoredFromColor(main_.SwatchColors()[i]);
    return format::CalendarPageOf(month, *days, user, colors);
}

DrawCopy PredictionFiles::DrawingOfMonth(files::PrintLayout layout) {
    main_.RedrawMonth();
    if (layout == files::PrintLayout::Calendar) {
        // The page is built now and captured by value, so every copy draws the same page over the
        // whole device.
        return [page = CalendarPageOfMonth()](QPainter& painter, QPagedPaintDevice& device) {
            files::DrawCalendarPage(painter, QRectF(0, 0, device.width(), device.height()), page);
        };
    }
    // The sheet's lines are built once from the prediction and drawn again for each copy.
    return [lines = files::PrintedSheetLines(files::PredictionSheetOf(settings_, main_.Prediction()))](
               QPainter& painter, QPagedPaintDevice& device) { files::DrawPrintedSheet(painter, device, lines); };
}

void PredictionFiles::ShowReportHeadings() {
    // Made once, parented to the main window and closed when it exits; a destroyed window is made
    // again on the next request.
    if (!report_) {
        report_ = new ReportHeadingsWindow(settings_, desktop_, &main_);
        connect(&main_, &MainWindow::exiting, report_, &QWidget::close);
    }
    BringUp(*report_);
}

}  // namespace corvane::ui
