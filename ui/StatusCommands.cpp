/*
 * Creates the main window's status bar with keyed, clickable panels and turns clicks into actions.
 * H and A flip a user setting and redraw their panel. T and L only emit requests for other code to
 * handle, and W starts the weather program under a busy pointer. ShowSettings redraws the
 * location, timing, hemisphere and zone panels from the current settings and the calendar's month.
 */
#include "ui/StatusCommands.h"

#include <QMainWindow>

#include "core/UserSettings.h"
#include "format/PlaceTexts.h"
#include "ui/BusyPointer.h"
#include "ui/Desktop.h"
#include "ui/KeyedStatusBar.h"
#include "ui/QtText.h"

namespace corvane::ui {

StatusCommands::StatusCommands(QMainWindow& window, const CalendarModel& calendar, SettingsModel& settings, Desktop& desktop,
                               std::string weatherExecutable)
    : QObject(&window), calendar_(calendar), settings_(settings), desktop_(desktop),
      weatherExecutable_(std::move(weatherExecutable)) {
    bar_ = new KeyedStatusBar(&window);
    bar_->setObjectName(QStringLiteral("StatusBar"));
    window.setStatusBar(bar_);
    bar_->AddPanel({}, tr("Status Bar"));
    bar_->AddPanel(QStringLiteral("L"), tr("Click to change Location"));
    bar_->AddPanel(QStringLiteral("A"), tr("Click to change Moon Phase Timing"));
    bar_->AddPanel(QStringLiteral("H"), tr("Click to change Hemisphere"));
    bar_->AddPanel(QStringLiteral("T"), tr("Click to change Time Zone"));
    bar_->AddPanel(QStringLiteral("W"), tr("Get Weather Forecast"));
    bar_->SetPanelText(kWeatherPanel, tr("Weather"));
    // An empty executable path hides the weather panel. A click on it then cannot reach Run.
    bar_->SetPanelVisible(kWeatherPanel, !weatherExecutable_.empty());
    connect(bar_, &KeyedStatusBar::panelClicked, this, &StatusCommands::Run);
}

// A key not matched below is ignored.
void StatusCommands::Run(const QString& key) {
    if (key == QLatin1String("T")) {
        emit timeZoneRequested();
    } else if (key == QLatin1String("H")) {
        // Anything other than South becomes South, and South becomes North. The panel letter is
        // read back from the settings after the change.
        settings_.Change([](UserSettings& s) {
            s.Hemisphere = s.Hemisphere == Hemisphere::South ? Hemisphere::North : Hemisphere::South;
        });
        bar_->SetPanelText(kHemispherePanel, Q(std::string(HemisphereLetter(settings_.Values().Hemisphere))));
    } else if (key == QLatin1String("A")) {
        // Off shows "<X>" and On shows "< >" through ShowPhaseTiming.
        settings_.Change([](UserSettings& s) {
            s.PhaseTiming = s.PhaseTiming == PhaseTiming::On ? PhaseTiming::Off : PhaseTiming::On;
        });
        ShowPhaseTiming();
    } else if (key == QLatin1String("L")) {
        emit locationRequested();
    } else if (key == QLatin1String("W")) {
        // The busy pointer lives until this branch ends, so it covers only the StartProgram call.
        const BusyPointer busy;
        desktop_.StartProgram(Q(weatherExecutable_));
    }
}

void StatusCommands::ShowHint(const QString& text) { bar_->SetPanelText(kHintPanel, text); }

void StatusCommands::ShowSettings(const std::string& location) {
    bar_->SetPanelText(kLocationPanel, Q(location));
    ShowPhaseTiming();
    bar_->SetPanelText(kHemispherePanel, Q(std::string(HemisphereLetter(settings_.Values().Hemisphere))));
    // A named zone shows the offset in force as the month on show begins.
    const ZoneInForce zone(settings_.Values().Place.Zone);
    // Without a month on show, the offset is taken at the current instant instead.
    const UtcOffset offset = calendar_.HasMonth() ? zone.OffsetForMonth(calendar_.Year(), calendar_.Month())
                                                  : zone.OffsetAt(NowInstant());
    bar_->SetPanelText(kZonePanel, Q(DescribeTimeZone(offset).TimeZoneStatus));
}

void StatusCommands::ShowPhaseTiming() {
    bar_->SetPanelText(kTimingPanel, settings_.Values().PhaseTiming == PhaseTiming::On ? QStringLiteral("< >") : QStringLiteral("<X>"));
}

// Both accessors pass the panel index straight to the bar.
QString StatusCommands::Text(int panel) const { return bar_->PanelText(panel); }

bool StatusCommands::IsVisible(int panel) const { return bar_->IsPanelVisible(panel); }

}  // namespace corvane::ui
