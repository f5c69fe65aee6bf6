/*
 * Builds the main window around one CalendarModel and wires a month calendar, a category panel,
 * status bar commands and install offers to each other and to outward signals that other windows
 * answer. The constructor's order matters: widgets and menus first, then the status commands and
 * offers that ConnectParts connects to, then ShowAtStart. Redraw requests pass through a
 * single-shot timer, so a burst of them yields one RedrawMonth. The native window's first expose
 * forces a pending redraw and then queues the event that becomes shownOnScreen. Whether the stored
 * category type is fixed decides the bars, the tips and which menu actions work.
 */
#include "ui/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QStringList>
#include <QUrl>
#include <QWindow>

#include "core/UserSettings.h"
#include "ui/AboutWindow.h"
#include "ui/CalendarGrid.h"
#include "ui/CategoryPanel.h"
#include "ui/Desktop.h"
#include "ui/Fonts.h"
#include "ui/InstallOffers.h"
#include "ui/MonthCalendar.h"
#include "ui/QtText.h"
#include "ui/StatusCommands.h"
#include "ui/StoredColor.h"
#include "ui/WindowPlacement.h"
#include "ui/accessibility/AccessibleWidgets.h"

namespace corvane::ui {

namespace {

constexpr std::string_view kWindowName = "Vantor";
// The stored MainWindowWidthTwips for each mode; SetDisplayMode writes one of these and does not
// measure the window.
constexpr int kCompactWidthTwips = 4590;
constexpr int kNormalWidthTwips = 5835;

// A background the user chose, with text that reads on it whatever the
// desktop's palette makes of text elsewhere.
void PaintBackground(QWidget& central, const QColor& background) {
    QPalette palette = central.palette();
    palette.setColor(QPalette::Window, background);
    // HSL lightness picks the text colour. Navy (0,0,128) has lightness about 0.25 and gets white
    // text; pure yellow (255,255,0) has lightness exactly 0.5 and gets black.
    palette.setColor(QPalette::WindowText, background.lightnessF() < 0.5 ? Qt::white : Qt::black);
    central.setPalette(palette);
}

// customEvent turns this type into shownOnScreen; eventFilter is the only place here that posts
// it.
constexpr QEvent::Type kShownOnScreenEvent = QEvent::User;

// Single-shot, so start() on a running timer only restarts it: any number of requests within the
// interval gives one timeout.
void SetUpTimer(QTimer& timer, int intervalMs) {
    timer.setInterval(intervalMs);
    timer.setSingleShot(true);
}

}  // namespace

MainWindow::MainWindow(SettingsModel& settings, Desktop& desktop, MainWindowEnvironment environment, QWidget* parent)
    : QMainWindow(parent), settings_(settings), desktop_(desktop), environment_(std::move(environment)) {
    setObjectName(QString::fromLatin1(kWindowName.data(), static_cast<int>(kWindowName.size())));
    // Only a title and a close button. The customize hint drops minimise and maximise, and the
    // Windows fixed-size hint gives a border that cannot be dragged.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(WindowFont(font()));

    // Parented to the window, so Qt deletes it with the window; other windows reach it through
    // Calendar().
    calendar_ = new CalendarModel(settings_, desktop_, this);

    SetUpTimer(deferredRedraw_, kDeferredRedrawMs);
    SetUpTimer(setupGuideTimer_, kSetupGuideDelayMs);
    connect(&deferredRedraw_, &QTimer::timeout, this, &MainWindow::RedrawMonthWhenDue);
    connect(&setupGuideTimer_, &QTimer::timeout, this, &MainWindow::OpenSetupGuideAtStart);

    InstallAccessibleWidgets();
    BuildWidgets();
    BuildMenus();
    // Built after the widgets and menus and before ConnectParts, which connects the month's and
    // panel's hints and the status requests to this object.
    status_ = new StatusCommands(*this, *calendar_, settings_, desktop_, environment_.weatherExecutable);
    // ShowAtStart's queued lambda calls Offer on it, so it must exist before ShowAtStart runs.
    offers_ = new InstallOffers(*this, settings_, desktop_, environment_.wxtideExecutable, settings_.Values().RemindWxtide);
    ConnectParts();
    ShowAtStart();
    // Said once, in place of the welcome, naming each key that fell back.
    if (!settings_.LoadReport().empty()) {
        QStringList keys;
        // One entry per reported problem, in report order: problems for keys A and B give "Reset:
        // A, B", and a key reported twice is listed twice.
        for (const SettingProblem& problem : settings_.LoadReport()) keys << Q(problem.key);
        // The keys come first: the panel is narrow.
        status_->ShowHint(tr("Reset: %1").arg(keys.join(QStringLiteral(", "))));
    }
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildWidgets() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Frame"));
    central->setMouseTracking(true);
    // Mouse tracking lets the frame receive moves with no button held; the event filter turns them
    // into ClearHover on the month.
    central->installEventFilter(this);
    // The desktop theme's background until the user chooses one.
    central->setAutoFillBackground(true);
    setCentralWidget(central);

    month_ = new MonthCalendar(*calendar_, settings_, central);
    categories_ = new CategoryPanel(settings_, desktop_, central);

    auto* columns = new QHBoxLayout(central);
    columns->setContentsMargins(16, 12, 16, 10);
    columns->setSpacing(20);
    // Stretch 1 gives the month any spare width, while the panel keeps its size hint.
    columns->addWidget(month_, 1);
    columns->addWidget(categories_);

    // The window's layout fixes the window to its size hint. Hiding the category panel in the
    // compact mode therefore shrinks the window, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::ConnectParts() {
    // A named zone's offset can differ from month to month.
    connect(month_, &MonthCalendar::monthChosen, this, &MainWindow::RedrawMonthWhenDue);
    // Whatever window changed the settings, the month shows them once.
    connect(calendar_, &CalendarModel::predictionChanged, this, &MainWindow::RequestRedraw);
    connect(month_, &MonthCalendar::dayClicked, this, &MainWindow::SelectDay);
    connect(month_, &MonthCalendar::barClicked, this, &MainWindow::ChangeCategoryColorOfDay);
    connect(month_, &MonthCalendar::dayHovered, this, &MainWindow::HoverDay);
    connect(month_, &MonthCalendar::barHovered, this, &MainWindow::HoverBar);
    connect(month_, &MonthCalendar::hint, status_, &StatusCommands::ShowHint);
    // The month asks for tip texts and category names through these callbacks when it needs them,
    // so it always reads the categories on show.
    month_->SetBarTip([this](int cell) { return BarTip(cell); });
    month_->SetCategoryName([this](int cell) { return CategoryNameOfDay(cell); });

    connect(categories_, &CategoryPanel::hint, status_, &StatusCommands::ShowHint);
    // A colour change redraws at once rather than through the timer, then tells the other windows.
    connect(categories_, &CategoryPanel::colorChanged, this, [this] {
        RedrawMonth();
        emit categoryColorsChanged();
    });
    connect(categories_, &CategoryPanel::categoriesRequested, this, &MainWindow::phaseCategoriesRequested);
    connect(categories_, &CategoryPanel::openRequested, this, &MainWindow::openPredictionFileRequested);
    connect(categories_, &CategoryPanel::printRequested, this, &MainWindow::printRequested);
    connect(categories_, &CategoryPanel::exitRequested, this, &MainWindow::ExitProgram);

    // Unlike the menu's Time Zone entry, this path also queues a redraw after emitting the
    // request.
    connect(status_, &StatusCommands::timeZoneRequested, this, [this] {
        HideSunMoonWindows();
        emit timeZoneRequested();
        RequestRedraw();
    });
    connect(status_, &StatusCommands::locationRequested, this, [this] {
        HideSunMoonWindows();
        emit locationRequested();
    });
}

void MainWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    QAction* open = file->addAction(tr("&Open"));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, &MainWindow::openPredictionFileRequested);
    QAction* save = file->addAction(tr("&Save"));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &MainWindow::savePredictionFileRequested);
    printAction_ = file->addAction(tr("&Print"));
    printAction_->setShortcut(QKeySequence::Print);
    connect(printAction_, &QAction::triggered, this, &MainWindow::printRequested);
    file->addSeparator();
    connect(file->addAction(tr("Op&en Settings")), &QAction::triggered, this, &MainWindow::openSettingsFileRequested);
    connect(file->addAction(tr("S&ave Settings")), &QAction::triggered, this, &MainWindow::saveSettingsFileRequested);
    connect(file->addAction(tr("Export Solunar &Table...")), &QAction::triggered, this, &MainWindow::exportTableRequested);
    QAction* journal = file->addAction(tr("&Journal..."));
    journal->setObjectName(QStringLiteral("FileJournal"));
    connect(journal, &QAction::triggered, this, &MainWindow::journalRequested);
    file->addSeparator();
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &MainWindow::ExitProgram);

    QMenu* setup = menuBar()->addMenu(tr("&Setup"));
    QMenu* display = setup->addMenu(tr("&Display"));
    display->setObjectName(QStringLiteral("DisplayMenu"));
    QAction* color = display->addAction(tr("C&olor"));
    color->setObjectName(QStringLiteral("DisplayColor"));
    connect(color, &QAction::triggered, this, &MainWindow::ChooseBackgroundColor);
    compactAction_ = display->addAction(tr("&Compact"));
    compactAction_->setObjectName(QStringLiteral("DisplayCompact"));
    compactAction_->setCheckable(true);
    // Both entries are checkable, and SetDisplayMode checks one and clears the other, so they act
    // as a pair; Compact calls SetDisplayMode(false).
    connect(compactAction_, &QAction::triggered, this, [this] { SetDisplayMode(false); });
    normalAction_ = display->addAction(tr("&Normal"));
    normalAction_->setObjectName(QStringLiteral("DisplayNormal"));
    normalAction_->setCheckable(true);
    connect(normalAction_, &QAction::triggered, this, [this] { SetDisplayMode(true); });

    lettersAction_ = setup->addAction(tr("Show category &letters"));
    lettersAction_->setObjectName(QStringLiteral("ShowCategoryLetters"));
    lettersAction_->setCheckable(true);
    // Checked before the toggled connection is made, so setting the stored value at start writes
    // nothing back and redraws nothing.
    lettersAction_->setChecked(settings_.Values().ShowCategoryLetters);
    connect(lettersAction_, &QAction::toggled, this, [this](bool show) {
        settings_.Change([&](UserSettings& s) { s.ShowCategoryLetters = show; });
        RedrawMonth();
    });

    connect(setup->addAction(tr("&Time Zone")), &QAction::triggered, this, [this] {
        HideSunMoonWindows();
        emit timeZoneRequested();
    });
    connect(setup->addAction(tr("&Location")), &QAction::triggered, this, [this] {
        HideSunMoonWindows();
        emit locationRequested();
    });
    connect(setup->addAction(tr("&Report Title and Headings")), &QAction::triggered, this,
            &MainWindow::reportHeadingsRequested);
    phaseCategoriesAction_ = setup->addAction(tr("Phase &Categories"));
    connect(phaseCategoriesAction_, &QAction::triggered, this, &MainWindow::phaseCategoriesRequested);
    phaseSettingsAction_ = setup->addAction(tr("Phase S&ettings"));
    connect(phaseSettingsAction_, &QAction::triggered, this, &MainWindow::phaseSettingsRequested);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    QAction* contents = help->addAction(tr("&Contents"));
    contents->setShortcut(QKeySequence::HelpContents);
    connect(contents, &QAction::triggered, this, [this] {
        // The help contents are index.html inside the data folder, opened as a local-file URL
        // through the desktop.
        desktop_.OpenUrl(QUrl::fromLocalFile(QString::fromStdString((environment_.dataFolder / "index.html").string())));
    });
    connect(help->addAction(tr("&Setup")), &QAction::triggered, this, &MainWindow::setupGuideRequested);
    QAction* about = help->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("HelpAbout"));
    connect(about, &QAction::triggered, this, [this] {
        // Each click makes a new About window, parented to the main window and closed by the
        // exiting signal.
        auto* window = new AboutWindow(environment_.dataFolder, this);
        connect(this, &MainWindow::exiting, window, &QWidget::close);
        window->show();
    });
}

