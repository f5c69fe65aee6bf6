/*
 * Edits the four moon-phase settings, each a string of seven digits 1..4 that puts each of the
 * seven days after a phase in a category. A tab bar picks the phase and a stacked widget shows one
 * of two pages: a grid of day-by-category check boxes, or a calculator that collects tide-level
 * entries for each phase and rates all four phases at once. Apply, OK and the calculator's Apply
 * write to the settings model straight away; the phase texts read at construction are kept so that
 * Cancel, or a close by the desktop, can write them back. Calculator entries live only as long as
 * the window.
 */
#include "ui/PhaseSettingsWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcutEvent>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/PhaseSettingDays.h"
#include "ui/BusyPointer.h"
#include "ui/Desktop.h"
#include "ui/DialogKeys.h"
#include "ui/MonthView.h"
#include "ui/MoonPictureWidget.h"
#include "ui/QtText.h"
#include "ui/TideEntryGrid.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

// Both the key for the saved window position and the window's object name.
constexpr std::string_view kPositionName = "Phases";

// Tab order is the order of Phase and of kPhaseSettingKeys, since the tab index is used as the
// index into both; '&' marks the Alt key letters.
constexpr std::array<const char*, kCalculatorPhases> kTabCaptions{"Full &Moon", "Last &Quarter", "&New Moon",
                                                                  "&First Quarter"};
// Bar object names, from the best category (column 1) to the poorest (column 4).
constexpr std::array<const char*, 4> kBarNames{"BestPanel", "GoodPanel", "FairPanel", "PoorPanel"};

QPushButton* Button(const QString& caption, const char* name, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Sets only the Window role, which shows only on widgets that fill their own background, as the
// bars do.
void Paint(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, color);
    widget.setPalette(palette);
}

}  // namespace

