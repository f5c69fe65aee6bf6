#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "core/SettingsModel.h"
#include "core/TideCalculator.h"
#include "ui/CategoryColors.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTabBar;

namespace corvane::ui {

class Desktop;
class TideEntryGrid;

// The "Phase Settings" window: the four phase settings, one tab each, as a
// grid of seven days by four categories with one check a day; and, in its
// second mode, the calculator that makes all four from observed tide levels.
// Apply and OK store the shown tab's setting, Cancel puts back all four as
// they were when the window opened. Its controls carry the names the
// handlers use as object names.
class PhaseSettingsWindow final : public QWidget {
    Q_OBJECT
public:
    // `hemisphere` chooses the quarter moons' pictures.
    PhaseSettingsWindow(SettingsModel& settings, Desktop& desktop, Hemisphere hemisphere, QWidget* parent = nullptr);

    // The opener's part: the category names over the columns and the
    // category colours of the bars under them (best first).
    void SetCategoryNames(const std::array<QString, 4>& names);
    void SetCategoryColors(const CategoryColors& colors);

    // The tab on show, 0 (Full Moon) .. 3 (First Quarter).
    int SelectedPhase() const;
    bool IsCalculating() const;

signals:
    // The month is to be drawn again now (Apply, Cancel) or soon (OK).
    void monthRedrawRequested();
    void redrawRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildGridPage();
    QWidget* BuildCalculatorPage(Hemisphere hemisphere);
    void TabPhases_Click();
    void ShowStoredSetting();
    void ShowCategories(const std::array<int, 7>& categories);
    void DayCheck_Click(int day, int category);
    bool ValidateTidalCategories();
    void ApplyCommand_Click();
    void CommandOK_Click();
    void CommandCancel_Click();
    void RestoreBackups();
    void Default_Click();
    void CommandClear_Click();
    void Mode_Click();
    void ShowPhaseMarker();
    void UpdateStepButtons();
    void DisplayPhaseSettings();
    void CalculateNext_Click();
    void CalculateBack_Click();
    void CalculateApply_Click();
    void CalculateCancel_Click();
    void ShowGrid();
    Sensitivities SliderValues() const;
    void ShowMessage(const QString& text);
    TideEntry& CurrentEntry();
    int& PhaseIndex();

    SettingsModel& settings_;
    Desktop& desktop_;

    // The four settings as stored when the window opened; Cancel writes them back.
    std::array<std::string, kCalculatorPhases> backups_;
    // Built from the grid by the last ValidateTidalCategories.
    std::string currentSetting_;

    // Every entry of the calculator, and the one shown of each phase
    // (`PHASE_INDEX`, 1..15); they live as long as the window.
    std::array<std::array<TideEntry, kMaxTideEntries>, kCalculatorPhases> entries_{};
    std::array<int, kCalculatorPhases> phaseIndex_{1, 1, 1, 1};
    int lastTabIndex_ = 0;  // the tab last shown in calculator mode

    QTabBar* tabPhases_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QGroupBox* settingFrame_ = nullptr;
    QGroupBox* calculateFrame_ = nullptr;
    std::array<std::array<QCheckBox*, 4>, 7> dayChecks_{};
    std::array<QLabel*, 4> phaseCatNames_{};
    std::array<QLabel*, 4> categoryBars_{};
    QPushButton* applyCommand_ = nullptr;
    QPushButton* commandCancel_ = nullptr;
    TideEntryGrid* tideGrid_ = nullptr;
    QLabel* entryNumber_ = nullptr;
    std::array<QLabel*, kCalculatorPhases> phaseMarkers_{};
    std::array<QSlider*, 3> sliders_{};  // SliderPoor, SliderFair, SliderGood
    QPushButton* calculateBack_ = nullptr;
    QPushButton* calculateNext_ = nullptr;
};

}  // namespace corvane::ui
