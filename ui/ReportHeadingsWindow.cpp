/*
 * Edits the report title and five headings in six line edits that are loaded from the stored
 * settings on construction and written back only by OK. BuildWidgets creates the edits and
 * buttons, ShowStoredHeadings restores the window position and the texts, and the event filter
 * selects an edit's text when it takes focus. OK and Cancel both end in CloseToMainWindow, which
 * closes the window (deleting it through WA_DeleteOnClose) and hands activation back to the main
 * window.
 */
#include "ui/ReportHeadingsWindow.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/SettingKeys.h"
#include "core/UserSettings.h"
#include "ui/Desktop.h"
#include "ui/DialogKeys.h"
#include "ui/QtText.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

constexpr std::string_view kPositionName = "Report";
// Indexed with headingEdits_ and kMaxLength: entry 0 is the title, entries 1 to 5 the headings.
const std::array<QString, 6> kLabels{QStringLiteral("TITLE"),     QStringLiteral("Heading1 "),
                                     QStringLiteral("Heading2 "), QStringLiteral("Heading3 "),
                                     QStringLiteral("Heading4 "), QStringLiteral("Heading5 ")};

// "TIDAL" gives "Tidal Prediction".
QString DefaultTitle(const QString& categoryType) {
    // An empty category type gives just " Prediction".
    return categoryType.left(1).toUpper() + categoryType.mid(1).toLower() + QStringLiteral(" Prediction");
}

}  // namespace

ReportHeadingsWindow::ReportHeadingsWindow(SettingsModel& settings, Desktop& desktop, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      desktop_(desktop),
      mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("Report"));
    setWindowTitle(tr("Report Title and Headings"));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWidgets();
    ShowStoredHeadings();
}

void ReportHeadingsWindow::BuildWidgets() {
    auto* fields = new QFormLayout;
    fields->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (std::size_t i = 0; i < headingEdits_.size(); ++i) {
        auto* edit = new QLineEdit(this);
        // Object names run Heading0 to Heading5, Heading0 being the title box.
        edit->setObjectName(QStringLiteral("Heading%1").arg(i));
        edit->setMaxLength(kMaxLength[i]);
        // Wide enough to show the longest heading whole.
        edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * (kMaxLength[2] + 2));
        // Each edit is filtered so eventFilter sees its focus events.
        edit->installEventFilter(this);
        headingEdits_[i] = edit;
        fields->addRow(kLabels[i], edit);
    }

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("CommandOK"));
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("CommandCancel"));
    GiveDialogKeys(*this, {okButton_}, {cancelButton});
    auto* defaultButton = new QPushButton(tr("Default"), this);
    defaultButton->setObjectName(QStringLiteral("Default"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(defaultButton);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    // The window is locked to its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton_, &QPushButton::clicked, this, &ReportHeadingsWindow::AcceptChanges);
    connect(cancelButton, &QPushButton::clicked, this, &ReportHeadingsWindow::DiscardChanges);
    connect(defaultButton, &QPushButton::clicked, this, &ReportHeadingsWindow::RestoreDefaults);
}

void ReportHeadingsWindow::ShowStoredHeadings() {
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
    const UserSettings& stored = settings_.Values();
    for (std::size_t i = 0; i < headingEdits_.size(); ++i) headingEdits_[i]->setText(Q(stored.ReportHeadings[i]));
}

bool ReportHeadingsWindow::eventFilter(QObject* watched, QEvent* event) {
    // A click places the cursor after the focus arrives, so select afterwards.
    if (event->type() == QEvent::FocusIn) {
        // The zero-delay timer runs selectAll after the pending click has placed the cursor; with
        // the edit as context, the call is dropped if the edit is gone.
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    }
    // Events are only observed, never consumed.
    return QWidget::eventFilter(watched, event);
}

void ReportHeadingsWindow::AcceptChanges() {
    // Starts at 1, so the title may stay empty; a heading of only spaces counts as empty, and the
    // first such box takes the focus while nothing is stored.
    for (std::size_t i = 1; i < headingEdits_.size(); ++i) {
        if (headingEdits_[i]->text().trimmed().isEmpty()) {
            desktop_.ShowMessage(this, windowTitle(), tr("Enter text for Heading%1").arg(i),
                                 Desktop::Icon::Question, Desktop::Buttons::Ok);
            headingEdits_[i]->setFocus();
            return;
        }
    }
    std::array<std::string, 6> headings;
    // Stored as typed, untrimmed.
    for (std::size_t i = 0; i < headingEdits_.size(); ++i) headings[i] = headingEdits_[i]->text().toStdString();
    settings_.Change([&](UserSettings& s) { s.ReportHeadings = headings; });
    // The position is saved only on OK; Cancel keeps the earlier one.
    SaveWindowPosition(*this, settings_.Store(), kPositionName);
    CloseToMainWindow();
}

void ReportHeadingsWindow::DiscardChanges() { CloseToMainWindow(); }

void ReportHeadingsWindow::RestoreDefaults() {
    // A title already typed is kept; only an empty one is made from the category type.
    if (headingEdits_[0]->text().isEmpty()) {
        headingEdits_[0]->setText(DefaultTitle(Q(settings_.Values().CategoryType)));
    }
    for (std::size_t i = 1; i < headingEdits_.size(); ++i) {
        // Entries 1 to 5 of kReportHeading supply the fallbacks, read alongside the edits of the
        // same index.
        headingEdits_[i]->setText(Q(std::string(settings::kReportHeading[i].fallback)));
    }
    okButton_->setFocus();
}

void ReportHeadingsWindow::CloseToMainWindow() {
    close();
    if (mainWindow_ != nullptr) mainWindow_->activateWindow();
}

}  // namespace corvane::ui
