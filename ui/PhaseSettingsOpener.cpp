/*
 * Opens the Phase Settings window on the main window's request and reuses it while it exists; the
 * QPointer clears itself when the window deletes itself on close, so the next request builds a new
 * one. Each Show gives the window the current category names and swatch colours before bringing it
 * up.
 */
#include "ui/PhaseSettingsOpener.h"

#include "core/SettingKeys.h"
#include "ui/PhaseSettingsWindow.h"
#include "ui/QtText.h"
#include "ui/MainWindow.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

PhaseSettingsOpener::PhaseSettingsOpener(MainWindow& main, SettingsModel& settings, Desktop& desktop)
    : QObject(&main), main_(main), settings_(settings), desktop_(desktop) {
    connect(&main_, &MainWindow::phaseSettingsRequested, this, &PhaseSettingsOpener::Show);
    connect(&main_, &MainWindow::categoryColorsChanged, this, &PhaseSettingsOpener::RepaintBars);
}

PhaseSettingsWindow* PhaseSettingsOpener::Window() const { return window_; }

void PhaseSettingsOpener::Show() {
    if (!window_) {
        window_ = new PhaseSettingsWindow(settings_, desktop_, settings_.Values().Hemisphere, &main_);
        // A close made by the program is not spontaneous, so it does not write the backups back.
        connect(&main_, &MainWindow::exiting, window_, &QWidget::close);
    }
    std::array<QString, 4> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = Q(EditorCategoryName(settings_, i));
    }
    window_->SetCategoryNames(names);
    window_->SetCategoryColors(main_.SwatchColors());
    BringUp(*window_);
}

void PhaseSettingsOpener::RepaintBars() {
    // A hidden window is skipped; it gets the colours at the next Show.
    if (window_ && window_->isVisible()) window_->SetCategoryColors(main_.SwatchColors());
}

}  // namespace corvane::ui
