#pragma once

#include <QDate>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "core/SettingsModel.h"
#include "format/DayTexts.h"
#include "solunar/Day.h"
#include "ui/CalendarModel.h"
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
// positions, the moon's age, phase, picture and distance for the calendar
// model's day on show (today until a day is selected), at the clock's time
// or the time chosen in the Solunar Time window. Positions and the time
// refresh every second.
class SolunarInfoWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLiveUpdateMs = 1000;
    static constexpr int kButtonRestoreMs = 500;

    SolunarInfoWindow(SettingsModel& settings, CalendarModel& calendar, const Desktop& desktop,
                      QWidget* parent = nullptr);

    // Has the calendar model compute its day on show with the settings as they are now, and shows it.
    void ShowSunMoonInformation();
    // The positions and the time: the one-second refresh.
    void UpdateLiveFields();

    SolunarTimeWindow* TimeWindow() const { return timeWindow_; }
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
    // The time the Solunar Time window sets while it is open; none for the clock's.
    std::optional<solunar::ClockTime> ChosenTime() const;
    void ShowPositions(const solunar::SkyPositions& positions);

    SettingsModel& settings_;
    CalendarModel& calendar_;
    const Desktop& desktop_;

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
