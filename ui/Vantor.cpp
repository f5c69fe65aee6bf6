/*
 * The program's main window: a month calendar with a moon-phase strip, category colour swatches,
 * buttons, menus and a clickable status bar. The constructor derives the shared state and loads
 * the tables, wires single-shot timers and builds the widgets, then Form_Load fills them from the
 * settings store and starts the timers. Changes of month, year, hemisphere, timing or colour all
 * end in Display_Click, which runs PredictMonth for the month on show and hands the result to the
 * phase strip and calendar grid. Requests for other windows go out as signals; windows attached
 * with AttachWindow are held as QPointers and checked with IsVisible.
 */
#include "ui/Vantor.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include "core/CalendarDate.h"
#include "core/SettingKeys.h"
#include "ui/AboutWindow.h"
#include "ui/BusyPointer.h"
#include "ui/CalendarGrid.h"
#include "ui/Desktop.h"
#include "ui/DownloadPages.h"
#include "ui/Fonts.h"
#include "ui/HoverClickFilter.h"
#include "ui/KeyedStatusBar.h"
#include "ui/MonthNavigation.h"
#include "ui/MonthView.h"
#include "ui/MoonPictureWidget.h"
#include "ui/PhaseStrip.h"
#include "ui/QtText.h"
#include "ui/StoredColor.h"
#include "ui/SunMoonInfoWindow.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

// Serves both as the object name and as the key under which RestoreWindowPosition and
// SaveWindowPosition keep the window's place.
constexpr std::string_view kWindowName = "Vantor";
// The two values SetDisplayMode writes under kVantorWidth: the compact one when the right column
// is hidden, the normal one when it shows.
constexpr int kCompactWidthTwips = 4590;
constexpr int kNormalWidthTwips = 5835;

const QString kInstallTitle = QStringLiteral("Corvane - Installation");
const QString kColorTitle = QStringLiteral("Phase Category Color");
const QString kEnglishRequired = QStringLiteral("An English Language Setting is Required");

// Status panels, numbered as the hints and clicks refer to them.
enum Panel { kHintPanel = 1, kLocationPanel, kTimingPanel, kHemispherePanel, kZonePanel, kWeatherPanel };

const QColor kWindowBackground(0xf6, 0xf7, 0xf9);

// Each timer fires once per start. Calling start again while it is pending restarts the interval,
// so a burst of requests ends in a single timeout.
void SetUpTimer(QTimer& timer, int intervalMs) {
    timer.setInterval(intervalMs);
    timer.setSingleShot(true);
}

}  // namespace

// The order matters: state_ must exist before the widgets are filled, and Form_Load needs the
// label, the print action and the status bar that the three Build calls create.
Vantor::Vantor(SettingsStore& store, Desktop& desktop, VantorEnvironment environment, QWidget* parent)
    : QMainWindow(parent), store_(store), desktop_(desktop), environment_(std::move(environment)) {
    setObjectName(QString::fromLatin1(kWindowName.data(), static_cast<int>(kWindowName.size())));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(WindowFont(font()));

    // Initialisation: the shared state, the phase table and the grey table.
    state_ = DeriveSharedState(store_, environment_.dataFolder.string());
    // Assigned after DeriveSharedState, so the environment's path is the one in force whatever
    // that call set.
    state_.WxtideExecutable = environment_.wxtideExecutable;
    table_ = LoadPhaseTable();
    gradient_ = InitializePhaseGradientArray();

    SetUpTimer(resetVantor_, kTimerResetVantorMs);
    SetUpTimer(timer1_, kTimer1Ms);
    SetUpTimer(scrollTimer_, kScrollTimerMs);
    SetUpTimer(downloadNimbraTimer_, kDownloadTimerMs);
    SetUpTimer(downloadWxtideTimer_, kDownloadTimerMs);
    connect(&resetVantor_, &QTimer::timeout, this, &Vantor::ResetVantor_Timer);
    connect(&timer1_, &QTimer::timeout, this, &Vantor::Timer1_Timer);
    // Scrolling runs Display_Click only once the bars have been still for kScrollTimerMs, not on
    // every step.
    connect(&scrollTimer_, &QTimer::timeout, this, &Vantor::Display_Click);
    // OfferInstalls only starts these timers; the download page opens when the timer fires.
    connect(&downloadNimbraTimer_, &QTimer::timeout, this,
            [this] { desktop_.OpenUrl(QUrl(QString::fromLatin1(kWeatherDownloadPage))); });
    connect(&downloadWxtideTimer_, &QTimer::timeout, this,
            [this] { desktop_.OpenUrl(QUrl(QString::fromLatin1(kWxtideDownloadPage))); });

    BuildWidgets();
    BuildMenus();
    BuildStatusBar();
    Form_Load();
    // Each day click opens the sun and moon window or refreshes the one already open.
    connect(this, &Vantor::daySelected, this, &Vantor::ShowSunMoonInfo);
    // Windows that change what it shows ask for it again while it is open.
    connect(this, &Vantor::sunMoonRefreshRequested, this, [this] {
        if (otherWindows_[static_cast<std::size_t>(OtherWindow::SunMoon)]) ShowSunMoonInfo();
    });
}