PhaseSettingsWindow::PhaseSettingsWindow(SettingsModel& settings, Desktop& desktop, Hemisphere hemisphere, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), settings_(settings), desktop_(desktop) {
    setObjectName(QString::fromLatin1(kPositionName.data(), static_cast<int>(kPositionName.size())));
    setWindowTitle(tr("Phase Settings"));
    setAttribute(Qt::WA_DeleteOnClose);

    phaseTabs_ = new QTabBar(this);
    phaseTabs_->setObjectName(QStringLiteral("TabPhases"));
    phaseTabs_->setExpanding(false);
    for (const char* caption : kTabCaptions) phaseTabs_->addTab(QString::fromLatin1(caption));
    pages_ = new QStackedWidget(this);
    // Page order matters: index 0 is the grid and index 1 the calculator, as IsCalculating and
    // ShowGrid assume.
    pages_->addWidget(BuildGridPage());
    // Built after the tab bar, because BuildCalculatorPage ends in ShowCurrentEntry, which reads
    // the selected tab.
    pages_->addWidget(BuildCalculatorPage(hemisphere));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(phaseTabs_);
    layout->addWidget(pages_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Kept as read, to be written back to the letter: padded to a wider
    // field, a setting would fail the settings model's seven-digit check.
    for (std::size_t p = 0; p < backups_.size(); ++p) backups_[p] = settings_.StoredText(kPhaseSettingKeys[p], kPhaseSettingKeys[p].fallback);

    const Sensitivities sensitivities = settings_.Values().Sensitivity;
    // Set after the sliders exist; each value label follows through its valueChanged connection,
    // and a stored value outside a slider's range is clamped to it.
    for (std::size_t i = 0; i < sliders_.size(); ++i) sliders_[i]->setValue(sensitivities[i]);

    // The grid's buttons, else the calculator's: only one page is shown.
    GiveDialogKeys(*this, {findChild<QPushButton*>(QStringLiteral("CommandOK")), nextButton_},
                   {cancelButton_, findChild<QPushButton*>(QStringLiteral("CalculateCancel"))});
    // Fills the grid for the first tab directly, before the connection, which then covers later
    // tab changes.
    ShowSelectedPhase();
    connect(phaseTabs_, &QTabBar::currentChanged, this, &PhaseSettingsWindow::ShowSelectedPhase);
    // Both widgets that own Alt+N are watched, so eventFilter sees the shortcut event whichever of
    // them receives it.
    phaseTabs_->installEventFilter(this);
    nextButton_->installEventFilter(this);
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
}

QWidget* PhaseSettingsWindow::BuildGridPage() {
    auto* page = new QWidget(pages_);
    settingBox_ = new QGroupBox(tr("&Phase Setting"), page);
    settingBox_->setObjectName(QStringLiteral("SettingFrame"));
    // Row 0 holds the category names, rows 1..7 the days and row 8 the colour bars; column 0 holds
    // the day labels and columns 1..4 the categories.
    auto* grid = new QGridLayout(settingBox_);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);
    for (std::size_t c = 0; c < categoryNames_.size(); ++c) {
        const int column = static_cast<int>(c) + 1;
        // Starts with the default names until SetCategoryNames puts in the user's.
        auto* name = new QLabel(Q(std::string(settings::kCategoryEditorNames[c])), settingBox_);
        name->setObjectName(QStringLiteral("PhaseCatName%1").arg(c));
        name->setAlignment(Qt::AlignCenter);
        categoryNames_[c] = name;
        grid->addWidget(name, 0, column);

        auto* bar = new QLabel(settingBox_);
        bar->setObjectName(QString::fromLatin1(kBarNames[c]));
        bar->setFrameShape(QFrame::Box);
        bar->setAutoFillBackground(true);
        // Half a text line plus 2 pixels: a font 16 pixels high gives a 10-pixel bar.
        bar->setFixedHeight(bar->fontMetrics().height() / 2 + 2);
        bar->setMinimumWidth(bar->fontMetrics().horizontalAdvance(QStringLiteral("Highest")));
        // White until SetCategoryColors paints the swatch colours.
        Paint(*bar, Qt::white);
        categoryBars_[c] = bar;
        grid->addWidget(bar, 8, column);
        grid->setColumnStretch(column, 1);
    }
    for (int d = 1; d <= kTideDays; ++d) {
        auto* label = new QLabel(tr("Day %1").arg(d), settingBox_);
        label->setObjectName(QStringLiteral("Label%1").arg(d));
        grid->addWidget(label, d, 0);
        for (int c = 1; c <= 4; ++c) {
            auto* check = new QCheckBox(settingBox_);
            check->setObjectName(QStringLiteral("Day%1Check%2").arg(d).arg(c));
            check->setAccessibleName(tr("Day %1, category %2").arg(d).arg(c));
            // clicked, not toggled: only a user's click keeps a single check per day, while the
            // setChecked calls of ShowCategories and ClearGrid set no rule in motion.
            connect(check, &QCheckBox::clicked, this, [this, d, c] { KeepOneCheckOfDay(d, c); });
            // Day and category are counted from 1 in names and from 0 in the array.
            dayChecks_[static_cast<std::size_t>(d - 1)][static_cast<std::size_t>(c - 1)] = check;
            grid->addWidget(check, d, c, Qt::AlignCenter);
        }
    }

    auto* defaultButton = Button(QStringLiteral("Default"), "Default", page);
    auto* clear = Button(QStringLiteral("Clear"), "CommandClear", page);
    auto* calculate = Button(tr("Calc&ulate"), "Mode", page);
    calculate->setToolTip(tr("Calculate all four settings from observed tide levels"));
    auto* ok = Button(QStringLiteral("OK"), "CommandOK", page);
    cancelButton_ = Button(QStringLiteral("Cancel"), "CommandCancel", page);
    applyButton_ = Button(QStringLiteral("Apply"), "ApplyCommand", page);
    connect(defaultButton, &QPushButton::clicked, this, &PhaseSettingsWindow::RestoreDefaults);
    connect(clear, &QPushButton::clicked, this, &PhaseSettingsWindow::ClearGrid);
    connect(calculate, &QPushButton::clicked, this, &PhaseSettingsWindow::ShowCalculator);
    connect(ok, &QPushButton::clicked, this, &PhaseSettingsWindow::AcceptChanges);
    connect(cancelButton_, &QPushButton::clicked, this, &PhaseSettingsWindow::DiscardChanges);
    connect(applyButton_, &QPushButton::clicked, this, &PhaseSettingsWindow::ApplyChanges);

    auto* editing = new QHBoxLayout;
    editing->addWidget(defaultButton);
    editing->addWidget(clear);
    editing->addStretch(1);
    editing->addWidget(calculate);
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(ok);
    closing->addWidget(cancelButton_);
    closing->addWidget(applyButton_);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(settingBox_, 1);
    layout->addLayout(editing);
    layout->addLayout(closing);
    return page;
}

