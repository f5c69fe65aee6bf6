#pragma once

#include <QWidget>
#include <array>
#include <filesystem>
#include <optional>

#include "core/SettingsModel.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace corvane::ui {

class Desktop;
class KeyedStatusBar;

// The setup guide's steps, numbered as the window shows them.
enum class SetupStep { TimeZone = 1, Hemisphere, Location, SolunarEffect, Categories, Settings, Timing, Reports, SaveSettings };

// The "Setup" window: nine numbered steps under three headings. A click on a
// step's heading asks for that step (stepRequested) and marks its number in
// bold as the step last taken; the "?" beside it opens the step's help page.
// OK stores whether the guide shows at the next start.
class SetupGuideWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSteps = 9;

    // The help pages are in `helpFolder`. With a fixed category type the
    // three phase steps do nothing, so they are disabled.
    SetupGuideWindow(SettingsModel& settings, Desktop& desktop, std::filesystem::path helpFolder, bool fixedCategoryType,
               QWidget* parent = nullptr);

    void Step_Click(SetupStep step);
    void Command1_Click();
    std::optional<SetupStep> MarkedStep() const;
    QString Hint() const;

signals:
    void stepRequested(SetupStep step);

private:
    struct StepWidgets {
        QLabel* number = nullptr;
        QLabel* heading = nullptr;
        QLabel* help = nullptr;
    };

    void BuildWidgets();
    void PlaceWindow();
    void Hover(QWidget* widget);
    void ShowHeadingsNormal();
    void Click(QWidget* widget);

    SettingsModel& settings_;
    Desktop& desktop_;
    std::filesystem::path helpFolder_;
    std::array<StepWidgets, kSteps> steps_{};
    std::optional<SetupStep> marked_;
    QCheckBox* setUpTips_ = nullptr;
    QPushButton* command1_ = nullptr;
    KeyedStatusBar* statusBar_ = nullptr;
};

}  // namespace corvane::ui