void MainWindow::ShowAtStart() {
    // The window always starts compact, whatever width was stored, and this also writes the
    // compact width to the settings.
    SetDisplayMode(false);
    ShowCategorySettings();
    const QDate today = desktop_.Now().date();
    // Only sets the month to today's month from the desktop's clock; the drawing waits for the
    // redraw timer or the first expose.
    calendar_->ShowMonth(today.year(), today.month());

    status_->ShowSettings(settings_.Values().Place.Name);
    status_->ShowHint(tr("Welcome!"));

    // The status bar takes its panels' height from a layout request still
    // waiting: handled after the show, it would resize the window on screen
    // and paint it a second time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Sized once the queued layout requests are handled and before RestoreWindowPosition runs, so
    // the position is applied to the final size.
    adjustSize();
    RestoreWindowPosition(*this, settings_.Store(), kWindowName);

    // The redraw fires after 1 ms unless the first expose forces it sooner; the setup guide check
    // fires after 1000 ms.
    deferredRedraw_.start();
    setupGuideTimer_.start();
    // The offers wait for the window to be on screen behind them.
    QTimer::singleShot(0, this, [this] {
        offers_->Offer();
        RequestRedraw();
    });
}

void MainWindow::ShowCategorySettings() {
    const UserSettings& values = settings_.Values();
    CategoryTexts stored{Q(values.CategoryType), {}};
    // Copies one stored name into each slot of names; the type comes from the stored CategoryType.
    for (std::size_t i = 0; i < stored.names.size(); ++i) stored.names[i] = Q(values.CategoryNames[i]);
    ShowCategories(stored);
    // The first-run colours go through LoadStoredColors before the panel receives them.
    CategoryColors colors = FirstRunColors();
    LoadStoredColors(settings_, colors);
    categories_->SetColors(colors);
}