QWidget* PhaseSettingsWindow::BuildCalculatorPage(Hemisphere hemisphere) {
    auto* page = new QWidget(pages_);

    auto* pictures = new QGridLayout;
    pictures->setHorizontalSpacing(18);
    pictures->setVerticalSpacing(0);
    for (std::size_t p = 0; p < phaseMarkers_.size(); ++p) {
        auto* image = new MoonPictureWidget(page, 26);
        image->setObjectName(QStringLiteral("MoonImage%1").arg(p + 1));
        // Tab index p is taken as the Phase, so each picture matches its tab.
        image->SetPicture(PictureOfPhase(static_cast<Phase>(p), hemisphere));
        image->setToolTip(Q(std::string(kCalculatorPhaseNames[p])));
        auto* marker = new QLabel(QStringLiteral("^"), page);
        marker->setObjectName(QStringLiteral("PhaseInd%1").arg(p + 1));
        QSizePolicy keepPlace = marker->sizePolicy();
        // A hidden marker keeps its place, so hiding three of the four does not shift the
        // pictures.
        keepPlace.setRetainSizeWhenHidden(true);
        marker->setSizePolicy(keepPlace);
        phaseMarkers_[p] = marker;
        pictures->addWidget(image, 0, static_cast<int>(p), Qt::AlignHCenter);
        pictures->addWidget(marker, 1, static_cast<int>(p), Qt::AlignHCenter);
    }
    entryCaption_ = new QLabel(page);
    entryCaption_->setObjectName(QStringLiteral("EntryNumber"));
    auto* top = new QHBoxLayout;
    top->addLayout(pictures);
    top->addStretch(1);
    top->addWidget(entryCaption_, 0, Qt::AlignBottom);

    calculatorBox_ = new QGroupBox(tr("Calculate Phase Setting"), page);
    calculatorBox_->setObjectName(QStringLiteral("CalculateFrame"));
    tideGrid_ = new TideEntryGrid(desktop_, calculatorBox_);
    auto* hint = new QLabel(QStringLiteral("The tide levels of the seven days after the phase in one month:\n"
                                           "a high and a low (A), and a second pair (B) if observed.\n"
                                           "Next stores the entry; Apply rates every phase from the stored ones."),
                            calculatorBox_);
    hint->setObjectName(QStringLiteral("CalculateHint"));
    auto* frameLayout = new QVBoxLayout(calculatorBox_);
    frameLayout->addWidget(hint);
    frameLayout->addWidget(tideGrid_);

    auto* sensitivity = new QGroupBox(tr("Sensitivity"), page);
    sensitivity->setObjectName(QStringLiteral("SensitivityFrame"));
    auto* sliders = new QGridLayout(sensitivity);
    const std::array<std::pair<const char*, const char*>, 3> kSliders{
        {{"SliderPoor", "Poor"}, {"SliderFair", "Fair"}, {"SliderGood", "Good"}}};
    for (std::size_t i = 0; i < kSliders.size(); ++i) {
        auto* slider = new QSlider(Qt::Vertical, sensitivity);
        slider->setObjectName(QString::fromLatin1(kSliders[i].first));
        // Slider i takes the range of kSensitivity[i]; the order Poor, Fair, Good must match the
        // order in which SliderValues and the constructor use the three values.
        const settings::Rule& range = settings::kSensitivity[i].rule;
        slider->setRange(static_cast<int>(range.min), static_cast<int>(range.max));
        slider->setPageStep(1);
        slider->setTickPosition(QSlider::TicksRight);
        slider->setToolTip(tr("Higher rates more days %1 or poorer").arg(QString::fromLatin1(kSliders[i].second)));
        slider->setAccessibleName(tr("Sensitivity %1").arg(QString::fromLatin1(kSliders[i].second)));
        auto* value = new QLabel(sensitivity);
        value->setAlignment(Qt::AlignCenter);
        // Shows the starting value; the constructor's setValue later updates it through the
        // connection below.
        value->setNum(slider->value());
        connect(slider, &QSlider::valueChanged, value, [value](int v) { value->setNum(v); });
        const int column = static_cast<int>(i);
        sliders->addWidget(new QLabel(QString::fromLatin1(kSliders[i].second), sensitivity), 0, column, Qt::AlignHCenter);
        sliders->addWidget(slider, 1, column, Qt::AlignHCenter);
        sliders->addWidget(value, 2, column, Qt::AlignHCenter);
        sliders_[i] = slider;
    }
    sliders->setRowStretch(1, 1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(calculatorBox_);
    middle->addWidget(sensitivity);

    backButton_ = Button(tr("<< &Back"), "CalculateBack", page);
    nextButton_ = Button(tr("&Next >>"), "CalculateNext", page);
    auto* cancel = Button(tr("&Cancel"), "CalculateCancel", page);
    auto* apply = Button(tr("&Apply"), "CalculateApply", page);
    connect(backButton_, &QPushButton::clicked, this, &PhaseSettingsWindow::PreviousEntry);
    connect(nextButton_, &QPushButton::clicked, this, &PhaseSettingsWindow::NextEntry);
    connect(cancel, &QPushButton::clicked, this, &PhaseSettingsWindow::LeaveCalculator);
    connect(apply, &QPushButton::clicked, this, &PhaseSettingsWindow::ApplyCalculation);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backButton_);
    buttons->addWidget(nextButton_);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    // Needs tideGrid_ and entryCaption_, which are created above.
    ShowCurrentEntry();
    return page;
}

