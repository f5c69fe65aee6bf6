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

    QLineEdit* Heading(int index) const { return headingEdits_[static_cast<std::size_t>(index)]; }
    // The buttons. OK refuses an empty heading, else stores and closes;
    // Cancel closes; Default puts the default headings in the boxes, and a
    // title made from the category type in an empty title box.
    void AcceptChanges();
    void DiscardChanges();
    void RestoreDefaults();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets();
    void ShowStoredHeadings();
    void CloseToMainWindow();

    SettingsModel& settings_;
    Desktop& desktop_;
    QWidget* mainWindow_;
    std::array<QLineEdit*, 6> headingEdits_{};
    QPushButton* okButton_ = nullptr;
};

}  // namespace corvane::ui
