#include "ui/PhaseSettingsOpener.h"

#include "core/SettingKeys.h"
#include "ui/PhasesWindow.h"
#include "ui/QtText.h"
#include "ui/Vantor.h"

namespace corvane::ui {

PhaseSettingsOpener::PhaseSettingsOpener(Vantor& main, SettingsStore& store, Desktop& desktop)
    : QObject(&main), main_(main), store_(store), desktop_(desktop) {
    connect(&main_, &Vantor::phaseSettingsRequested, this, &PhaseSettingsOpener::Show);
    connect(&main_, &Vantor::categoryColorsChanged, this, &PhaseSettingsOpener::RepaintBars);
}

PhasesWindow* PhaseSettingsOpener::Window() const { return window_; }

void PhaseSettingsOpener::Show() {
    if (!window_) {
        window_ = new PhasesWindow(store_, desktop_, main_.State().Hemisphere, &main_);
        connect(window_, &PhasesWindow::monthRedrawRequested, &main_, &Vantor::Display_Click);
        connect(window_, &PhasesWindow::redrawRequested, &main_, &Vantor::RequestRedraw);
        connect(&main_, &Vantor::exiting, window_, &QWidget::close);
    }
    std::array<QString, 4> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = Q(settings::Read(store_, settings::kCategoryName[i], settings::kCategoryEditorNames[i]));
    }
    window_->SetCategoryNames(names);
    window_->SetCategoryColors(main_.SwatchColors());
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void PhaseSettingsOpener::RepaintBars() {
    if (window_ && window_->isVisible()) window_->SetCategoryColors(main_.SwatchColors());
}

}  // namespace corvane::ui