void PhaseSettingsWindow::SetCategoryNames(const std::array<QString, 4>& names) {
    for (std::size_t c = 0; c < names.size(); ++c) categoryNames_[c]->setText(names[c]);
}

void PhaseSettingsWindow::SetCategoryColors(const CategoryColors& colors) {
    for (std::size_t c = 0; c < colors.size(); ++c) Paint(*categoryBars_[c], colors[c]);
}

// The tab index 0..3 is used directly as the index of phase keys, entries and entry numbers.
int PhaseSettingsWindow::SelectedPhase() const { return phaseTabs_->currentIndex(); }

bool PhaseSettingsWindow::IsCalculating() const { return pages_->currentIndex() == 1; }

TideEntry& PhaseSettingsWindow::CurrentEntry() {
    const auto phase = static_cast<std::size_t>(SelectedPhase());
    // Entry numbers count from 1: phase 2 at entry 3 gives entries_[2][2].
    return entries_[phase][static_cast<std::size_t>(entryNumbers_[phase] - 1)];
}

// Returns a reference, so NextEntry and PreviousEntry step the shown phase's own counter.
int& PhaseSettingsWindow::EntryNumber() { return entryNumbers_[static_cast<std::size_t>(SelectedPhase())]; }

void PhaseSettingsWindow::ShowSelectedPhase() {
    // Every tab change enables Apply again.
    applyButton_->setEnabled(true);
    if (!IsCalculating()) {
        ShowPhaseMarker();
        // On the grid page a tab change drops any grid changes that were not applied.
        ShowStoredSetting();
        return;
    }
    tideGrid_->FocusFirstBox();
    // Returning for the same phase keeps the levels typed but not stored, e.g. when ShowCalculator
    // calls back in on a phase already on show.
    if (SelectedPhase() == lastCalculatorPhase_) return;
    // Whatever was typed and not stored by Next or Back gives way to the
    // other phase's entry.
    lastCalculatorPhase_ = SelectedPhase();
    ShowCurrentEntry();
    UpdateStepButtons();
    ShowPhaseMarker();
}

// Changes on the grid that were not applied give way to the setting in
// force: the stored one, or the default that the settings model (and so the
// calendar) uses in place of a stored text that is not seven digits 1..4.
void PhaseSettingsWindow::ShowStoredSetting() {
    const PhaseSettings inForce = settings_.Values().Phases;
    // kPhaseSettingOf picks the PhaseSettings member that belongs to the selected tab.
    ShowCategories(CategoriesOfSetting(inForce.*kPhaseSettingOf[static_cast<std::size_t>(SelectedPhase())]));
}

void PhaseSettingsWindow::ShowCategories(const std::array<int, 7>& categories) {
    // Clearing first leaves a day with category 0 or less as an empty row; category c checks
    // column c - 1.
    ClearGrid();
    for (std::size_t d = 0; d < categories.size(); ++d) {
        if (categories[d] > 0) dayChecks_[d][static_cast<std::size_t>(categories[d] - 1)]->setChecked(true);
    }
}

