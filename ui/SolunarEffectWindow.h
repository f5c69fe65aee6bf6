#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/SettingsModel.h"
#include "files/PlaceByName.h"
#include "solunar/SolunarPeriods.h"
#include "solunar/TideRange.h"
#include "solunar/TideQuery.h"
#include "solunar/TideRun.h"
#include "solunar/TideTable.h"
#include "ui/CalendarModel.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QSlider;
class QToolButton;

namespace corvane::ui {

class ActivityBar;
class BackgroundTides;
class Desktop;
class HoverClickFilter;
class KeyedStatusBar;
class RangeGauge;
class ReportGenerator;
class TideCurveView;

// The "Solunar Effect" window: the selected day's activity periods on a
// 24-hour bar with the sunrise and sunset, the period lengths and the
// activity time adjustment, the tidal range expected from the moon's phase,
// and the day's tides from the tide program with their curve. It shows the
// calendar model's day as the Sun and Moon window last computed it, and
// closes with that window.
class SolunarEffectWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtonRestoreMs = 1000;

    // tideProgram is in double quotes, empty when not installed.
    SolunarEffectWindow(SettingsModel& settings, const CalendarModel& calendar, std::string tideProgram,
                        Desktop& desktop, QWidget* parent = nullptr, int tideTimeoutMs = solunar::kTideTimeoutMs);
    ~SolunarEffectWindow() override;

    // Runs on every activation and after every change of the period controls.
    void Activate();
    // Stores the lengths, the shift and the window's place, and closes.
    void StoreAndClose();
    // Shows the other group of four tide rows.
    // The next group of four tide rows, after the last the first again.
    void ShowOtherTideRows();
    // An error line from the tide program is repeated in a message.
    void ShowTideError();
    void GenerateReport();
    // Makes the report button work.
    void SetReportGenerator(ReportGenerator* report);
    // The folder of the place and station lists: a listed place gets the
    // tides of its station, or of the nearest one within reach. Without it
    // the tide program is asked for the place's name.
    void SetPlaceListFolder(std::filesystem::path dataFolder);

    const solunar::TideQueryKey& TideQueryKey() const { return tideQueryKey_; }
    // Empty until the day has a phase.
    QString TideRangeText() const;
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
    void ShowHintFor(QWidget* widget);
    void ShowDescription(const QString& description);
    void LoadStoredLengths();
    void MajorLengthChanged(int quarterHours);
    void MinorLengthChanged(int quarterHours);
    void ShiftChanged(int halfHours);
    void RestoreButtons();
    solunar::SolunarLengths Lengths() const;
    void CalculateSolunarPeriods();
    const std::optional<files::NamedPlace>& ListedPlace();
    void RefreshTides();
    void ClearTideTable(const QString& desc);
    void ShowTideGroup(std::size_t group);
    void ShowTideAnswer(const solunar::TideAnswer& answer);

    SettingsModel& settings_;
    const CalendarModel& calendar_;
    std::string tideProgram_;
    Desktop& desktop_;
    BackgroundTides* tides_;
    HoverClickFilter* hover_;

    solunar::TideQueryKey tideQueryKey_;
    solunar::SolunarPeriods periods_;
    // Kept while a day has no phase, as the gauge keeps its needle.
    std::optional<solunar::TideRange> tidalRange_;
    // The stored lengths are shown at the first activation, unless a length was changed before.
    bool lengthsShown_ = false;
    std::vector<Hint> hints_;
    std::optional<solunar::TideTable> shownTide_;  // the table on show, once the tide program answered
    std::filesystem::path placeListFolder_;
    std::optional<files::PlaceLists> placeLists_;  // read at the first need
    // The place as the lists know it, looked up again when its name changes.
    std::optional<std::string> listedName_;
    std::optional<files::NamedPlace> listedPlace_;
    QPointer<ReportGenerator> report_;

    QGroupBox* activityFrame_ = nullptr;
    QGroupBox* tideFrame_ = nullptr;
    ActivityBar* activityBar_ = nullptr;
    QScrollBar* majorLength_ = nullptr;
    QScrollBar* minorLength_ = nullptr;
    QLabel* majorHours_ = nullptr;
    QLabel* minorHours_ = nullptr;
    QSlider* shift_ = nullptr;
    QLabel* shiftHours_ = nullptr;
    QLabel* major1_ = nullptr;
    QLabel* major2_ = nullptr;
    QLabel* minor1_ = nullptr;
    QLabel* minor2_ = nullptr;
    RangeGauge* rangeGauge_ = nullptr;
    TideCurveView* tideCurve_ = nullptr;
    std::array<TideRowLabels, solunar::kTideTableRows> tideRows_{};
    std::size_t tideGroup_ = 0;  // the group of four rows on show
    QLabel* tideHeading_ = nullptr;  // "Height" or "Current"
    QLabel* tideDescription_ = nullptr;
    QLabel* tideStation_ = nullptr;  // the station giving a listed place its tides
    QToolButton* nextTideRows_ = nullptr;
    QToolButton* reportButton_ = nullptr;
    QProgressBar* reportProgress_ = nullptr;
    QLabel* description_ = nullptr;
    QPushButton* okButton_ = nullptr;
    KeyedStatusBar* statusBar_ = nullptr;
    QTimer buttonRestore_;
};

}  // namespace corvane::ui
