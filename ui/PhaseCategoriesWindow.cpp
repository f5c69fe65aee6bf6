/*
 * Edits the category type and the names of the four categories in a tool window that is built once
 * in the constructor, filled from the stored settings and put where it last stood. Default refills
 * only the name boxes. OK checks every box for text, writes type and names through the settings
 * model in one change, saves the window position and tells the main window what to show. Cancel,
 * and any close not made through Unload, send back the texts shown before the window opened. The
 * finished_ flag set by Unload keeps closeEvent from sending a second signal after OK or Cancel.
 */
#include "ui/PhaseCategoriesWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/SettingKeys.h"
#include "core/UserSettings.h"
#include "ui/Desktop.h"
#include "ui/DialogKeys.h"
#include "ui/ExposeHook.h"
#include "ui/QtText.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

// Key for the saved window position; the constructor restores it and only AcceptChanges saves it,
// so Cancel leaves the old position stored.
constexpr std::string_view kPositionName = "Category";
// Window title, and also the caption of the message box that Refused shows.
const QString kCaption = QStringLiteral("Phase Categories");

}  // namespace

// CustomizeWindowHint with only the title hint leaves the title bar without a close button, so the
// window is normally left through OK or Cancel.
PhaseCategoriesWindow::PhaseCategoriesWindow(SettingsModel& settings, Desktop& desktop, CategoryTexts shownBefore, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      desktop_(desktop),
      shownBefore_(std::move(shownBefore)) {
    setObjectName(QStringLiteral("Categories"));
    setWindowTitle(kCaption);
    // The widget is deleted after it closes, so each opening builds a new window from the stored
    // settings.
    setAttribute(Qt::WA_DeleteOnClose);
    // BuildWidgets must come first, because ShowStoredCategories writes into the boxes it creates;
    // the position is restored once the fixed-size layout exists.
    BuildWidgets();
    ShowStoredCategories();
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
}

void PhaseCategoriesWindow::BuildWidgets() {
    auto* typeCaption = new QLabel(QStringLiteral("PREDICTION"), this);
    typeCaption->setObjectName(QStringLiteral("CatTypeLabel"));
    typeEdit_ = new QLineEdit(this);
    typeEdit_->setObjectName(QStringLiteral("CatType"));

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(10);
    boxes->addWidget(typeCaption, 0, 0);
    boxes->addWidget(typeEdit_, 0, 1);
    // Object names of the four labels, indexed by the same i as nameEdits_.
    static constexpr std::array<const char*, 4> kLabelNames{"Label1", "Heading1", "Label2", "Label3"};
    for (std::size_t i = 0; i < nameEdits_.size(); ++i) {
        // Labels count from 1 but the boxes' object names count from 0: the label "Category1 "
        // stands beside the box "Category0".
        auto* label = new QLabel(tr("Category%1 ").arg(i + 1), this);
        // Index 0 and index 3 get their own tooltips; the others are numbered, e.g. i = 1 gives
        // "Category 2 of 4, 1 the best".
        label->setToolTip(i == 0   ? tr("Category 1: the name of the best days")
                          : i == 3 ? tr("Category 4: the name of the poorest days")
                                   : tr("Category %1 of 4, 1 the best").arg(i + 1));
        label->setObjectName(QString::fromLatin1(kLabelNames[i]));
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Category%1").arg(i));
        nameEdits_[i] = box;
        boxes->addWidget(label, static_cast<int>(i) + 1, 0);
        boxes->addWidget(box, static_cast<int>(i) + 1, 1);
    }
    for (QLineEdit* box : {typeEdit_, nameEdits_[0], nameEdits_[1], nameEdits_[2], nameEdits_[3]}) {
        box->setMaxLength(kMaxLength);
        // Each box is at least as wide as fourteen 'M' characters in its font, whatever the
        // 20-character limit lets it hold.
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 14);
        SelectAllOnFocus(*box);
    }

    auto* defaultButton = new QPushButton(tr("Default"), this);
    defaultButton->setObjectName(QStringLiteral("Default"));
    // Apply shows the entries without storing them; the window offers OK instead.
    auto* applyButton = new QPushButton(tr("Apply"), this);
    applyButton->setObjectName(QStringLiteral("CommandApply"));
    applyButton->hide();
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("CommandOK"));
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("CommandCancel"));
    GiveDialogKeys(*this, {okButton_}, {cancelButton});
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaultButton);
    buttons->addStretch();
    buttons->addWidget(applyButton);
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(14);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    // The window takes the size of its layout and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(defaultButton, &QPushButton::clicked, this, &PhaseCategoriesWindow::RestoreDefaults);
    connect(applyButton, &QPushButton::clicked, this, &PhaseCategoriesWindow::ApplyChanges);
    connect(okButton_, &QPushButton::clicked, this, &PhaseCategoriesWindow::AcceptChanges);
    connect(cancelButton, &QPushButton::clicked, this, &PhaseCategoriesWindow::DiscardChanges);
}

