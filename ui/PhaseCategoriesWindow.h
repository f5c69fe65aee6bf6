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
// the main window showed when it opened. Its controls keep their
// long-standing object names, by which tests find them.
class PhaseCategoriesWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 20;

    // `shownBefore` is what the main window shows now, for Cancel.
    PhaseCategoriesWindow(SettingsModel& settings, Desktop& desktop, CategoryTexts shownBefore, QWidget* parent = nullptr);

    // The buttons. Default puts the default names in the boxes (the type
    // stays); Apply shows the entries on the main window; OK refuses an
    // empty box, else stores, shows and closes; Cancel shows what was shown
    // before and closes.
    void RestoreDefaults();
    void ApplyChanges();
    void AcceptChanges();
    void DiscardChanges();

signals:
    // The main window is to show these.
    void categoriesShown(const CategoryTexts& texts);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildWidgets();
    void ShowStoredCategories();
    CategoryTexts Entered() const;
    // Refuses an empty (or blank) box with `message` and puts the focus in it.
    bool Refused(QLineEdit* box, const QString& message);
    void Unload();

    SettingsModel& settings_;
    Desktop& desktop_;
    CategoryTexts shownBefore_;
    bool finished_ = false;

    QLineEdit* typeEdit_ = nullptr;
    std::array<QLineEdit*, 4> nameEdits_{};
    QPushButton* okButton_ = nullptr;
};

}  // namespace corvane::ui
