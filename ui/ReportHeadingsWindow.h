#pragma once

#include <QWidget>
#include <array>

#include "core/SettingsModel.h"

class QLineEdit;
class QPushButton;

namespace corvane::ui {

class Desktop;

// The "Report Title and Headings" window: the report title and the five
// column headings the prediction/log file prints under every day. OK stores
// them once headings 1 to 5 all have text; Cancel stores nothing.
class ReportHeadingsWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::array<int, 6> kMaxLength{32, 24, 41, 8, 8, 33};

    ReportHeadingsWindow(SettingsModel& settings, Desktop& desktop, QWidget* mainWindow);

    QLineEdit* Heading(int index) const { return heading_[static_cast<std::size_t>(index)]; }
    void CommandOK_Click();
    void CommandCancel_Click();
    void Default_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void Form_Load();
    void CloseToMainWindow();

    SettingsModel& settings_;
    Desktop& desktop_;
    QWidget* mainWindow_;
    std::array<QLineEdit*, 6> heading_{};
    QPushButton* commandOK_ = nullptr;
};

}  // namespace corvane::ui