Vantor::~Vantor() = default;

void Vantor::BuildWidgets() {
    // The filter reports hover and click for every widget passed to Watch; HoverWidget and
    // ClickWidget tell them apart by pointer.
    hints_ = new HoverClickFilter(this);
    connect(hints_, &HoverClickFilter::hovered, this, &Vantor::HoverWidget);
    connect(hints_, &HoverClickFilter::clicked, this, &Vantor::ClickWidget);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Frame"));
    central->setMouseTracking(true);
    // The window filters its own central widget's mouse moves, and mouse tracking delivers them
    // with no button held, so moving over the bare background clears the hint.
    central->installEventFilter(this);
    QPalette palette = central->palette();
    palette.setColor(QPalette::Window, kWindowBackground);
    central->setPalette(palette);
    central->setAutoFillBackground(true);
    setCentralWidget(central);

    monthDesc_ = new QLabel(central);
    monthDesc_->setObjectName(QStringLiteral("MonthDesc"));
    yearDesc_ = new QLabel(central);
    yearDesc_->setObjectName(QStringLiteral("YearDesc"));
    monthDesc_->setFont(HeaderFont(monthDesc_->font()));
    yearDesc_->setFont(HeaderFont(yearDesc_->font()));
    yearDesc_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    monthScroll_ = new QScrollBar(Qt::Horizontal, central);
    monthScroll_->setObjectName(QStringLiteral("MonthScroll"));
    // The values -1 and 12 lie outside the twelve month indices; MonthScroll_Change passes each
    // value to StepMonth, which gives the month and year to show.
    monthScroll_->setRange(-1, 12);
    monthScroll_->setPageStep(1);
    monthScroll_->setToolTip(tr("Month"));
    yearScroll_ = new QScrollBar(Qt::Horizontal, central);
    yearScroll_->setObjectName(QStringLiteral("YearScroll"));
    // Positions 1 to 100 are not years: YearOfScroll and ScrollOfYear convert between a position
    // and a year.
    yearScroll_->setRange(1, 100);
    yearScroll_->setPageStep(1);
    yearScroll_->setToolTip(tr("Year"));
    connect(monthScroll_, &QScrollBar::valueChanged, this, &Vantor::MonthScroll_Change);
    connect(yearScroll_, &QScrollBar::valueChanged, this, &Vantor::YearScroll_Change);

    phaseStrip_ = new PhaseStrip(central);
    phaseStrip_->setObjectName(QStringLiteral("MoonPhaseDay"));
    connect(phaseStrip_, &PhaseStrip::slotHovered, this, &Vantor::HoverPhaseSlot);
    connect(phaseStrip_, &PhaseStrip::backgroundHovered, this, &Vantor::HoverBackground);

    calendar_ = new CalendarGrid(central);
    calendar_->setObjectName(QStringLiteral("DayofMonth"));
    connect(calendar_, &CalendarGrid::dayClicked, this, &Vantor::DayofMonth_Click);
    connect(calendar_, &CalendarGrid::barClicked, this, &Vantor::PredictedDay_Click);
    connect(calendar_, &CalendarGrid::dayHovered, this, &Vantor::HoverDay);
    connect(calendar_, &CalendarGrid::barHovered, this, &Vantor::HoverBar);
    connect(calendar_, &CalendarGrid::backgroundHovered, this, &Vantor::HoverBackground);

    auto* header = new QGridLayout;
    header->setHorizontalSpacing(16);
    header->setVerticalSpacing(2);
    header->addWidget(monthDesc_, 0, 0);
    header->addWidget(yearDesc_, 0, 1);
    header->addWidget(monthScroll_, 1, 0);
    header->addWidget(yearScroll_, 1, 1);
    header->setColumnStretch(0, 3);
    header->setColumnStretch(1, 2);

    auto* calendarColumn = new QVBoxLayout;
    calendarColumn->setSpacing(10);
    calendarColumn->addLayout(header);
    calendarColumn->addWidget(phaseStrip_);
    calendarColumn->addWidget(calendar_, 1);

    rightColumn_ = BuildRightColumn();

    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(16, 12, 16, 10);
    columns->setSpacing(20);
    columns->addLayout(calendarColumn, 1);
    columns->addWidget(rightColumn_);

    // With a fixed size constraint the window follows its layout's size hint, so hiding the right
    // column shrinks the window and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* Vantor::BuildRightColumn() {
    auto* column = new QWidget(centralWidget());
    column->setObjectName(QStringLiteral("RightColumn"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    catTypeLabel_ = new QLabel(column);
    catTypeLabel_->setObjectName(QStringLiteral("CatType"));
    QFont typeFont = catTypeLabel_->font();
    typeFont.setBold(true);
    catTypeLabel_->setFont(typeFont);
    catTypeLabel_->setCursor(Qt::PointingHandCursor);
    hints_->Watch(catTypeLabel_);
    layout->addWidget(catTypeLabel_);

    // Indexed by the same i as swatches_, so there must be one name for each swatch.
    static constexpr std::array<const char*, 4> kSwatchNames{"HighColor", "MediumColor", "LowColor", "PoorColor"};
    auto* categories = new QGridLayout;
    categories->setHorizontalSpacing(8);
    categories->setVerticalSpacing(6);
    for (std::size_t i = 0; i < swatches_.size(); ++i) {
        auto* swatch = new QFrame(column);
        swatch->setObjectName(QString::fromLatin1(kSwatchNames[i]));
        swatch->setFrameShape(QFrame::Box);
        swatch->setFixedSize(34, 18);
        swatch->setAutoFillBackground(true);
        swatch->setCursor(Qt::PointingHandCursor);
        hints_->Watch(swatch);
        swatches_[i] = swatch;

        auto* name = new QLabel(column);
        // Gives the object names CatName0, CatName1 and so on, one per swatch row.
        name->setObjectName(QStringLiteral("CatName%1").arg(i));
        name->setCursor(Qt::PointingHandCursor);
        hints_->Watch(name);
        catNames_[i] = name;

        categories->addWidget(swatch, static_cast<int>(i), 0);
        categories->addWidget(name, static_cast<int>(i), 1);
    }
    layout->addLayout(categories);
    layout->addSpacing(8);

    openFile_ = new QPushButton(tr("&Open"), column);
    openFile_->setObjectName(QStringLiteral("OpenFile"));
    printCmd_ = new QPushButton(tr("&Print"), column);
    printCmd_->setObjectName(QStringLiteral("PrintCmd"));
    exit_ = new QPushButton(tr("E&xit"), column);
    exit_->setObjectName(QStringLiteral("Exit"));
    // HoverWidget has no branch for printCmd_, so hovering it leaves the hint panel as it was.
    for (QPushButton* button : {openFile_, printCmd_, exit_}) {
        hints_->Watch(button);
        layout->addWidget(button);
    }
    connect(openFile_, &QPushButton::clicked, this, &Vantor::openPredictionFileRequested);
    connect(printCmd_, &QPushButton::clicked, this, &Vantor::printRequested);
    connect(exit_, &QPushButton::clicked, this, &Vantor::ExitProgram);

    layout->addStretch(1);
    auto* pictures = new QHBoxLayout;
    pictures->setSpacing(4);
    for (MoonPicture picture :
         {MoonPicture::Full, MoonPicture::HalfLitRight, MoonPicture::New, MoonPicture::HalfLitLeft}) {
        auto* image = new MoonPictureWidget(column, 18);
        image->SetPicture(picture);
        pictures->addWidget(image);
    }
    layout->addLayout(pictures);
    return column;
}

void Vantor::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    connect(file->addAction(tr("&Open")), &QAction::triggered, this, &Vantor::openPredictionFileRequested);
    connect(file->addAction(tr("&Save")), &QAction::triggered, this, &Vantor::savePredictionFileRequested);
    printAction_ = file->addAction(tr("&Print"));
    connect(printAction_, &QAction::triggered, this, &Vantor::printRequested);
    file->addSeparator();
    connect(file->addAction(tr("Op&en Settings")), &QAction::triggered, this, &Vantor::openSettingsFileRequested);
    connect(file->addAction(tr("S&ave Settings")), &QAction::triggered, this, &Vantor::saveSettingsFileRequested);
    file->addSeparator();
    connect(file->addAction(tr("E&xit")), &QAction::triggered, this, &Vantor::ExitProgram);

    QMenu* setup = menuBar()->addMenu(tr("&Setup"));
    QMenu* display = setup->addMenu(tr("&Display"));
    display->setObjectName(QStringLiteral("DisplayMenu"));
    // The Display submenu is built but hidden; its actions and their connections still exist.
    display->menuAction()->setVisible(false);
    QAction* color = display->addAction(tr("C&olor"));
    color->setObjectName(QStringLiteral("DisplayColor"));
    connect(color, &QAction::triggered, this, &Vantor::BackgroundColor_Click);
    compactAction_ = display->addAction(tr("&Compact"));
    compactAction_->setObjectName(QStringLiteral("DisplayCompact"));
    compactAction_->setCheckable(true);
    // SetDisplayMode takes "normal", so Compact passes false.
    connect(compactAction_, &QAction::triggered, this, [this] { SetDisplayMode(false); });
    normalAction_ = display->addAction(tr("&Normal"));
    normalAction_->setObjectName(QStringLiteral("DisplayNormal"));
    normalAction_->setCheckable(true);
    connect(normalAction_, &QAction::triggered, this, [this] { SetDisplayMode(true); });

    connect(setup->addAction(tr("&Time Zone")), &QAction::triggered, this, [this] {
        // Hiding the SunMoon and SolunarEffect windows first keeps them from being left open while
        // the zone changes.
        HideSunMoonWindows();
        emit timeZoneRequested();
    });
    connect(setup->addAction(tr("&Location")), &QAction::triggered, this, [this] {
        HideSunMoonWindows();
        emit locationRequested();
    });
    connect(setup->addAction(tr("&Report Title and Headings")), &QAction::triggered, this,
            &Vantor::reportHeadingsRequested);
    phaseCategoriesAction_ = setup->addAction(tr("Phase &Categories"));
    connect(phaseCategoriesAction_, &QAction::triggered, this, &Vantor::phaseCategoriesRequested);
    phaseSettingsAction_ = setup->addAction(tr("Phase S&ettings"));
    connect(phaseSettingsAction_, &QAction::triggered, this, &Vantor::phaseSettingsRequested);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    connect(help->addAction(tr("&Contents")), &QAction::triggered, this, [this] {
        // Opens index.html from the data folder as a local file URL.
        desktop_.OpenUrl(QUrl::fromLocalFile(QString::fromStdString((environment_.dataFolder / "index.html").string())));
    });
    connect(help->addAction(tr("&Setup")), &QAction::triggered, this, &Vantor::setupGuideRequested);
    QAction* about = help->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("HelpAbout"));
    connect(about, &QAction::triggered, this, [this] {
        // A new AboutWindow opens on each choice, and each one closes when the main window
        // announces that it is exiting.
        auto* window = new AboutWindow(environment_.dataFolder, this);
        connect(this, &Vantor::exiting, window, &QWidget::close);
        window->show();
    });
}