void MainWindow::ShowReplacedSettings() {
    ShowCategorySettings();
    // Redraws at once rather than through the timer, and shows LocationAbbrev, where the start
    // shows Place.Name.
    status_->ShowSettings(settings_.Values().LocationAbbrev);
    RedrawMonth();
}

void MainWindow::ShowCategories(const CategoryTexts& texts) {
    shownCategories_ = texts;
    // Tests the type being shown, while FixedCategoryType reads the stored type; the two agree
    // once the shown type is also the stored one.
    const bool fixed = IsFixedCategoryType(texts.type.toStdString());
    categories_->SetCategoryType(texts.type, fixed);
    // One rule however the type came (start, Phase Categories, a settings
    // file): the type label beside the calendar stays the way back.
    for (QAction* ordinaryOnly : {printAction_, phaseSettingsAction_, phaseCategoriesAction_}) {
        ordinaryOnly->setEnabled(!fixed);
    }
    for (std::size_t i = 0; i < texts.names.size(); ++i) categories_->SetName(static_cast<int>(i), texts.names[i]);
    setWindowTitle(QStringLiteral("Corvane - ") + texts.type);
    // Emitted on every call, even when the type has not changed.
    emit categoryTypeShown(fixed);
}

const QString& MainWindow::CategoryName(int category) const {
    // No range check: category must index into names, and the callers here pass categories that
    // CategoryOfCell returned.
    return shownCategories_.names[static_cast<std::size_t>(category)];
}