// Fills the boxes with the values now in force; the names come through EditorCategoryName for each
// index 0..3.
void PhaseCategoriesWindow::ShowStoredCategories() {
    using namespace settings;
    // The type stays editable under a fixed type too: this window is the
    // only way back to an ordinary one.
    typeEdit_->setText(Q(settings_.Values().CategoryType));
    for (std::size_t i = 0; i < nameEdits_.size(); ++i) {
        nameEdits_[i]->setText(Q(EditorCategoryName(settings_, i)));
    }
}

// Takes the texts exactly as typed, spaces included; only AcceptChanges checks them for blanks.
CategoryTexts PhaseCategoriesWindow::Entered() const {
    CategoryTexts entered{typeEdit_->text(), {}};
    for (std::size_t i = 0; i < nameEdits_.size(); ++i) entered.names[i] = nameEdits_[i]->text();
    return entered;
}

// The type box is left as it is, and nothing is stored until OK.
void PhaseCategoriesWindow::RestoreDefaults() {
    for (std::size_t i = 0; i < nameEdits_.size(); ++i) {
        nameEdits_[i]->setText(Q(std::string(settings::kCategoryEditorNames[i])));
    }
    okButton_->setFocus();
}

// Only sends a signal; the settings are untouched, and a later Cancel sends shownBefore_ to undo
// what this showed.
void PhaseCategoriesWindow::ApplyChanges() {
    emit categoriesShown(Entered());
    okButton_->setFocus();
}

bool PhaseCategoriesWindow::Refused(QLineEdit* box, const QString& message) {
    // Trimmed first, so a box holding only spaces is refused too; returns true when it refuses.
    if (!box->text().trimmed().isEmpty()) return false;
    desktop_.ShowMessage(this, kCaption, message, Desktop::Icon::Question);
    box->setFocus();
    return true;
}

// The boxes are checked in order (type, then names 1 to 4) and the first empty one stops the
// click: with Category2 blank, the message reads "Enter text for Category2" and the focus goes to
// nameEdits_[1].
void PhaseCategoriesWindow::AcceptChanges() {
    if (Refused(typeEdit_, tr("Enter text for CategoryType"))) return;
    for (std::size_t i = 0; i < nameEdits_.size(); ++i) {
        if (Refused(nameEdits_[i], tr("Enter text for Category%1").arg(i + 1))) return;
    }
    const CategoryTexts entered = Entered();
    std::array<std::string, 4> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = entered.names[i].toStdString();
    // Type and names are written in one change of the settings model.
    settings_.Change([&](UserSettings& s) {
        s.CategoryType = entered.type.toStdString();
        s.CategoryNames = names;
    });
    SaveWindowPosition(*this, settings_.Store(), kPositionName);
    // The main window gets the texts as typed, the same ones just stored.
    emit categoriesShown(entered);
    Unload();
}

void PhaseCategoriesWindow::DiscardChanges() {
    // Undoes anything ApplyChanges showed while the window was open.
    emit categoriesShown(shownBefore_);
    Unload();
}

void PhaseCategoriesWindow::Unload() {
    // Must be set before close(): closeEvent runs inside close() and would otherwise send
    // shownBefore_ straight after OK's texts.
    finished_ = true;
    close();
    // After the close, the focus goes back to the parent window if there is one.
    if (QWidget* main = parentWidget()) main->activateWindow();
}

void PhaseCategoriesWindow::closeEvent(QCloseEvent* event) {
    // Closed by the window manager or the main window's exit: as Cancel.
    if (!finished_) emit categoriesShown(shownBefore_);
    event->accept();
}

}  // namespace corvane::ui