void Vantor::BuildStatusBar() {
    statusBar_ = new KeyedStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(statusBar_);
    // The hint panel has an empty key; StatusBar_PanelClick matches no branch for it, so clicking
    // it does nothing.
    statusBar_->AddPanel({}, tr("Status Bar"));
    statusBar_->AddPanel(QStringLiteral("L"), tr("Click to change Location"));
    statusBar_->AddPanel(QStringLiteral("A"), tr("Click to change Moon Phase Timing"));
    statusBar_->AddPanel(QStringLiteral("H"), tr("Click to change Hemisphere"));
    statusBar_->AddPanel(QStringLiteral("T"), tr("Click to change Time Zone"));
    statusBar_->AddPanel(QStringLiteral("W"), tr("Get Weather Forecast"));
    statusBar_->SetPanelText(kWeatherPanel, tr("Weather"));
    // The weather panel shows only when a weather executable is known, which is also the program
    // that clicking it starts.
    statusBar_->SetPanelVisible(kWeatherPanel, !environment_.weatherExecutable.empty());
    connect(statusBar_, &KeyedStatusBar::panelClicked, this, &Vantor::StatusBar_PanelClick);
}

void Vantor::Form_Load() {
    using namespace settings;
    const QDate today = desktop_.Now().date();
    state_.DisplayYear = today.year();
    // Every start opens in compact mode and writes the compact width, whatever width was stored
    // before.
    SetDisplayMode(false);

    const std::string catType = Read(store_, kCategoryType);
    catTypeLabel_->setText(Q(catType));
    // A fixed category type disables printing and both phase setup commands.
    // setProperty("enabled") works on both QPushButton and QAction because each has that property.
    state_.SpecialCategoryType = IsFixedCategoryType(catType);
    for (QObject* ordinaryOnly : std::initializer_list<QObject*>{printCmd_, printAction_, phaseSettingsAction_,
                                                                   phaseCategoriesAction_}) {
        ordinaryOnly->setProperty("enabled", !state_.SpecialCategoryType);
    }

    // The defaults come first so that LoadStoredColors overwrites only what the store holds.
    swatchColors_ = FirstRunColors();
    for (std::size_t i = 0; i < catNames_.size(); ++i) catNames_[i]->setText(Q(Read(store_, kCategoryName[i])));

    // The year shown at start is clamped to LastYear, and yearText_ follows it.
    state_.DisplayYear = ClampDisplayYear(state_.DisplayYear, state_.LastYear);
    yearText_ = state_.DisplayYear;
    LoadStoredColors(store_, swatchColors_);
    for (std::size_t i = 0; i < swatchColors_.size(); ++i) SetSwatch(static_cast<int>(i), swatchColors_[i]);

    // Month indices are zero-based, so January is 0. The bars' signals are blocked in
    // ShowYearAndMonth, so nothing is predicted yet.
    ShowMonth(today.month() - 1, yearText_);
    // From here on Display_Click copies the year on show into state_.DisplayYear.
    state_.StartingUp = false;

    SetPhaseTimingPanel();
    statusBar_->SetPanelText(kHintPanel, tr("Welcome!"));
    // At start the full LocationDesc shows; ResetVantor_Timer later replaces it with
    // LocationAbbrev.
    statusBar_->SetPanelText(kLocationPanel, Q(state_.LocationDesc));
    statusBar_->SetPanelText(kHemispherePanel, Q(state_.Hemisphere));
    statusBar_->SetPanelText(kZonePanel, Q(state_.TimeZoneStatus));
    setWindowTitle(QStringLiteral("Corvane - ") + Q(catType));

    adjustSize();
    // The size is settled with adjustSize before the stored position is applied.
    RestoreWindowPosition(*this, store_, kWindowName);

    // The first prediction is drawn when resetVantor_ fires; timer1_ then offers the setup guide
    // if ShowSetupAtStart is "Y".
    resetVantor_.start();
    timer1_.start();
    // The offers wait for the window to be on screen behind them.
    QTimer::singleShot(0, this, &Vantor::OfferInstalls);
}