bool MainWindow::FixedCategoryType() const { return IsFixedCategoryType(settings_.Values().CategoryType); }

std::optional<int> MainWindow::SunkenDayCell() const { return month_->SunkenCell(); }

void MainWindow::RequestRedraw() { deferredRedraw_.start(); }

void MainWindow::SetTripDays(std::function<std::vector<int>(int year, int month)> tripDays) {
    // The new trip days appear through the deferred redraw, not at once.
    month_->SetTripDays(std::move(tripDays));
    RequestRedraw();
}

void MainWindow::RedrawMonthWhenDue() {
    RedrawMonth();
    // After the drawing, which sets the month on show that the zone panel follows.
    status_->ShowSettings(settings_.Values().LocationAbbrev);
}

void MainWindow::OpenSetupGuideAtStart() {
    if (settings_.Values().ShowSetupAtStart) emit setupGuideRequested();
}

void MainWindow::RedrawMonth() {
    // The letters are worked out once and handed to both the panel and the month, so the swatches
    // and bars of one drawing carry the same set.
    const CategoryLetters letters = ShownLetters();
    categories_->SetLetters(letters);
    month_->Draw(Today(), categories_->Colors(), letters, FixedCategoryType());
    std::array<int, 4> days{};
    // Counts the days of each category over all cells, and a cell with no category adds nothing. A
    // month with eight category-0 days gives days[0] == 8, passed with the month's day count.
    for (int cell = 1; cell <= CalendarGrid::kCells; ++cell) {
        if (const std::optional<int> category = month_->CategoryOfCell(cell)) ++days[static_cast<std::size_t>(*category)];
    }
    categories_->SetDayCounts(days, MonthDays());
}