// One check a day; clicking the checked box empties the day.
void PhaseSettingsWindow::KeepOneCheckOfDay(int day, int category) {
    applyButton_->setEnabled(true);
    auto& row = dayChecks_[static_cast<std::size_t>(day - 1)];
    for (std::size_t c = 0; c < row.size(); ++c) {
        // Only the other boxes are unchecked; the clicked box keeps the state the click gave it.
        if (static_cast<int>(c) + 1 != category) row[c]->setChecked(false);
    }
}

bool PhaseSettingsWindow::TakeSettingFromGrid() {
    // Each day with a check in column k (from 0) adds the digit '1' + k: checks in columns
    // 0,0,1,1,2,3,3 give "1122344".
    currentSetting_.clear();
    applyButton_->setEnabled(true);
    for (std::size_t d = 0; d < dayChecks_.size(); ++d) {
        const auto& row = dayChecks_[d];
        const auto checked = std::find_if(row.begin(), row.end(), [](QCheckBox* box) { return box->isChecked(); });
        if (checked == row.end()) {
            // The first day with no check stops the build with a message, leaving currentSetting_
            // unfinished, which only a true result lets callers use.
            ShowMessage(tr("Select Phase Setting for Day %1").arg(d + 1));
            return false;
        }
        currentSetting_ += static_cast<char>('1' + (checked - row.begin()));
    }
    return true;
}

// Stores only the phase on show, then disables Apply until the next change.
void PhaseSettingsWindow::ApplyChanges() {
    if (!TakeSettingFromGrid()) return;
    const BusyPointer busy;
    settings_.StoreText(kPhaseSettingKeys[static_cast<std::size_t>(SelectedPhase())], currentSetting_);
    applyButton_->setEnabled(false);
}

void PhaseSettingsWindow::AcceptChanges() {
    if (!TakeSettingFromGrid()) return;
    const BusyPointer busy;
    settings_.StoreText(kPhaseSettingKeys[static_cast<std::size_t>(SelectedPhase())], currentSetting_);
    SaveWindowPosition(*this, settings_.Store(), kPositionName);
    // The slider values are stored only by OK; phases applied before OK stay stored too.
    settings_.Change([&](UserSettings& s) { s.Sensitivity = SliderValues(); });
    close();  // the calculator's entries go with the window
}

void PhaseSettingsWindow::DiscardChanges() {
    // All four backups are written back, undoing Apply and calculator results alike.
    RestoreBackups();
    close();
}

void PhaseSettingsWindow::RestoreBackups() {
    {
        const BusyPointer busy;
        for (std::size_t p = 0; p < backups_.size(); ++p) settings_.StoreText(kPhaseSettingKeys[p], backups_[p]);
    }
}

// The window has no close button; closed by the desktop it cancels, closed
// by the program (OK, Cancel, the program's end) it just goes.
void PhaseSettingsWindow::closeEvent(QCloseEvent* event) {
    // Spontaneous means sent by the window system rather than by a close() in the program.
    if (event->spontaneous()) RestoreBackups();
    QWidget::closeEvent(event);
}

void PhaseSettingsWindow::RestoreDefaults() {
    applyButton_->setEnabled(true);
    // Shows the phase's fallback text in the grid; nothing is stored until Apply or OK.
    ShowCategories(CategoriesOfSetting(kPhaseSettingKeys[static_cast<std::size_t>(SelectedPhase())].fallback));
    applyButton_->setFocus();
}

void PhaseSettingsWindow::ClearGrid() {
    for (auto& row : dayChecks_) {
        for (QCheckBox* box : row) box->setChecked(false);
    }
}

void PhaseSettingsWindow::ShowPhaseMarker() {
    for (std::size_t p = 0; p < phaseMarkers_.size(); ++p) {
        // Only the marker under the selected phase's picture is shown.
        phaseMarkers_[p]->setVisible(static_cast<int>(p) == SelectedPhase());
    }
}

// Next as well as Back follow the phase on show, which has its own entry.
void PhaseSettingsWindow::UpdateStepButtons() {
    // Back is available above entry 1, Next below kMaxTideEntries.
    backButton_->setEnabled(EntryNumber() > 1);
    nextButton_->setEnabled(EntryNumber() < kMaxTideEntries);
}

void PhaseSettingsWindow::ShowCalculator() {
    // The page switch comes first, so that ShowSelectedPhase takes its calculator branch.
    pages_->setCurrentIndex(1);
    UpdateStepButtons();
    ShowSelectedPhase();
}