void Vantor::OfferInstalls() {
    using namespace settings;
    bool offerWxtide = true;
    // Yes opens the download page and Cancel stores "N" so the offer never returns; No leaves "Y"
    // for the next run. Either Yes or Cancel here skips the WXTIDE offer for this run.
    if (Read(store_, kRemindWeather) == "Y" && environment_.weatherExecutable.empty()) {
        switch (desktop_.ShowMessage(this, kInstallTitle, tr("Nimbra is not installed, would you like to download?"),
                                     Desktop::Icon::Question, Desktop::Buttons::YesNoCancel)) {
            case Desktop::Answer::Yes:
                downloadNimbraTimer_.start();
                offerWxtide = false;
                break;
            case Desktop::Answer::Cancel:
                Write(store_, kRemindWeather, "N");
                offerWxtide = false;
                break;
            default: break;
        }
    }
    // Checked against state_.WxtideExecutable, which the constructor set from the environment.
    if (offerWxtide && Read(store_, kRemindWxtide) == "Y" && state_.WxtideExecutable.empty()) {
        switch (desktop_.ShowMessage(this, kInstallTitle, tr("WXTIDE32 is not installed, would you like to download?"),
                                     Desktop::Icon::Question, Desktop::Buttons::YesNoCancel)) {
            case Desktop::Answer::Yes: downloadWxtideTimer_.start(); break;
            case Desktop::Answer::Cancel: Write(store_, kRemindWxtide, "N"); break;
            default: break;
        }
    }
    // Redraws after the questions, which run once the first prediction has already been scheduled.
    RequestRedraw();
}

