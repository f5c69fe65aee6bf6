#include "ui/SetupGuide.h"

#include "ui/MainWindow.h"
#include "ui/SecondaryWindows.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

SetupGuide::SetupGuide(MainWindow& main, SettingsModel& settings, Desktop& desktop, std::filesystem::path helpFolder,
                       QObject* parent)
    : QObject(parent), main_(main), settings_(settings), desktop_(desktop), helpFolder_(std::move(helpFolder)) {
    connect(&main_, &MainWindow::setupGuideRequested, this, &SetupGuide::Show);
}

SetupGuideWindow* SetupGuide::Window() const { return guideWindow_; }

void SetupGuide::Show() {
    if (!guideWindow_) {
        const bool fixedType = IsFixedCategoryType(settings_.Values().CategoryType);
        guideWindow_ = new SetupGuideWindow(settings_, desktop_, helpFolder_, fixedType, &main_);
        connect(guideWindow_, &SetupGuideWindow::stepRequested, this, &SetupGuide::RunStep);
        connect(&main_, &MainWindow::exiting, guideWindow_, &QWidget::close);
    }
    BringUp(*guideWindow_);
}

void SetupGuide::RunStep(SetupStep step) {
    CloseSecondaryWindows(main_, guideWindow_);
    switch (step) {
        case SetupStep::TimeZone: emit timeZoneRequested(); break;
        case SetupStep::Hemisphere: main_.RunStatusCommand(QStringLiteral("H")); break;
        case SetupStep::Location: emit locationRequested(); break;
        case SetupStep::SolunarEffect:
            main_.SelectDay(main_.SunkenDayCell().value_or(kFallbackDayCell));
            emit solunarEffectRequested();
            break;
        case SetupStep::Categories: emit phaseCategoriesRequested(); break;
        case SetupStep::Settings: emit phaseSettingsRequested(); break;
        case SetupStep::Timing: main_.RunStatusCommand(QStringLiteral("A")); break;
        case SetupStep::Reports: emit reportHeadingsRequested(); break;
        case SetupStep::SaveSettings: emit saveSettingsRequested(); break;
    }
}

}  // namespace corvane::ui