void PhaseSettingsWindow::ShowCurrentEntry() {
    tideGrid_->ShowEntry(CurrentEntry());
    // The phase named beside the number: a message about an entry is then
    // read against the phase it is about.
    entryCaption_->setText(tr("%1: entry %2 of %3")
                               .arg(Q(std::string(kCalculatorPhaseNames[static_cast<std::size_t>(SelectedPhase())])))
                               .arg(EntryNumber())
                               .arg(kMaxTideEntries));
}

void PhaseSettingsWindow::NextEntry() {
    // Validates the typed levels and stores them into the entry on show when they pass.
    const bool stored = tideGrid_->ValidateAndStore(CurrentEntry());
    if (!stored && EntryNumber() == 1) backButton_->setEnabled(false);
    tideGrid_->FocusFirstBox();
    // A faulty day holds Next back unless the last row check found levels.
    if (!stored && !tideGrid_->LastCheckedRowHasLevels()) return;
    // Capped at kMaxTideEntries; at the last entry Next is disabled instead of the row check being
    // forgotten.
    if (EntryNumber() < kMaxTideEntries) ++EntryNumber();
    backButton_->setEnabled(EntryNumber() > 1);
    ShowCurrentEntry();
    tideGrid_->FocusFirstBox();
    if (EntryNumber() < kMaxTideEntries) {
        tideGrid_->ForgetLastCheckedRow();
    } else {
        nextButton_->setEnabled(false);
    }
}

void PhaseSettingsWindow::PreviousEntry() {
    // A failed store holds the step back only at entry 1; from a later entry Back moves even when
    // the typed levels are refused.
    const bool stored = tideGrid_->ValidateAndStore(CurrentEntry());
    if (!stored && EntryNumber() == 1) backButton_->setEnabled(false);
    tideGrid_->FocusFirstBox();
    if (EntryNumber() == 1 && !stored && !tideGrid_->LastCheckedRowHasLevels()) return;
    nextButton_->setEnabled(true);
    if (EntryNumber() > 1) --EntryNumber();
    ShowCurrentEntry();
    tideGrid_->FocusFirstBox();
    if (EntryNumber() == 1) backButton_->setEnabled(false);
}

void PhaseSettingsWindow::ApplyCalculation() {
    PhaseTideEntries used;
    for (std::size_t p = 0; p < used.size(); ++p) {
        // Each phase gives its entries from the first up to the one on show: a phase at entry 3
        // gives entries 1 to 3.
        used[p].assign(entries_[p].begin(), entries_[p].begin() + entryNumbers_[p]);
    }
    const Result<PhaseSettings> result = CalculateAllPhaseValues(used, SliderValues());
    if (!result) {
        // The message's line breaks, as a message box shows them.
        ShowMessage(Q(result.error().message).remove(QLatin1Char('\r')));
        tideGrid_->FocusFirstBox();
        return;
    }
    {
        const BusyPointer busy;
        // All four phases are written in one change of the settings model.
        settings_.Change([&](UserSettings& s) { s.Phases = *result; });
    }
    ShowGrid();
    applyButton_->setFocus();
    // After ShowGrid this takes the grid branch and shows the newly calculated setting for the
    // selected tab.
    ShowSelectedPhase();
}

void PhaseSettingsWindow::LeaveCalculator() {
    // The entries stay in entries_ and are there again when the calculator reopens.
    ShowGrid();
    cancelButton_->setFocus();
}

// "&New Moon" and "&Next >>" share Alt+N. In the calculator it means Next:
// a tab switch would drop the levels typed and not yet stored.
bool PhaseSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut && IsCalculating() &&
        static_cast<QShortcutEvent*>(event)->key() == nextButton_->shortcut()) {
        if (nextButton_->isEnabled()) nextButton_->click();
        // Taking the event keeps the tab from switching; with Next disabled, Alt+N does nothing on
        // this page, and on the grid page it reaches the tab as usual.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

Sensitivities PhaseSettingsWindow::SliderValues() const {
    // In slider order Poor, Fair, Good.
    return {sliders_[0]->value(), sliders_[1]->value(), sliders_[2]->value()};
}

void PhaseSettingsWindow::ShowGrid() { pages_->setCurrentIndex(0); }

void PhaseSettingsWindow::ShowMessage(const QString& text) {
    desktop_.ShowMessage(this, windowTitle(), text, Desktop::Icon::Question, Desktop::Buttons::Ok);
}

}  // namespace corvane::ui