void Vantor::ShowMonth(int monthIndex, int year) {
    monthIndex_ = monthIndex;
    yearText_ = year;
    // kMonthNames is indexed by monthIndex_, so callers must pass 0 to 11.
    monthText_ = QString::fromLatin1(kMonthNames[static_cast<std::size_t>(monthIndex_)].data());
    monthDays_ = DaysInMonth(monthIndex_, yearText_);
    ShowYearAndMonth();
}

void Vantor::ShowYearAndMonth() {
    // setValue emits valueChanged when the value differs. The blockers stop that from reaching
    // MonthScroll_Change and YearScroll_Change, which would step again and restart scrollTimer_.
    const QSignalBlocker blockMonth(monthScroll_);
    const QSignalBlocker blockYear(yearScroll_);
    monthScroll_->setValue(monthIndex_);
    yearScroll_->setValue(ScrollOfYear(yearText_));
    monthDesc_->setText(monthText_);
    yearDesc_->setText(QString::number(yearText_));
}

void Vantor::MonthScroll_Change(int value) {
    const MonthOnShow shown = StepMonth(value, yearText_, state_.LastYear);
    ShowMonth(shown.monthIndex, shown.year);
    scrollTimer_.start();
}

void Vantor::YearScroll_Change(int value) {
    // The month comes from the month bar's current value, and only the year changes.
    ShowMonth(monthScroll_->value(), YearOfScroll(value));
    scrollTimer_.start();
}

