#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <functional>
#include <filesystem>
#include <string>

#include "base/CivilTime.h"
#include "core/MonthPrediction.h"
#include "core/SettingsModel.h"
#include "ui/CalendarModel.h"
#include "ui/CategoryColors.h"
#include "ui/CategoryPanel.h"

class QAction;

namespace corvane::ui {

class Desktop;
class InstallOffers;
class MonthCalendar;
class StatusCommands;

// What the main window finds around it at start: the data folder with the
// help pages, and the companion programs (empty paths when not installed).
struct MainWindowEnvironment {
    std::filesystem::path dataFolder;
    std::string weatherExecutable;
    std::string wxtideExecutable;  // in double quotes, as the tide runner passes it
};

// The main window: the month calendar, the category panel, the status bar
// commands and the menus. It owns the calendar model, which the other
// windows share; they reach the window through the signals below, and a
// WindowCoordinator opens them.
class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    // Windows of other modules whose visibility changes what the calendar
    // does: a day click is ignored while a place window is open, and the
    // Sun and Moon windows give way to them.
    enum class OtherWindow { TimeZone, Location, SunMoon, SolunarEffect };

    static constexpr int kDeferredRedrawMs = 1;
    // The setup guide, when wanted, opens this long after the window.
    static constexpr int kSetupGuideDelayMs = 1000;

    MainWindow(SettingsModel& settings, Desktop& desktop, MainWindowEnvironment environment, QWidget* parent = nullptr);
    ~MainWindow() override;

    CalendarModel& Calendar() { return *calendar_; }
    SettingsModel& Settings() { return settings_; }
    // The tide program in double quotes, as the tide runner passes it; empty when not installed.
    const std::string& TideProgram() const { return environment_.wxtideExecutable; }
    // Where the calendar finds the days with trips; redraws to show them.
    void SetTripDays(std::function<std::vector<int>(int year, int month)> tripDays);
    // The month as the calendar last drew it; empty before the first drawing.
    const MonthPrediction& Prediction() const;
    const CategoryColors& SwatchColors() const;
    CategoryPanel& Categories() const { return *categories_; }
    // The category type and names the panel shows.
    const CategoryTexts& ShownCategories() const { return shownCategories_; }
    // Shows the category type in the caption and the type label and the four
    // names; a fixed type greys the calendar by moonlight at the next redraw
    // and takes printing and the phase windows away.
    void ShowCategories(const CategoryTexts& texts);
    // The first day cell shown sunken (the selected day, else today), if any.
    std::optional<int> SunkenDayCell() const;
    int MonthDays() const;
    // Where the Open, Print and Exit buttons and the key are on screen; empty
    // in the compact width, which hides them.
    QRect CommandColumnOnScreen() const;
    QString StatusText(int panel) const;
    bool IsStatusPanelVisible(int panel) const;
    void AttachWindow(OtherWindow which, QWidget* window);
    // After a settings file replaced the stored settings: shows the category
    // type, names and colours, the status panels and the caption again, and
    // redraws the month.
    void ShowReplacedSettings();

public slots:
    // Redraws once on the next turn of the event loop, however often asked.
    void RequestRedraw();
    // Draws the month on show now, as the calendar model predicts it.
    void RedrawMonth();
    void ExitProgram();
    // A click on day cell `cell` (1..42), ignored while a place window is open:
    // its day becomes the selected day, and daySelected follows.
    void SelectDay(int cell);
    // A click on the bar of day cell `cell`: a new colour for its category.
    void ChangeCategoryColorOfDay(int cell);
    // The status bar panel with `key` clicked ("L", "A", "H", "T", "W").
    void RunStatusCommand(const QString& key);
    void ChooseBackgroundColor();
    void SetDisplayMode(bool normal);

signals:
    void daySelected();
    void timeZoneRequested();
    void locationRequested();
    void setupGuideRequested();
    void phaseCategoriesRequested();
    void phaseSettingsRequested();
    void reportHeadingsRequested();
    void openPredictionFileRequested();
    void savePredictionFileRequested();
    void printRequested();
    void openSettingsFileRequested();
    void saveSettingsFileRequested();
    void exportTableRequested();
    void journalRequested();
    void categoryColorsChanged();
    // The type on show is fixed (printing and the phase windows are off) or not.
    void categoryTypeShown(bool fixed);
    // Compact or normal width, once the window has its new size.
    void displayWidthChanged();
    // Every other window closes on this; the program ends after it.
    void exiting();
    // Once, after the first paint and what it had queued: the time for work
    // that the first month on screen does not wait for.
    void shownOnScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void BuildWidgets();
    void BuildMenus();
    void ConnectParts();
    // A fixed type greys the calendar by moonlight and takes the colour choices away.
    bool FixedCategoryType() const;
    // The month of today, the categories and the status bar, then the first redraw.
    void ShowAtStart();
    // The category type and what it enables, the names, and the swatches from the store.
    void ShowCategorySettings();
    void RedrawMonthWhenDue();
    void OpenSetupGuideAtStart();
    void HoverDay(int cell);
    void HoverBar(int cell);
    // Names the category of a day's bar, 1 the best: the key the compact width has no room for.
    QString BarTip(int cell) const;
    // The name the panel shows for category `category`, 0 the best.
    const QString& CategoryName(int category) const;
    // The category name of a day's bar, empty for a fixed type or no day.
    QString CategoryNameOfDay(int cell) const;
    // The letters the bars and swatches carry: none unless asked for.
    CategoryLetters ShownLetters() const;
    bool IsVisible(OtherWindow which) const;
    void HideSunMoonWindows();
    LocalDate Today() const;

    SettingsModel& settings_;
    Desktop& desktop_;
    MainWindowEnvironment environment_;

    CalendarModel* calendar_ = nullptr;
    CategoryTexts shownCategories_;
    bool exiting_ = false;

    MonthCalendar* month_ = nullptr;
    CategoryPanel* categories_ = nullptr;
    StatusCommands* status_ = nullptr;
    InstallOffers* offers_ = nullptr;

    QAction* printAction_ = nullptr;
    QAction* phaseCategoriesAction_ = nullptr;
    QAction* phaseSettingsAction_ = nullptr;
    QAction* compactAction_ = nullptr;
    QAction* normalAction_ = nullptr;
    QAction* lettersAction_ = nullptr;

    QTimer deferredRedraw_;
    bool firstExposeWatched_ = false;
    QTimer setupGuideTimer_;

    std::array<QPointer<QWidget>, 4> otherWindows_;
};

}  // namespace corvane::ui
