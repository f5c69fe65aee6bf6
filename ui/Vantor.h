#pragma once

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <filesystem>
#include <string>

#include "core/MonthPrediction.h"
#include "core/PhaseTable.h"
#include "core/SettingsStore.h"
#include "core/SharedState.h"
#include "ui/CategoryColors.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace corvane::ui {

class CalendarGrid;
class Desktop;
class HoverClickFilter;
class KeyedStatusBar;
class PhaseStrip;

// What the main window finds around it at start: the data folder with the
// help pages, and the companion programs (empty paths when not installed).
struct VantorEnvironment {
    std::filesystem::path dataFolder;
    std::string weatherExecutable;
    std::string wxtideExecutable;  // in double quotes, as the tide runner passes it
};

// The main window: the month calendar with its phase strip, the category
// colours, the status bar commands and the menus. It owns the run's shared
// state and the phase table; other windows reach it through the signals
// below and the shared state.
class Vantor final : public QMainWindow {
    Q_OBJECT
public:
    // Windows of other modules whose visibility changes what the calendar
    // does: a day click is ignored while a place window is open, and the
    // Sun and Moon windows give way to them.
    enum class OtherWindow { TimeZone, Location, SunMoon, SolunarEffect };

    static constexpr int kTimerResetVantorMs = 1;
    static constexpr int kTimer1Ms = 1000;
    static constexpr int kScrollTimerMs = 250;
    static constexpr int kDownloadTimerMs = 1500;

    Vantor(SettingsStore& store, Desktop& desktop, VantorEnvironment environment, QWidget* parent = nullptr);
    ~Vantor() override;

    SharedState& State() { return state_; }
    const MonthPrediction& Prediction() const { return prediction_; }
    const CategoryColors& SwatchColors() const { return swatchColors_; }
    int MonthDays() const { return monthDays_; }
    QString StatusText(int panel) const;
    bool IsStatusPanelVisible(int panel) const;
    void AttachWindow(OtherWindow which, QWidget* window);
    // After a settings file replaced the stored settings and the shared
    // state: shows the category type, names and colours, the status panels
    // and the caption again, and redraws the month.
    void ShowReplacedSettings();

public slots:
    // Redraws once on the next turn of the event loop, however often asked.
    void RequestRedraw();
    void Display_Click();
    void ExitProgram();
    void DayofMonth_Click(int cell);
    void PredictedDay_Click(int cell);
    // category 0 (best) .. 3 (poorest)
    void Swatch_Click(int category);
    void StatusBar_PanelClick(const QString& key);
    void BackgroundColor_Click();
    void SetDisplayMode(bool normal);

public:
    // Shows the colour dialog until a colour no swatch has is picked (true)
    // or the user gives up (false); the pick is LastChosenColor().
    bool SelectColor();
    QColor LastChosenColor() const { return lastChosenColor_; }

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
    void sunMoonRefreshRequested();
    void categoryColorsChanged();
    // Every other window closes on this; the program ends after it.
    void exiting();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void BuildMenus();
    void BuildStatusBar();
    QWidget* BuildRightColumn();
    void Form_Load();
    void OfferInstalls();
    // The category type and what it enables, the names and the swatches, from the store.
    void ShowCategorySettings();
    // Puts month `monthIndex` (0 = January) of `year` on show.
    void ShowMonth(int monthIndex, int year);
    void ShowYearAndMonth();
    void MonthScroll_Change(int value);
    void YearScroll_Change(int value);
    void ResetVantor_Timer();
    void Timer1_Timer();
    void SetSwatch(int category, const QColor& color);
    void ShowHint(const QString& text);
    void HoverDay(int cell);
    void HoverBar(int cell);
    void HoverPhaseSlot(int slot);
    void HoverBackground();
    void HoverWidget(QWidget* widget);
    void ClickWidget(QWidget* widget);
    bool IsVisible(OtherWindow which) const;
    void HideSunMoonWindows();
    // Opens the Sun and Moon window on the selected day, or shows it again.
    void ShowSunMoonInfo();
    void SetPhaseTimingPanel();
    int TodayDay() const;

    SettingsStore& store_;
    Desktop& desktop_;
    VantorEnvironment environment_;

    SharedState state_;
    PhaseTable table_;
    IlluminationGradient gradient_{};
    MonthPrediction prediction_;
    CategoryColors swatchColors_;
    QColor lastChosenColor_{Qt::black};

    // The month on show.
    QString monthText_;
    int monthIndex_ = 0;
    int yearText_ = 0;
    int monthDays_ = 0;
    bool exiting_ = false;

    QLabel* monthDesc_ = nullptr;
    QLabel* yearDesc_ = nullptr;
    QScrollBar* monthScroll_ = nullptr;
    QScrollBar* yearScroll_ = nullptr;
    PhaseStrip* phaseStrip_ = nullptr;
    CalendarGrid* calendar_ = nullptr;
    QWidget* rightColumn_ = nullptr;
    std::array<QFrame*, 4> swatches_{};
    std::array<QLabel*, 4> catNames_{};
    QLabel* catTypeLabel_ = nullptr;
    QPushButton* openFile_ = nullptr;
    QPushButton* printCmd_ = nullptr;
    QPushButton* exit_ = nullptr;
    KeyedStatusBar* statusBar_ = nullptr;
    HoverClickFilter* hints_ = nullptr;

    QAction* printAction_ = nullptr;
    QAction* phaseCategoriesAction_ = nullptr;
    QAction* phaseSettingsAction_ = nullptr;
    QAction* compactAction_ = nullptr;
    QAction* normalAction_ = nullptr;

    QTimer resetVantor_;
    QTimer timer1_;
    QTimer scrollTimer_;
    QTimer downloadNimbraTimer_;
    QTimer downloadWxtideTimer_;

    std::array<QPointer<QWidget>, 4> otherWindows_;
};

}  // namespace corvane::ui
