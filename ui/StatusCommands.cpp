#include "ui/StatusCommands.h"

#include <QMainWindow>

#include "core/UserSettings.h"
#include "ui/BusyPointer.h"
#include "ui/Desktop.h"
#include "ui/KeyedStatusBar.h"
#include "ui/QtText.h"

namespace corvane::ui {

StatusCommands::StatusCommands(QMainWindow& window, SharedState& state, SettingsStore& store, Desktop& desktop,
                               std::string weatherExecutable)
    : QObject(&window), state_(state), store_(store), desktop_(desktop),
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
    bar_->SetPanelVisible(kWeatherPanel, !weatherExecutable_.empty());
    connect(bar_, &KeyedStatusBar::panelClicked, this, &StatusCommands::Run);
}

void StatusCommands::Run(const QString& key) {
    if (key == QLatin1String("T")) {
        emit timeZoneRequested();
    } else if (key == QLatin1String("H")) {
        state_.Hemisphere = state_.Hemisphere == Hemisphere::South ? Hemisphere::North : Hemisphere::South;
        bar_->SetPanelText(kHemispherePanel, Q(std::string(HemisphereLetter(state_.Hemisphere))));
        SaveHemisphere(state_.Hemisphere, store_);
        emit moonSettingsChanged();
    } else if (key == QLatin1String("A")) {
        state_.PhaseTiming = state_.PhaseTiming == PhaseTiming::On ? PhaseTiming::Off : PhaseTiming::On;
        ShowPhaseTiming();
        SavePhaseTiming(state_.PhaseTiming, store_);
        emit moonSettingsChanged();
    } else if (key == QLatin1String("L")) {
        emit locationRequested();
    } else if (key == QLatin1String("W")) {
        const BusyPointer busy;
        desktop_.StartProgram(Q(weatherExecutable_));
    }
}

void StatusCommands::ShowHint(const QString& text) { bar_->SetPanelText(kHintPanel, text); }

void StatusCommands::ShowSettings(const std::string& location) {
    bar_->SetPanelText(kLocationPanel, Q(location));
    ShowPhaseTiming();
    bar_->SetPanelText(kHemispherePanel, Q(std::string(HemisphereLetter(state_.Hemisphere))));
    bar_->SetPanelText(kZonePanel, Q(DescribeTimeZone(state_.Zone).TimeZoneStatus));
}

void StatusCommands::ShowPhaseTiming() {
    bar_->SetPanelText(kTimingPanel, state_.PhaseTiming == PhaseTiming::On ? QStringLiteral("< >") : QStringLiteral("<X>"));
}

QString StatusCommands::Text(int panel) const { return bar_->PanelText(panel); }

bool StatusCommands::IsVisible(int panel) const { return bar_->IsPanelVisible(panel); }

}  // namespace corvane::ui
