/*
 * Builds the "Setup" window from a table with one row per step: a number, a clickable heading and
 * a "?" link that opens the step's help page from the help folder. A HoverClickFilter watches the
 * headings and OK; hovering paints a heading white and puts its hint in status panel 1, leaving
 * restores every heading and empties the panel, and a click on a heading goes to TakeStep.
 * TakeStep ignores disabled headings, bolds the clicked number, records the step and emits
 * stepRequested. OK stores the start-up choice and the window position, then closes the window,
 * which deletes itself.
 */
#include "ui/SetupGuideWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/UserSettings.h"
#include "ui/Desktop.h"
#include "ui/DialogKeys.h"
#include "ui/HoverClickFilter.h"
#include "ui/KeyedStatusBar.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

// The key the window position is stored under; PlaceWindow restores it and AcceptChanges saves it,
// so both must use the same name.
constexpr std::string_view kPositionName = "Tips";

// Rows are in SetupStep order: row i belongs to step i + 1. Each row carries the object names its
// widgets get, the untranslated heading and hint texts, and the help page's file name.
struct StepRow {
    const char* numberName;
    const char* headingName;
    const char* heading;
    const char* hint;
    const char* helpName;
    const char* page;
    const char* groupBefore;  // the group heading above the step, if it opens a group
};