void Vantor::RequestRedraw() { resetVantor_.start(); }

// Refreshes the three status panels from state_ before redrawing, so changes made in other windows
// show up.
void Vantor::ResetVantor_Timer() {
    statusBar_->SetPanelText(kLocationPanel, Q(state_.LocationAbbrev));
    statusBar_->SetPanelText(kHemispherePanel, Q(state_.Hemisphere));
    statusBar_->SetPanelText(kZonePanel, Q(state_.TimeZoneStatus));
    Display_Click();
}

// timer1_ is single-shot, so the guide is requested at most once per start.
void Vantor::Timer1_Timer() {
    if (state_.ShowSetupAtStart == "Y") emit setupGuideRequested();
}

void Vantor::Display_Click() {
    // The month is read back from the name on show. When MonthProcess cannot read it, the window
    // reports that an English setting is required and exits.
    const std::optional<int> month = MonthProcess(monthText_.toStdString());
    if (!month) {
        desktop_.ShowMessage(this, windowTitle(), kEnglishRequired, Desktop::Icon::Error);
        ExitProgram();
        return;
    }
    monthIndex_ = *month;
    const BusyPointer busy;
    // While starting up, the clamped year from Form_Load is kept.
    if (!state_.StartingUp) state_.DisplayYear = yearText_;

    // CalendarMonthRequest takes a one-based month, hence monthIndex_ + 1.
    prediction_ = PredictMonth(table_, gradient_,
                               CalendarMonthRequest(state_, store_, state_.DisplayYear, monthIndex_ + 1));

    // Only the day of the month is passed, and both views receive it.
    const int today = TodayDay();
    phaseStrip_->SetSlots(PhaseSlotsOf(prediction_.Slots, today, state_.Hemisphere));
    calendar_->SetCells(DayCellsOf(prediction_, today, swatchColors_, state_.SpecialCategoryType));
}

void Vantor::DayofMonth_Click(int cell) {
    // Day clicks are ignored while the Time Zone or Location window is visible; HoverDay shows a
    // hint instead.
    if (IsVisible(OtherWindow::TimeZone) || IsVisible(OtherWindow::Location)) return;
    {
        const BusyPointer busy;
        // SinkOnly(0) runs before the caption test. A cell with no caption therefore leaves the
        // selected date and moon age as they were, and daySelected is still emitted.
        calendar_->SinkOnly(0);
        const DayCellView& view = calendar_->Cell(cell);
        if (!view.caption.isEmpty()) {
            state_.SelectedDateText =
                (monthDesc_->text() + QLatin1Char(' ') + view.caption + QLatin1Char(' ') + yearDesc_->text())
                    .toStdString();
            calendar_->SinkOnly(cell);
            // A day with no moon age recorded gives 0.
            state_.SelectedMoonAge = prediction_.Cells.DayMoonAge[static_cast<std::size_t>(cell)].value_or(0);
        }
    }
    emit daySelected();
}

void Vantor::PredictedDay_Click(int cell) {
    // Bars act only for ordinary category types and captioned cells; a bar colour that matches no
    // swatch does nothing.
    if (state_.SpecialCategoryType || calendar_->Cell(cell).caption.isEmpty()) return;
    if (const std::optional<int> category = CategoryOfColor(calendar_->Cell(cell).bar, swatchColors_)) {
        Swatch_Click(*category);
    }
}

void Vantor::Swatch_Click(int category) {
    if (state_.SpecialCategoryType) {
        ShowHint(tr("Illumination Color is fixed"));
        return;
    }
    if (!SelectColor()) return;
    SetSwatch(category, lastChosenColor_);
    StoreColor(store_, category, lastChosenColor_);
    Display_Click();
    emit categoryColorsChanged();
}

