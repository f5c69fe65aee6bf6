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

    // A click on the step's heading: marks the step and asks for it, unless
    // the heading is disabled.
    void TakeStep(SetupStep step);
    // OK: stores whether the guide shows at the next start, and where it is, and closes.
    void AcceptChanges();
    std::optional<SetupStep> MarkedStep() const;
    QString Hint() const;
    // With a fixed category type the three phase steps do nothing, so they are disabled.
    void ShowFixedCategoryType(bool fixed);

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
    void HoverWidget(QWidget* widget);
    void ShowHeadingsNormal();
    void ClickWidget(QWidget* widget);

    SettingsModel& settings_;
    Desktop& desktop_;
    std::filesystem::path helpFolder_;
    std::array<StepWidgets, kSteps> steps_{};
    std::optional<SetupStep> marked_;
    QCheckBox* showAtStart_ = nullptr;
    QPushButton* okButton_ = nullptr;
    KeyedStatusBar* statusBar_ = nullptr;
};

}  // namespace corvane::ui
