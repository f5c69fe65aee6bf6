#pragma once

#include <QWidget>
#include <array>

#include "core/SettingsModel.h"
#include "ui/CategoryPanel.h"

class QLineEdit;
class QPushButton;

namespace corvane::ui {

class Desktop;

// The "Phase Categories" window: the category type and the names of the four
// categories. OK stores them; Cancel, or closing the window, puts back what
// the main window showed when it opened. Its controls carry the names the
// handlers use as object names.
class PhaseCategoriesWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 20;

    // `shownBefore` is what the main window shows now, for Cancel.
    PhaseCategoriesWindow(SettingsModel& settings, Desktop& desktop, CategoryTexts shownBefore, QWidget* parent = nullptr);

    void Default_Click();
    void CommandApply_Click();
    void CommandOK_Click();
    void CommandCancel_Click();

signals:
    // The main window is to show these.
    void categoriesShown(const CategoryTexts& texts);
    // Stored: the calendar is to be drawn again.
    void redrawRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWidgets();
    void Form_Load();
    CategoryTexts Entered() const;
    // Refuses an empty (or blank) box with `message` and puts the focus in it.
    bool Refused(QLineEdit* box, const QString& message);
    void Unload();

    SettingsModel& settings_;
    Desktop& desktop_;
    CategoryTexts shownBefore_;
    bool finished_ = false;

    QLineEdit* catType_ = nullptr;
    std::array<QLineEdit*, 4> category_{};
    QPushButton* commandOK_ = nullptr;
};

}  // namespace corvane::ui
