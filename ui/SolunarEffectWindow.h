#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/SettingsModel.h"
#include "core/SharedState.h"
#include "solunar/SolunarPeriods.h"
#include "solunar/TideQuery.h"
#include "solunar/TideRun.h"
#include "solunar/TideTable.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QSlider;
class QToolButton;

namespace corvane::ui {

class ActivityBar;
class Desktop;
class HoverClickFilter;
class KeyedStatusBar;
class RangeGauge;
class ReportGenerator;
class SolunarInfoWindow;
class TideCurveView;
class TideRunner;

// The "Solunar Effect" window: the selected day's activity periods on a
// 24-hour bar with the sunrise and sunset, the period lengths and the
// activity time adjustment, the tidal range expected from the moon's phase,
// and the day's tides from the tide program with their curve. It reads the
// day's captions from the Sun and Moon window, which it closes with.
class SolunarEffectWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kArrowTimerMs = 1000;

    // writableFolder receives the tide program's answer.
    SolunarEffectWindow(SettingsModel& settings, const SharedState& state, SolunarInfoWindow& sunMoon,
                    Desktop& desktop, const std::filesystem::path& writableFolder, QWidget* parent = nullptr,
                    int tideTimeoutMs = solunar::kTideTimeoutMs);
    ~SolunarEffectWindow() override;

    // Runs on every activation and after every change of the period controls.
    void Activate();
    void OkCmd_Click();
    void CurrentNext_Click();
    void WxtideDesc_Click();
    void GenerateReport_Click();
    // Makes the report button work.
    void SetReportGenerator(ReportGenerator* report);

    const solunar::TideQueryKey& TideQueryKey() const { return tideQueryKey_; }
    const QString& TideRangeText() const { return tideRangeText_; }
    const solunar::SolunarPeriods& Periods() const { return periods_; }
    bool IsTideRunning() const;

signals:
    // The table (and curve) of the latest run is on show.
    void tidesShown();

protected:
    bool event(QEvent* event) override;

private:
    enum class Description { Shown, Emptied, Untouched };
    struct Hint {
        QWidget* widget;
        QString panel;
        Description mode;
        QString description;
    };
    struct TideRowLabels {
        QLabel* time;
        QLabel* height;
        QLabel* type;
    };

    void BuildWidgets();
    QGroupBox* BuildActivityFrame();
    QGroupBox* BuildTideFrame();
    void AddHints();
    void AddHint(QWidget* widget, const QString& panel, Description mode, const QString& description = {});
    void HoverWidget(QWidget* widget);
    void ShowDescription(const QString& description);
    void LoadStoredPeriods();
    void MajorScroll_Change(int value);
    void MinorScroll_Change(int value);
    void ActivitySlider_Change(int value);
    void ArrowTimer_Timer();
    void CalculateSolunarPeriods();
    void RefreshTides();
    void ClearTideTable(const QString& desc);
    void ShowTideAnswer(const solunar::TideAnswer& answer);

    SettingsModel& settings_;
    const SharedState& state_;
    QPointer<SolunarInfoWindow> sunMoon_;
    Desktop& desktop_;
    TideRunner* runner_;
    HoverClickFilter* hover_;

    solunar::TideQueryKey tideQueryKey_;
    solunar::SolunarPeriods periods_;
    QString tideRangeText_;
    std::vector<Hint> hints_;
    std::optional<solunar::TideTable> shownTide_;  // the table on show, once the tide program answered
    QPointer<ReportGenerator> report_;

    QGroupBox* activityFrame_ = nullptr;
    QGroupBox* tideFrame_ = nullptr;
    ActivityBar* activityBar_ = nullptr;
    QScrollBar* majorScroll_ = nullptr;
    QScrollBar* minorScroll_ = nullptr;
    QLabel* majorPeriod_ = nullptr;
    QLabel* minorPeriod_ = nullptr;
    QSlider* activitySlider_ = nullptr;
    QLabel* activitySliderDisplay_ = nullptr;
    QLabel* majorTime1_ = nullptr;
    QLabel* majorTime2_ = nullptr;
    QLabel* minorTime1_ = nullptr;
    QLabel* minorTime2_ = nullptr;
    RangeGauge* rangeGauge_ = nullptr;
    TideCurveView* tideCurve_ = nullptr;
    std::array<TideRowLabels, solunar::kTideTableRows> tideRows_{};
    QLabel* heightOrCurrent_ = nullptr;
    QLabel* wxtideDesc_ = nullptr;
    QToolButton* currentNext_ = nullptr;
    QToolButton* generateReport_ = nullptr;
    QProgressBar* reportProgressBar_ = nullptr;
    QLabel* lunarInfoDesc_ = nullptr;
    QPushButton* okCmd_ = nullptr;
    KeyedStatusBar* statusBar_ = nullptr;
    QTimer arrowTimer_;
};

}  // namespace corvane::ui
