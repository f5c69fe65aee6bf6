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
#include "ui/ExposeHook.h"
#include "ui/QtText.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

constexpr std::string_view kPositionName = "Category";
const QString kCaption = QStringLiteral("Phase Categories");

QString Editor(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<int>(name.size())); }

}  // namespace

PhaseCategoriesWindow::PhaseCategoriesWindow(SettingsModel& settings, Desktop& desktop, CategoryTexts shownBefore, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      desktop_(desktop),
      shownBefore_(std::move(shownBefore)) {
    setObjectName(QStringLiteral("Categories"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWidgets();
    Form_Load();
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
}

void PhaseCategoriesWindow::BuildWidgets() {
    auto* catTypeLabel = new QLabel(QStringLiteral("PREDICTION"), this);
    catTypeLabel->setObjectName(QStringLiteral("CatTypeLabel"));
    catType_ = new QLineEdit(this);
    catType_->setObjectName(QStringLiteral("CatType"));

    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(10);
    boxes->addWidget(catTypeLabel, 0, 0);
    boxes->addWidget(catType_, 0, 1);
    static constexpr std::array<const char*, 4> kLabelNames{"Label1", "Heading1", "Label2", "Label3"};
    for (std::size_t i = 0; i < category_.size(); ++i) {
        auto* label = new QLabel(QStringLiteral("Category%1 ").arg(i + 1), this);
        label->setObjectName(QString::fromLatin1(kLabelNames[i]));
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Category%1").arg(i));
        category_[i] = box;
        boxes->addWidget(label, static_cast<int>(i) + 1, 0);
        boxes->addWidget(box, static_cast<int>(i) + 1, 1);
    }
    for (QLineEdit* box : {catType_, category_[0], category_[1], category_[2], category_[3]}) {
        box->setMaxLength(kMaxLength);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 14);
        SelectAllOnFocus(*box);
    }

    auto* defaultButton = new QPushButton(QStringLiteral("Default"), this);
    defaultButton->setObjectName(QStringLiteral("Default"));
    // Apply shows the entries without storing them; the window offers OK instead.
    auto* commandApply = new QPushButton(QStringLiteral("Apply"), this);
    commandApply->setObjectName(QStringLiteral("CommandApply"));
    commandApply->hide();
    commandOK_ = new QPushButton(QStringLiteral("OK"), this);
    commandOK_->setObjectName(QStringLiteral("CommandOK"));
    commandOK_->setDefault(true);
    auto* commandCancel = new QPushButton(QStringLiteral("Cancel"), this);
    commandCancel->setObjectName(QStringLiteral("CommandCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaultButton);
    buttons->addStretch();
    buttons->addWidget(commandApply);
    buttons->addWidget(commandOK_);
    buttons->addWidget(commandCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 12);
    layout->setSpacing(14);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(defaultButton, &QPushButton::clicked, this, &PhaseCategoriesWindow::Default_Click);
    connect(commandApply, &QPushButton::clicked, this, &PhaseCategoriesWindow::CommandApply_Click);
    connect(commandOK_, &QPushButton::clicked, this, &PhaseCategoriesWindow::CommandOK_Click);
    connect(commandCancel, &QPushButton::clicked, this, &PhaseCategoriesWindow::CommandCancel_Click);
}

void PhaseCategoriesWindow::Form_Load() {
    using namespace settings;
    // The type stays editable under a fixed type too: this window is the
    // only way back to an ordinary one.
    catType_->setText(Q(settings_.Values().CategoryType));
    for (std::size_t i = 0; i < category_.size(); ++i) {
        category_[i]->setText(Q(EditorCategoryName(settings_, i)));
    }
}

CategoryTexts PhaseCategoriesWindow::Entered() const {
    CategoryTexts entered{catType_->text(), {}};
    for (std::size_t i = 0; i < category_.size(); ++i) entered.names[i] = category_[i]->text();
    return entered;
}

void PhaseCategoriesWindow::Default_Click() {
    for (std::size_t i = 0; i < category_.size(); ++i) category_[i]->setText(Editor(settings::kCategoryEditorNames[i]));
    commandOK_->setFocus();
}

void PhaseCategoriesWindow::CommandApply_Click() {
    emit categoriesShown(Entered());
    commandOK_->setFocus();
}

bool PhaseCategoriesWindow::Refused(QLineEdit* box, const QString& message) {
    if (!box->text().trimmed().isEmpty()) return false;
    desktop_.ShowMessage(this, kCaption, message, Desktop::Icon::Question);
    box->setFocus();
    return true;
}

void PhaseCategoriesWindow::CommandOK_Click() {
    if (Refused(catType_, QStringLiteral("Enter text for CategoryType"))) return;
    for (std::size_t i = 0; i < category_.size(); ++i) {
        if (Refused(category_[i], QStringLiteral("Enter text for Category%1").arg(i + 1))) return;
    }
    const CategoryTexts entered = Entered();
    std::array<std::string, 4> names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = entered.names[i].toStdString();
    settings_.Change([&](UserSettings& s) {
        s.CategoryType = entered.type.toStdString();
        s.CategoryNames = names;
    });
    SaveWindowPosition(*this, settings_.Store(), kPositionName);
    emit categoriesShown(entered);
    emit redrawRequested();
    Unload();
}

void PhaseCategoriesWindow::CommandCancel_Click() {
    emit categoriesShown(shownBefore_);
    Unload();
}

void PhaseCategoriesWindow::Unload() {
    finished_ = true;
    close();
    if (QWidget* main = parentWidget()) main->activateWindow();
}

void PhaseCategoriesWindow::closeEvent(QCloseEvent* event) {
    // Closed by the window manager or the main window's exit: as Cancel.
    if (!finished_) emit categoriesShown(shownBefore_);
    event->accept();
}

}  // namespace corvane::ui
