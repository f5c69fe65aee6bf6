#pragma once

#include <QDate>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "core/MonthPrediction.h"
#include "core/PhaseTable.h"
#include "core/SettingsModel.h"
#include "core/SharedState.h"
#include "format/DayFormat.h"
#include "format/DayTexts.h"
#include "solunar/Day.h"
#include "ui/SolunarTimeWindow.h"

class QGridLayout;
class QLabel;
class QToolButton;
class QPushButton;

namespace corvane::ui {

class Desktop;
class HoverClickFilter;
class KeyedStatusBar;
class MoonPictureWidget;
class ReportGenerator;

// The "Solunar Information" window: the sun's and moon's times and
// positions, the moon's age, phase, picture and distance for the day
// selected in the calendar (today until a day is selected), at the clock's
// time or the time chosen in the Solunar Time window. Positions and the
// time refresh every second.
class SolunarInfoWindow final : public QWidget {
    Q_OBJECT
public:
    // The day on show: the one picked in the calendar, or today before any pick.
    LocalDate SelectedDate() const;
    // The zone the computations use: the one in force, with the stored
    // daylight saving.
    UtcOffset DayOffset() const;
    static constexpr int kLiveUpdateMs = 1000;
    static constexpr int kButtonRestoreMs = 500;

    SolunarInfoWindow(SettingsModel& settings, const SharedState& state, const PhaseTable& table,
                      const Desktop& desktop, QWidget* parent = nullptr);

    // Computes the day from the shared state and the store as they are now and shows it.
    void ShowSunMoonInformation();
    // The positions and the time: the one-second refresh.
    void UpdateLiveFields();
    // The Solunar Effect window stops the refresh while it computes.
    void SetLiveUpdates(bool on);

    // The day as shown: each event in the offset in force at its instant.
    const solunar::Day& ComputedDay() const { return day_; }
    SolunarTimeWindow* TimeWindow() const { return timeWindow_; }
    // The day as shown, for the reports.
    format::DayResult ShownDay() const;
    // Makes the report button work.
    void SetReportGenerator(ReportGenerator* report);

    void OpenTimeWindow();
    void RequestEffect();
    void GenerateReport();
    void CloseWindow();
    // A click on the status bar's legend panel shows or hides the legend.
    void ToggleLegend(const QString& panelKey);
    // Asked by the Solunar Time window: the description goes, the report button comes back.
    void ClearDescription();

signals:
    void effectRequested();
    // "Log a Trip": the journal's dialog for a trip on the day shown.
    void tripLogRequested(const QDate& date);
    // Closing: the windows opened from here close with it.
    void closing();

protected:
    bool event(QEvent* event) override;

private:
    struct Hint {
        QWidget* widget;
        QString panel;
        QString description;
    };
    // A field filled from the day's texts or from the positions' texts.
    struct DayField {
        QLabel* label;
        std::string format::DayTexts::*text;
    };
    struct PositionField {
        QLabel* label;
        std::string format::PositionTexts::*text;
    };

    void BuildWidgets();
    QWidget* BuildSunFrame();
    QWidget* BuildMoonFrame();
    void AddFields(QWidget* frame, QGridLayout* grid, bool moon);
    QLabel* AddLabel(const QString& name, const QString& text, QWidget* parent);
    QLabel* AddValue(const QString& name, QWidget* parent);
    void AddHints();
    void AddHint(QWidget* widget, const QString& panel, const QString& description = {});
    void ShowHintFor(QWidget* widget);
    void ShowDescription(const QString& description);
    void ShowNote(QLabel& note);
    void FitNoteBand();
    void RestoreButtons();
    solunar::DayRequest RequestNow() const;
    void ShowPositions(const solunar::SkyPositions& positions);

    SettingsModel& settings_;
    const SharedState& state_;
    const PhaseTable& table_;
    const Desktop& desktop_;
    IlluminationGradient gradient_{};
    solunar::Day day_;

    std::vector<Hint> hints_;
    std::vector<DayField> dayFields_;
    std::vector<PositionField> positionFields_;
    std::vector<DayField> eventFields_;  // the rise, set and transit times, which may show a code
    format::DayTexts texts_;
    HoverClickFilter* hover_ = nullptr;

    QWidget* sunFrame_ = nullptr;
    QWidget* moonFrame_ = nullptr;
    QLabel* sunDirection_ = nullptr;
    QLabel* moonDirection_ = nullptr;
    MoonPictureWidget* moonPicture_ = nullptr;
    QLabel* moonAge_ = nullptr;
    QLabel* moonPhase_ = nullptr;
    QLabel* moonDistance_ = nullptr;
    QLabel* dateCaption_ = nullptr;
    QLabel* timeCaption_ = nullptr;
    QLabel* description_ = nullptr;
    QWidget* noteBand_ = nullptr;
    QLabel* legend_ = nullptr;
    QToolButton* timeButton_ = nullptr;
    QToolButton* effectButton_ = nullptr;
    QToolButton* reportButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    KeyedStatusBar* statusBar_ = nullptr;

    QTimer liveUpdate_;
    QTimer buttonRestore_;
    QPointer<SolunarTimeWindow> timeWindow_;
    QPointer<ReportGenerator> report_;
};

}  // namespace corvane::ui