CategoryLetters MainWindow::ShownLetters() const {
    // Letters appear only when asked for and the stored type is not fixed; otherwise the set is
    // empty.
    if (!settings_.Values().ShowCategoryLetters || FixedCategoryType()) return {};
    return LettersOf(shownCategories_.names);
}

void MainWindow::SelectDay(int cell) {
    // While the time zone or location window shows, a day click does nothing and daySelected is
    // not sent.
    if (IsVisible(OtherWindow::TimeZone) || IsVisible(OtherWindow::Location)) return;
    month_->SelectDay(cell);
    emit daySelected();
}

void MainWindow::ChangeCategoryColorOfDay(int cell) {
    // A fixed type has no colour choices, so a click on a bar does nothing.
    if (FixedCategoryType()) return;
    if (const std::optional<int> category = month_->CategoryOfCell(cell)) categories_->ChangeCategoryColor(*category);
}

void MainWindow::ChooseBackgroundColor() {
    QWidget* central = centralWidget();
    // A cancelled choice leaves the background, the settings and the month as they were.
    if (!categories_->SelectColor(central->palette().color(QPalette::Window))) return;
    const QColor chosen = categories_->LastChosenColor();
    PaintBackground(*central, chosen);
    settings_.Change([&](UserSettings& s) { s.DisplayColor = StoredFromColor(chosen); });
    RedrawMonth();
}

void MainWindow::SetDisplayMode(bool normal) {
    normalAction_->setChecked(normal);
    compactAction_->setChecked(!normal);
    // With the window fixed to its layout's size hint, hiding the panel is what narrows the
    // window.
    categories_->setVisible(normal);
    settings_.Change([&](UserSettings& s) { s.MainWindowWidthTwips = normal ? kNormalWidthTwips : kCompactWidthTwips; });
    // The layout resizes the window on the next turn of the event loop.
    QTimer::singleShot(0, this, &MainWindow::displayWidthChanged);
}

void MainWindow::RunStatusCommand(const QString& key) { status_->Run(key); }

