#pragma once

#include <QDate>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "core/MonthPrediction.h"
#include "core/PhaseTable.h"
#include "core/SettingsModel.h"
#include "core/SharedState.h"
#include "format/DayFormat.h"
#include "solunar/SunMoonInformation.h"
#include "ui/SolunarTimeWindow.h"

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
// time refresh every second. Its controls carry the names the handlers use
// as object names.
class SolunarInfoWindow final : public QWidget {
    Q_OBJECT
public:
    // The day on show: the one picked in the calendar, or today before any pick.
    LocalDate SelectedDate() const;
    // The zone the computations use: the one in force, with the stored
    // daylight saving.
    UtcOffset ZoneInForce() const;
    static constexpr int kSunInfoUpdateMs = 1000;
    static constexpr int kArrowTimerMs = 500;

    SolunarInfoWindow(SettingsModel& settings, const SharedState& state, const PhaseTable& table,
                      const Desktop& desktop, QWidget* parent = nullptr);

    // Every field, from the shared state and the store as they are now.
    void ShowSunMoonInformation();
    // The positions and the time: the one-second refresh.
    void UpdateLiveFields();
    // The Solunar Effect window stops the refresh while it computes.
    void SetLiveUpdates(bool on);

    // The day's captions, and the transit state the solunar periods go on from.
    const solunar::SunMoonInformation& Information() const { return info_; }
    astro::TransitState& Transit() { return info_.Transit; }
    SolunarTimeWindow* TimeWindow() const { return timeWindow_; }
    // The day as shown, for the reports.
    format::DayResult ShownDay() const;
    // Makes the report button work.
    void SetReportGenerator(ReportGenerator* report);

    void TimeButton_Click();
    void EffectButton_Click();
    void GenerateReport_Click();
    void CommandClose_Click();
    void StatusBar_PanelClick(const QString& key);
    // Asked by the Solunar Time window: the description goes, the report button comes back.
    void ClearDescription();

signals:
    void effectRequested();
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

    void BuildWidgets();
    QLabel* AddLabel(const QString& name, const QString& text, QWidget* parent);
    void AddHints();
    void AddHint(QWidget* widget, const QString& panel, const QString& description = {});
    void HoverWidget(QWidget* widget);
    void ShowDescription(const QString& description);
    void ShowNote(QLabel& note);
    void ArrowTimer_Timer();
    solunar::SunMoonRequest BaseRequest() const;
    void ShowLiveFields(const solunar::SunMoonLiveFields& live);

    SettingsModel& settings_;
    const SharedState& state_;
    const PhaseTable& table_;
    const Desktop& desktop_;
    IlluminationGradient gradient_{};
    solunar::SunMoonInformation info_;

    std::vector<Hint> hints_;
    std::vector<QLabel*> timeFields_;
    HoverClickFilter* hover_ = nullptr;

    QWidget* frame2_ = nullptr;
    QWidget* moonFrame_ = nullptr;
    QLabel* sunRiseTxt_ = nullptr;
    QLabel* sunSetTxt_ = nullptr;
    QLabel* sunTransitTxt_ = nullptr;
    QLabel* sunRiseCivilTxt_ = nullptr;
    QLabel* sunSetCivilTxt_ = nullptr;
    QLabel* sunRiseNautTxt_ = nullptr;
    QLabel* sunSetNautTxt_ = nullptr;
    QLabel* sunRiseAstroTxt_ = nullptr;
    QLabel* sunSetAstroTxt_ = nullptr;
    QLabel* altitudTxt_ = nullptr;
    QLabel* azimthTxt_ = nullptr;
    QLabel* sunAziDirTxt_ = nullptr;
    QLabel* moonRiseTxt_ = nullptr;
    QLabel* moonSetTxt_ = nullptr;
    QLabel* moonTransitTxt_ = nullptr;
    QLabel* moonAltTxt_ = nullptr;
    QLabel* moonAziTxt_ = nullptr;
    QLabel* moonAziDirTxt_ = nullptr;
    MoonPictureWidget* currentPhase_ = nullptr;
    QLabel* moonAgeTxt_ = nullptr;
    QLabel* moonDescTxt_ = nullptr;
    QLabel* moonDistTxt_ = nullptr;
    QLabel* selectTxt_ = nullptr;
    QLabel* timeTxt_ = nullptr;
    QLabel* label21_ = nullptr;
    QLabel* twlightInfo_ = nullptr;
    QLabel* labelLegend_ = nullptr;
    QToolButton* timeButton_ = nullptr;
    QToolButton* effectButton_ = nullptr;
    QToolButton* generateReport_ = nullptr;
    QPushButton* commandClose_ = nullptr;
    KeyedStatusBar* statusBar_ = nullptr;

    QTimer sunInfoUpdate_;
    QTimer arrowTimer_;
    QPointer<SolunarTimeWindow> timeWindow_;
    QPointer<ReportGenerator> report_;
};

}  // namespace corvane::ui
