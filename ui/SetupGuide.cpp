#include "ui/SetupGuide.h"

#include "ui/PhaseSettingsOpener.h"
#include "ui/PlaceWindows.h"
#include "ui/PredictionFiles.h"
#include "ui/SecondaryWindows.h"
#include "ui/SolunarWindows.h"
#include "ui/MainWindow.h"
#include "ui/WindowCoordinator.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

SetupGuide::SetupGuide(MainWindow& main, WindowCoordinator& windows, SettingsStore& store, Desktop& desktop,
                       std::filesystem::path helpFolder)
    : QObject(&windows), main_(main), windows_(windows), store_(store), desktop_(desktop),
      helpFolder_(std::move(helpFolder)) {
    connect(&main_, &MainWindow::setupGuideRequested, this, &SetupGuide::Show);
}

SetupGuideWindow* SetupGuide::Window() const { return guideWindow_; }

void SetupGuide::Show() {
    if (!guideWindow_) {
        guideWindow_ = new SetupGuideWindow(store_, desktop_, helpFolder_, main_.State().SpecialCategoryType, &main_);
        connect(guideWindow_, &SetupGuideWindow::stepRequested, this, &SetupGuide::RunStep);
        connect(&main_, &MainWindow::exiting, guideWindow_, &QWidget::close);
    }
    BringUp(*guideWindow_);
}

void SetupGuide::RunStep(SetupStep step) {
    CloseSecondaryWindows(main_, guideWindow_);
    switch (step) {
        case SetupStep::TimeZone: windows_.Places().ShowTimeZone(); break;
        case SetupStep::Hemisphere: main_.RunStatusCommand(QStringLiteral("H")); break;
        case SetupStep::Location: windows_.Places().ShowLocation(); break;
        case SetupStep::SolunarEffect:
            main_.SelectDay(main_.SunkenDayCell().value_or(kFallbackDayCell));
            windows_.Solunar().ShowSolunarEffect();
            break;
        case SetupStep::Categories: windows_.ShowPhaseCategories(); break;
        case SetupStep::Settings: windows_.PhaseSettings().Show(); break;
        case SetupStep::Timing: main_.RunStatusCommand(QStringLiteral("A")); break;
        case SetupStep::Reports: windows_.Files().ShowReportHeadings(); break;
        case SetupStep::SaveSettings: windows_.Files().SavePredictionSettings(); break;
    }
}

}  // namespace corvane::ui
