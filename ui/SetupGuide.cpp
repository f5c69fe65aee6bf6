/*
 * Runs the setup guide's steps. Show creates the guide window on first need and brings it up; each
 * step it asks for closes the other secondary windows, starts the step through a signal or a
 * status command on the main window, and then watches whatever windows that step opened. When the
 * last of them hides, the guide comes to the front again, and while it is shown it is also raised
 * whenever the main window takes focus.
 */
#include "ui/SetupGuide.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "ui/MainWindow.h"
#include "ui/SecondaryWindows.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

SetupGuide::SetupGuide(MainWindow& main, SettingsModel& settings, Desktop& desktop, std::filesystem::path helpFolder,
                       QObject* parent)
    : QObject(parent), main_(main), settings_(settings), desktop_(desktop), helpFolder_(std::move(helpFolder)) {
    connect(&main_, &MainWindow::setupGuideRequested, this, &SetupGuide::Show);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &SetupGuide::KeepAboveMainWindow);
}

namespace {

QList<QWidget*> ShownWindows() {
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) shown << window;
    }
    return shown;
}

}  // namespace

SetupGuideWindow* SetupGuide::Window() const { return guideWindow_; }

void SetupGuide::Show() {
    // Created only while guideWindow_ is null; later requests bring up the same window.
    if (!guideWindow_) {
        const bool fixedType = IsFixedCategoryType(settings_.Values().CategoryType);
        guideWindow_ = new SetupGuideWindow(settings_, desktop_, helpFolder_, fixedType, &main_);
        connect(guideWindow_, &SetupGuideWindow::stepRequested, this, &SetupGuide::RunStep);
        connect(&main_, &MainWindow::exiting, guideWindow_, &QWidget::close);
        connect(&main_, &MainWindow::categoryTypeShown, guideWindow_, &SetupGuideWindow::ShowFixedCategoryType);
    }
    BringUp(*guideWindow_);
}

void SetupGuide::RunStep(SetupStep step) {
    // Everything but the guide is closed first, so the windows newly visible after the step are
    // the ones it opened.
    CloseSecondaryWindows(main_, guideWindow_);
    const QList<QWidget*> before = ShownWindows();
    switch (step) {
        case SetupStep::TimeZone: emit timeZoneRequested(); break;
        case SetupStep::Hemisphere: main_.RunStatusCommand(QStringLiteral("H")); break;
        case SetupStep::Location: emit locationRequested(); break;
        case SetupStep::SolunarEffect:
            // Selects the sunken day cell, or the fallback cell when none is sunken, before the
            // solunar effect window is asked for.
            main_.SelectDay(main_.SunkenDayCell().value_or(kFallbackDayCell));
            emit solunarEffectRequested();
            break;
        case SetupStep::Categories: emit phaseCategoriesRequested(); break;
        case SetupStep::Settings: emit phaseSettingsRequested(); break;
        case SetupStep::Timing: main_.RunStatusCommand(QStringLiteral("A")); break;
        case SetupStep::Reports: emit reportHeadingsRequested(); break;
        case SetupStep::SaveSettings: emit saveSettingsRequested(); break;
    }
    stepWindows_.clear();
    for (QWidget* window : ShownWindows()) {
        if (before.contains(window)) continue;
        // Watched for its Hide event, when the step may be over.
        window->installEventFilter(this);
        stepWindows_ << window;
    }
    // Nothing stays open (the save dialog has come and gone): the guide is next.
    if (stepWindows_.isEmpty()) BringUpGuide();
}

bool SetupGuide::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        // The watched window counts as gone even if it still reports visible; null entries and
        // hidden windows count as gone too.
        const bool stepOver = std::none_of(stepWindows_.begin(), stepWindows_.end(), [watched](const QPointer<QWidget>& w) {
            return w && w != watched && w->isVisible();
        });
        // Once the window manager has given the front to whatever it chose.
        if (stepOver) QTimer::singleShot(0, this, &SetupGuide::BringUpGuide);
    }
    return QObject::eventFilter(watched, event);
}

void SetupGuide::BringUpGuide() {
    if (guideWindow_ && guideWindow_->isVisible()) BringUp(*guideWindow_);
}

void SetupGuide::KeepAboveMainWindow() {
    if (!guideWindow_ || !guideWindow_->isVisible()) return;
    // Raised only when the main window itself takes focus, so the guide stays above it without
    // covering other windows.
    if (QGuiApplication::focusWindow() == main_.windowHandle()) guideWindow_->raise();
}

}  // namespace corvane::ui
