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
// they were when the window opened. Its controls keep their long-standing
// object names, by which tests find them.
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

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildGridPage();
    QWidget* BuildCalculatorPage(Hemisphere hemisphere);
    void ShowSelectedPhase();
    void ShowStoredSetting();
    void ShowCategories(const std::array<int, 7>& categories);
    void KeepOneCheckOfDay(int day, int category);
    bool TakeSettingFromGrid();
    // The grid's buttons. Apply stores the shown tab's setting; OK stores it
    // with the sensitivities and closes; Cancel writes back all four settings
    // as they were and closes; Default shows the tab's default setting; Clear
    // empties the grid; Calculate shows the calculator.
    void ApplyChanges();
    void AcceptChanges();
    void DiscardChanges();
    void RestoreBackups();
    void RestoreDefaults();
    void ClearGrid();
    void ShowCalculator();
    void ShowPhaseMarker();
    void UpdateStepButtons();
    void ShowCurrentEntry();
    // The calculator's buttons. Next and Back store the entry shown and show
    // the next or previous one of its phase; Apply rates all four phases from
    // the stored entries, stores them and shows the grid; Cancel goes back to
    // the grid.
    void NextEntry();
    void PreviousEntry();
    void ApplyCalculation();
    void LeaveCalculator();
    void ShowGrid();
    Sensitivities SliderValues() const;
    void ShowMessage(const QString& text);
    TideEntry& CurrentEntry();
    int& EntryNumber();

    SettingsModel& settings_;
    Desktop& desktop_;

    // The four settings as stored when the window opened; Cancel writes them back.
    std::array<std::string, kCalculatorPhases> backups_;
    // Built from the grid by the last TakeSettingFromGrid.
    std::string currentSetting_;

    // Every entry of the calculator, and the number (1..15) of the one shown
    // of each phase; they live as long as the window.
    std::array<std::array<TideEntry, kMaxTideEntries>, kCalculatorPhases> entries_{};
    std::array<int, kCalculatorPhases> entryNumbers_{1, 1, 1, 1};
    int lastCalculatorPhase_ = 0;  // the tab last shown in calculator mode

    QTabBar* phaseTabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QGroupBox* settingBox_ = nullptr;
    QGroupBox* calculatorBox_ = nullptr;
    std::array<std::array<QCheckBox*, 4>, 7> dayChecks_{};
    std::array<QLabel*, 4> categoryNames_{};
    std::array<QLabel*, 4> categoryBars_{};
    QPushButton* applyButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    TideEntryGrid* tideGrid_ = nullptr;
    QLabel* entryCaption_ = nullptr;
    std::array<QLabel*, kCalculatorPhases> phaseMarkers_{};
    std::array<QSlider*, 3> sliders_{};  // SliderPoor, SliderFair, SliderGood
    QPushButton* backButton_ = nullptr;
    QPushButton* nextButton_ = nullptr;
};

}  // namespace corvane::ui