// The texts are translated where they are shown, in this window's context.
constexpr std::array<StepRow, SetupGuideWindow::kSteps> kStepRows{{
    {"TimeZoneNo", "TimeZone", QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", " Time Zone"),
     QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", "Click to Setup Time Zone"), "vbwHyperlink1", "timezone.html",
     QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", "  LOCALE SETUP")},
    {"HemisphereNo", "HemisphereStatus", QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", " Hemisphere"),
     QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", "Click to Change Hemisphere"), "vbwHyperlink2", "hemisphere.html",
     nullptr},
    {"LocationNo", "LocationStatus", QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", " Location"),
     QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", "Click to Change Location"), "vbwHyperlink8", "location.html",
     nullptr},
    {"SolunarEffect", "SolunarStatus", QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", " Solunar Effect"),
     QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", "Click to Setup Solunar Effect"), "vbwHyperlink9", "solunareffect.html",
     nullptr},
    {"CategoriesNo", "CategoriesStatus", QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", " Categories"),
     QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", "Click to Setup Phase Categories"), "vbwHyperlink3", "phasecategories.html",
     QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", "  PHASE SETUP")},
    {"SettingsNo", "Settings", QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", " Settings"),
     QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", "Click to Setup Phase Settings"), "vbwHyperlink4", "phasesettings.html",
     nullptr},
    {"TimingNo", "Timing", QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", " Timing"),
     QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", "Click to Change Phase Timing"), "vbwHyperlink5", "phasetimings.html",
     nullptr},
    {"ReportingNo", "Reporting", QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", " Reports"),
     QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", "Click to Setup Reporting"), "vbwHyperlink6", "reports.html",
     QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", "  FINALIZE")},
    {"SaveSettingsNo", "SaveSettings", QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", " Save Settings"),
     QT_TRANSLATE_NOOP("corvane::ui::SetupGuideWindow", "Click to Save all Settings"), "vbwHyperlink7", "maindisplay.html",
     nullptr},
}};

// Headings rest light blue and turn white under the pointer.
const QColor kHeadingColor(0xC0, 0xC0, 0xFF);
const QColor kHoveredHeadingColor(Qt::white);

// Steps count from 1 and rows from 0, so TimeZone (1) maps to row 0 and SaveSettings (9) to row 8.
constexpr std::size_t Index(SetupStep step) { return static_cast<std::size_t>(step) - 1; }

// The colour only shows on labels that fill their background, as every step heading is set to do
// in BuildWidgets.
void Paint(QLabel* heading, const QColor& color) {
    QPalette palette = heading->palette();
    palette.setColor(QPalette::Window, color);
    heading->setPalette(palette);
}

// Plain text, so a translated text is shown as it stands and never read as markup.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

// BuildWidgets must run before ShowFixedCategoryType and the first hint, because both use widgets
// it creates.
SetupGuideWindow::SetupGuideWindow(SettingsModel& settings, Desktop& desktop, std::filesystem::path helpFolder,
                       bool fixedCategoryType, QWidget* parent)
    // A dialog of the main window: the window manager is told whose it is
    // (a plain window with a parent names no owner to it).
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      desktop_(desktop),
      helpFolder_(std::move(helpFolder)) {
    setObjectName(QStringLiteral("Tips"));
    setWindowTitle(tr("Setup"));
    // OK closes and so deletes the window; SetupGuide holds it in a QPointer, which becomes null
    // once it is gone.
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWidgets();
    ShowFixedCategoryType(fixedCategoryType);
    // The opening hint stays until the pointer first leaves or crosses a watched widget.
    statusBar_->SetPanelText(1, tr("Click on a Step Heading to Setup"));
    PlaceWindow();
}

void SetupGuideWindow::BuildWidgets() {
    auto* hints = new HoverClickFilter(this);
    connect(hints, &HoverClickFilter::hovered, this, &SetupGuideWindow::HoverWidget);
    // Leaving any watched widget restores every heading's colour and empties the hint panel.
    connect(hints, &HoverClickFilter::left, this, [this] {
        ShowHeadingsNormal();
        statusBar_->SetPanelText(1, QString());
    });
    connect(hints, &HoverClickFilter::clicked, this, &SetupGuideWindow::ClickWidget);

    auto* stepsFrame = new QFrame(this);
    stepsFrame->setObjectName(QStringLiteral("Frame1"));
    stepsFrame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(stepsFrame);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(5);
    // Only the heading column takes extra width, so the number and "?" columns stay narrow.
    grid->setColumnStretch(1, 1);

    QFont groupFont = font();
    groupFont.setBold(true);
    auto* stepLabel = PlainLabel(tr("STEP"), stepsFrame);
    stepLabel->setFont(groupFont);
    grid->addWidget(stepLabel, 0, 0, Qt::AlignHCenter);

    // The STEP label takes row 0. Trace: the first step opens a group while row is 0, so its group
    // label shares row 0 and step 1 goes to row 1. Steps 1 to 4 fill rows 1 to 4, leaving row at
    // 5; step 5's group then goes to row 6 with a minimum height of 6, and step 5 to row 7.
    int row = 0;
    for (std::size_t i = 0; i < kStepRows.size(); ++i) {
        const StepRow& r = kStepRows[i];
        if (r.groupBefore != nullptr) {
            if (row > 0) grid->setRowMinimumHeight(++row, 6);  // a gap between groups
            auto* group = PlainLabel(tr(r.groupBefore), stepsFrame);
            group->setFont(groupFont);
            grid->addWidget(group, row, 1, 1, 2);
            ++row;
        }
        StepWidgets& step = steps_[i];
        // The number shown is i + 1, matching the SetupStep value that ClickWidget later derives
        // from the same index.
        step.number = new QLabel(QString::number(i + 1), stepsFrame);
        step.number->setObjectName(QString::fromLatin1(r.numberName));
        step.number->setAlignment(Qt::AlignCenter);
        step.heading = PlainLabel(tr(r.heading), stepsFrame);
        step.heading->setObjectName(QString::fromLatin1(r.headingName));
        // Needed for Paint's Window colour to be drawn behind the heading text.
        step.heading->setAutoFillBackground(true);
        step.heading->setCursor(Qt::PointingHandCursor);
        step.heading->setContentsMargins(4, 2, 12, 2);
        Paint(step.heading, kHeadingColor);
        // Watching sends this heading's hover, leave and click through the filter; a click is
        // handled only there, since a QLabel emits no click of its own.
        hints->Watch(step.heading);
        // The link target is the page's file name; linkActivated hands it to the lambda below,
        // which joins it to the help folder and opens it as a local file URL through Desktop.
        step.help = new QLabel(QStringLiteral("&nbsp;&nbsp;&nbsp;<a href=\"%1\">?</a>").arg(QString::fromLatin1(r.page)),
                               stepsFrame);
        step.help->setObjectName(QString::fromLatin1(r.helpName));
        step.help->setTextFormat(Qt::RichText);
        step.help->setToolTip(QString::fromLatin1(r.page));
        connect(step.help, &QLabel::linkActivated, this, [this](const QString& page) {
            desktop_.OpenUrl(QUrl::fromLocalFile(QString::fromStdString((helpFolder_ / page.toStdString()).string())));
        });
        grid->addWidget(step.number, row, 0);
        grid->addWidget(step.heading, row, 1);
        grid->addWidget(step.help, row, 2);
        ++row;
    }

    showAtStart_ = new QCheckBox(tr("Display Setup at Start"), this);
    showAtStart_->setObjectName(QStringLiteral("SetUpTips"));
    // The box starts checked whatever is stored, so pressing OK without unchecking it stores true.
    showAtStart_->setChecked(true);
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("Command1"));
    // OK is the only way out, so Esc takes it too.
    GiveDialogKeys(*this, {okButton_}, {okButton_});
    // Watched only for its hint; its clicks also reach ClickWidget, which matches no heading, so
    // OK acts solely through its clicked signal.
    hints->Watch(okButton_);
    connect(okButton_, &QPushButton::clicked, this, &SetupGuideWindow::AcceptChanges);
    auto* finish = new QHBoxLayout;
    finish->addWidget(showAtStart_);
    finish->addStretch();
    finish->addWidget(okButton_);

    statusBar_ = new KeyedStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->setSizeGripEnabled(false);
    // The hint texts are written to panel 1 throughout this window.
    statusBar_->AddPanel({}, {});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 0);
    layout->setSpacing(10);
    layout->addWidget(stepsFrame);
    layout->addLayout(finish);
    layout->addWidget(statusBar_);
    // The window takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void SetupGuideWindow::PlaceWindow() {
    // Used only at construction; a window with no stored position opens centred on the screen.
    RestoreWindowPosition(*this, settings_.Store(), kPositionName, FirstPlacement::ScreenCentre);
}

void SetupGuideWindow::TakeStep(SetupStep step) {
    const StepWidgets& clicked = steps_[Index(step)];
    // A disabled heading, one of the three phase steps under a fixed category type, neither marks
    // nor emits, even when TakeStep is called directly.
    if (!clicked.heading->isEnabled()) return;
    // Marked first: Save Settings asks for a file while the guide stays up.
    marked_ = step;
    // Compares addresses, so exactly the clicked step's number turns bold and every other number
    // loses its bold.
    for (const StepWidgets& other : steps_) {
        QFont numberFont = other.number->font();
        numberFont.setBold(&other == &clicked);
        other.number->setFont(numberFont);
    }
    // Emitted last, so a receiver reading MarkedStep already sees this step.
    emit stepRequested(step);
}

void SetupGuideWindow::ShowFixedCategoryType(bool fixed) {
    // Steps 5 to 7, the phase steps; Hemisphere and the other steps stay enabled.
    for (SetupStep step : {SetupStep::Categories, SetupStep::Settings, SetupStep::Timing}) {
        steps_[Index(step)].heading->setEnabled(!fixed);
    }
}

std::optional<SetupStep> SetupGuideWindow::MarkedStep() const { return marked_; }

// Returns whatever panel 1 shows: the opening hint, a hover hint or an empty string.
QString SetupGuideWindow::Hint() const { return statusBar_->PanelText(1); }

void SetupGuideWindow::AcceptChanges() {
    // Writes the box's state through the settings model.
    settings_.Change([&](UserSettings& s) { s.ShowSetupAtStart = showAtStart_->isChecked(); });
    SaveWindowPosition(*this, settings_.Store(), kPositionName);
    close();
}

void SetupGuideWindow::HoverWidget(QWidget* widget) {
    // Over OK the headings keep their colours; only the hint changes.
    if (widget == okButton_) {
        statusBar_->SetPanelText(1, tr("Finish Setup and Exit"));
        return;
    }
    // Every heading is reset first, so at most one heading is white at a time.
    ShowHeadingsNormal();
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // Over a disabled heading nothing is painted and the previous hint text stays.
        if (steps_[i].heading != widget || !widget->isEnabled()) continue;
        Paint(steps_[i].heading, kHoveredHeadingColor);
        statusBar_->SetPanelText(1, tr(kStepRows[i].hint));
    }
}

void SetupGuideWindow::ShowHeadingsNormal() {
    for (const StepWidgets& step : steps_) Paint(step.heading, kHeadingColor);
}

void SetupGuideWindow::ClickWidget(QWidget* widget) {
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        // Index i maps to step i + 1; widgets that are not headings, such as OK, match nothing
        // here.
        if (steps_[i].heading == widget) TakeStep(static_cast<SetupStep>(i + 1));
    }
}

}  // namespace corvane::ui