void MainWindow::ExitProgram() {
    // close() below sends a close event whose handler calls this again. The flag stops that second
    // pass, so exiting is emitted once and quit is asked for once.
    if (exiting_) return;
    exiting_ = true;
    emit exiting();
    close();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    ExitProgram();
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    month_->setFocus();
    // windowHandle() can be null before the native window exists; the filter goes on once, at the
    // first show that has a handle.
    if (!firstExposeWatched_ && windowHandle() != nullptr) {
        firstExposeWatched_ = true;
        windowHandle()->installEventFilter(this);
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the first expose that leaves the window exposed counts, because the filter is removed
    // at once and later exposes never reach this branch.
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        // The first paint shows the month: a redraw still due comes first
        // rather than after an empty calendar.
        windowHandle()->removeEventFilter(this);
        if (deferredRedraw_.isActive()) {
            deferredRedraw_.stop();
            RedrawMonthWhenDue();
        }
        // Behind everything the paint queues.
        QCoreApplication::postEvent(this, new QEvent(kShownOnScreenEvent), Qt::LowEventPriority);
    }
    // Moves over the frame itself, outside the month, end any hover highlight on the month.
    if (watched == centralWidget() && event->type() == QEvent::MouseMove) month_->ClearHover();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::customEvent(QEvent* event) {
    if (event->type() == kShownOnScreenEvent) emit shownOnScreen();
    QMainWindow::customEvent(event);
}

void MainWindow::HoverDay(int) {
    const bool placeWindowOpen = IsVisible(OtherWindow::TimeZone) || IsVisible(OtherWindow::Location);
    // The hint is empty when no place window shows; the hovered cell is not used.
    status_->ShowHint(placeWindowOpen ? tr("Set Time Zone / Location") : QString());
}

QString MainWindow::BarTip(int cell) const {
    if (FixedCategoryType()) return tr("The moon's light: black at new moon, white at full moon");
    const std::optional<int> category = month_->CategoryOfCell(cell);
    if (!category) return {};
    // Categories count from 0 but are shown from 1: category 0 named "Best" gives "Category 1 of
    // 4: Best".
    return tr("Category %1 of 4: %2").arg(*category + 1).arg(CategoryName(*category));
}

QString MainWindow::CategoryNameOfDay(int cell) const {
    if (FixedCategoryType()) return {};
    const std::optional<int> category = month_->CategoryOfCell(cell);
    // Empty for a cell that has no category.
    return category ? CategoryName(*category) : QString();
}

void MainWindow::HoverBar(int cell) {
    if (FixedCategoryType()) return;
    if (const std::optional<int> category = month_->CategoryOfCell(cell)) status_->ShowHint(CategoryName(*category));
}

void MainWindow::AttachWindow(OtherWindow which, QWidget* window) {
    // Held in a QPointer, so a window deleted later reads as null and IsVisible gives false.
    otherWindows_[static_cast<std::size_t>(which)] = window;
}

bool MainWindow::IsVisible(OtherWindow which) const {
    const QPointer<QWidget>& window = otherWindows_[static_cast<std::size_t>(which)];
    return window && window->isVisible();
}

void MainWindow::HideSunMoonWindows() {
    // Only the Sun and Moon and the Solunar Effect windows are hidden, and only when visible.
    for (OtherWindow which : {OtherWindow::SunMoon, OtherWindow::SolunarEffect}) {
        if (IsVisible(which)) otherWindows_[static_cast<std::size_t>(which)]->hide();
    }
}

LocalDate MainWindow::Today() const {
    const QDate today = desktop_.Now().date();
    // Today comes from the desktop's clock, the same source ShowAtStart uses.
    return {today.year(), today.month(), today.day()};
}

const MonthPrediction& MainWindow::Prediction() const { return month_->DrawnMonth(); }

const CategoryColors& MainWindow::SwatchColors() const { return categories_->Colors(); }

// Reads the calendar model's prediction, whereas Prediction() returns the month as the calendar
// last drew it.
int MainWindow::MonthDays() const { return calendar_->Prediction().DaysInMonth; }

QRect MainWindow::CommandColumnOnScreen() const {
    // An empty rectangle in the compact width, where the panel is hidden; otherwise the panel's
    // rectangle in global screen coordinates.
    if (!categories_->isVisible()) return {};
    return QRect(categories_->mapToGlobal(QPoint(0, 0)), categories_->size());
}

QString MainWindow::StatusText(int panel) const { return status_->Text(panel); }

bool MainWindow::IsStatusPanelVisible(int panel) const { return status_->IsVisible(panel); }

}  // namespace corvane::ui