// Loops until a colour not in use is picked or Cancel is pressed on the warning. The result is
// left in lastChosenColor_.
bool Vantor::SelectColor() {
    for (;;) {
        // Closing the dialog without a choice keeps the last colour, which
        // is then tested like a choice.
        if (const std::optional<QColor> chosen = desktop_.ChooseColor(this, lastChosenColor_)) {
            lastChosenColor_ = *chosen;
        }
        // Checked against swatchColors_, so the background colour also has to differ from every
        // category colour.
        if (!IsColorInUse(lastChosenColor_, swatchColors_)) return true;
        const Desktop::Answer answer =
            desktop_.ShowMessage(this, kColorTitle, tr("This Color is already in use, please select another"),
                                 Desktop::Icon::Warning, Desktop::Buttons::OkCancel);
        if (answer == Desktop::Answer::Cancel) return false;
    }
}

void Vantor::BackgroundColor_Click() {
    if (!SelectColor()) return;
    QWidget* central = centralWidget();
    QPalette palette = central->palette();
    palette.setColor(QPalette::Window, lastChosenColor_);
    central->setPalette(palette);
    // Stored through ColorToSetting in the same store as the category colours.
    settings::Write(store_, settings::kDisplayColor, ColorToSetting(lastChosenColor_));
    Display_Click();
}

void Vantor::SetDisplayMode(bool normal) {
    normalAction_->setChecked(normal);
    compactAction_->setChecked(!normal);
    rightColumn_->setVisible(normal);
    // Only the width is stored; the window shrinks or grows through the fixed-size constraint.
    settings::Write(store_, settings::kVantorWidth, IntToSetting(normal ? kNormalWidthTwips : kCompactWidthTwips));
}

void Vantor::StatusBar_PanelClick(const QString& key) {
    using namespace settings;
    // The letters are the panel keys given in BuildStatusBar.
    if (key == QLatin1String("T")) {
        HideSunMoonWindows();
        emit timeZoneRequested();
        // The time zone window itself is opened by whoever handles timeZoneRequested; the redraw
        // is only scheduled.
        RequestRedraw();
    } else if (key == QLatin1String("H")) {
        // Any value other than "S", including an empty one, becomes "S".
        state_.Hemisphere = state_.Hemisphere == "S" ? "N" : "S";
        state_.HemisphereName = HemisphereNameOf(state_.Hemisphere);
        statusBar_->SetPanelText(kHemispherePanel, Q(state_.Hemisphere));
        Write(store_, kHemisphere, state_.Hemisphere);
        if (IsVisible(OtherWindow::SunMoon)) emit sunMoonRefreshRequested();
        RequestRedraw();
    } else if (key == QLatin1String("A")) {
        // Any value other than "Y" becomes "Y".
        state_.PhaseTimingFlag = state_.PhaseTimingFlag == "Y" ? "N" : "Y";
        SetPhaseTimingPanel();
        Write(store_, kPhaseTiming, state_.PhaseTimingFlag);
        if (IsVisible(OtherWindow::SunMoon)) emit sunMoonRefreshRequested();
        RequestRedraw();
    } else if (key == QLatin1String("L")) {
        HideSunMoonWindows();
        emit locationRequested();
    } else if (key == QLatin1String("W")) {
        const BusyPointer busy;
        desktop_.StartProgram(Q(environment_.weatherExecutable));
    }
}

void Vantor::SetPhaseTimingPanel() {
    // Shows "< >" when phase timing is "Y" and "<X>" otherwise.
    statusBar_->SetPanelText(kTimingPanel, state_.PhaseTimingFlag == "Y" ? QStringLiteral("< >") : QStringLiteral("<X>"));
}

void Vantor::ExitProgram() {
    // close() raises closeEvent, which calls ExitProgram again; the flag stops the position being
    // saved and exiting being emitted twice.
    if (exiting_) return;
    exiting_ = true;
    SaveWindowPosition(*this, store_, kWindowName);
    emit exiting();
    close();
    QCoreApplication::quit();
}

void Vantor::closeEvent(QCloseEvent* event) {
    ExitProgram();
    event->accept();
}

void Vantor::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Focus starts on the month bar, so the arrow keys step months.
    monthScroll_->setFocus();
}

bool Vantor::eventFilter(QObject* watched, QEvent* event) {
    // Returns the base class's answer, so the mouse move is still delivered.
    if (watched == centralWidget() && event->type() == QEvent::MouseMove) HoverBackground();
    return QMainWindow::eventFilter(watched, event);
}

void Vantor::SetSwatch(int category, const QColor& color) {
    // swatchColors_ is updated as well, since CategoryOfColor and IsColorInUse read it.
    swatchColors_[static_cast<std::size_t>(category)] = color;
    QFrame* swatch = swatches_[static_cast<std::size_t>(category)];
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, color);
    swatch->setPalette(palette);
}

void Vantor::ShowHint(const QString& text) { statusBar_->SetPanelText(kHintPanel, text); }

void Vantor::HoverDay(int) {
    const bool placeWindowOpen = IsVisible(OtherWindow::TimeZone) || IsVisible(OtherWindow::Location);
    ShowHint(placeWindowOpen ? tr("Set Time Zone / Location") : QString());
}

void Vantor::HoverBar(int cell) {
    if (state_.SpecialCategoryType || calendar_->Cell(cell).caption.isEmpty()) return;
    if (const std::optional<int> category = CategoryOfColor(calendar_->Cell(cell).bar, swatchColors_)) {
        // The hint is the category's name, looked up from the bar's colour.
        ShowHint(catNames_[static_cast<std::size_t>(*category)]->text());
    }
}

void Vantor::HoverPhaseSlot(int slot) {
    const PhaseSlotView& view = phaseStrip_->Slot(slot);
    ShowHint(view.phaseName);
    // A slot with no picture is treated like the background and passes 0.
    phaseStrip_->ShowTimeOf(view.picture == MoonPicture::None ? 0 : slot);
}

void Vantor::HoverBackground() {
    ShowHint(QString());
    phaseStrip_->ShowTimeOf(0);
}

void Vantor::HoverWidget(QWidget* widget) {
    if (widget == exit_) {
        ShowHint(tr("Exit Corvane"));
    } else if (widget == openFile_) {
        ShowHint(tr("Open a saved Prediction/Log File"));
    } else if (std::find(catNames_.begin(), catNames_.end(), widget) != catNames_.end()) {
        ShowHint(tr("Click to Change Category"));
    } else if (std::find(swatches_.begin(), swatches_.end(), widget) != swatches_.end() &&
               !state_.SpecialCategoryType) {
        ShowHint(tr("Click to Change Color"));
    }
}

void Vantor::ClickWidget(QWidget* widget) {
    const auto swatch = std::find(swatches_.begin(), swatches_.end(), widget);
    if (swatch != swatches_.end()) {
        // A swatch's position in swatches_ is its category number.
        Swatch_Click(static_cast<int>(swatch - swatches_.begin()));
    } else if (widget == catTypeLabel_ ||
               std::find(catNames_.begin(), catNames_.end(), widget) != catNames_.end()) {
        // Both the type label and every category name open the phase categories window.
        emit phaseCategoriesRequested();
    }
}

void Vantor::AttachWindow(OtherWindow which, QWidget* window) {
    otherWindows_[static_cast<std::size_t>(which)] = window;
}

bool Vantor::IsVisible(OtherWindow which) const {
    const QPointer<QWidget>& window = otherWindows_[static_cast<std::size_t>(which)];
    // A QPointer becomes null when its window is destroyed, so a destroyed window counts as not
    // visible.
    return window && window->isVisible();
}

void Vantor::HideSunMoonWindows() {
    for (OtherWindow which : {OtherWindow::SunMoon, OtherWindow::SolunarEffect}) {
        if (IsVisible(which)) otherWindows_[static_cast<std::size_t>(which)]->hide();
    }
}

void Vantor::ShowSunMoonInfo() {
    // qobject_cast gives null when no window is attached or the attached one is gone, so a new one
    // is created. An existing window is refreshed instead.
    auto* window = qobject_cast<SunMoonInfoWindow*>(otherWindows_[static_cast<std::size_t>(OtherWindow::SunMoon)]);
    if (window == nullptr) {
        window = new SunMoonInfoWindow(store_, state_, table_, desktop_, this);
        AttachWindow(OtherWindow::SunMoon, window);
        connect(this, &Vantor::exiting, window, &QWidget::close);
    } else {
        window->ShowSunMoonInformation();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

// Only the day of the month is taken from desktop_.Now().
int Vantor::TodayDay() const { return desktop_.Now().date().day(); }

QString Vantor::StatusText(int panel) const { return statusBar_->PanelText(panel); }

bool Vantor::IsStatusPanelVisible(int panel) const { return statusBar_->IsPanelVisible(panel); }

}  // namespace corvane::ui
