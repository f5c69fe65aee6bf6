/*
 * Shows the calendar model's month and lets the user move it, with two labels and two scroll bars
 * above a phase strip and a day grid. Bars, keys and the year shortcuts all go through ShowMonth.
 * It asks the model for the month, sets bars and labels back from the model, and restarts a
 * single-shot timer whose timeout is monthChosen. The strip and grid change only when Draw copies
 * the model's prediction into drawnMonth_, and SpokenDay and CategoryOfCell read that copy.
 */
#include "ui/MonthCalendar.h"

#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QStringList>
#include <QVBoxLayout>
#include <optional>

#include "base/CalendarDate.h"
#include "ui/BusyPointer.h"
#include "ui/CalendarGrid.h"
#include "ui/Fonts.h"
#include "ui/MonthNavigation.h"
#include "ui/MonthView.h"
#include "ui/PhaseStrip.h"

namespace corvane::ui {

MonthCalendar::MonthCalendar(CalendarModel& calendar, const SettingsModel& settings, QWidget* parent)
    : QWidget(parent), calendar_(calendar), settings_(settings) {
    monthLabel_ = new QLabel(this);
    monthLabel_->setObjectName(QStringLiteral("MonthDesc"));
    yearLabel_ = new QLabel(this);
    yearLabel_->setObjectName(QStringLiteral("YearDesc"));
    monthLabel_->setFont(HeaderFont(monthLabel_->font()));
    yearLabel_->setFont(HeaderFont(yearLabel_->font()));
    yearLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    monthScroll_ = new QScrollBar(Qt::Horizontal, this);
    monthScroll_->setObjectName(QStringLiteral("MonthScroll"));
    // Values 0..11 are January..December; -1 and 12 stand one step outside, and StepMonth turns
    // them into the neighbouring year's December or January.
    monthScroll_->setRange(-1, 12);
    monthScroll_->setPageStep(1);
    monthScroll_->setToolTip(tr("Month"));
    monthScroll_->setAccessibleName(tr("Month"));
    monthScroll_->setAccessibleDescription(tr("Left and Right show an earlier or later month, Home and End January and December"));
    yearScroll_ = new QScrollBar(Qt::Horizontal, this);
    yearScroll_->setObjectName(QStringLiteral("YearScroll"));
    // Through YearOfScroll a value v is the year 2000 + v, so 1..100 spans 2001 to 2100; a
    // shortcut past either end clamps and moves nothing.
    yearScroll_->setRange(1, 100);
    yearScroll_->setPageStep(1);
    yearScroll_->setToolTip(tr("Year"));
    yearScroll_->setAccessibleName(tr("Year"));
    connect(monthScroll_, &QScrollBar::valueChanged, this, &MonthCalendar::ShowScrolledMonth);
    connect(yearScroll_, &QScrollBar::valueChanged, this, &MonthCalendar::ShowScrolledYear);
    // The month bar's keys are taken in eventFilter so that they step from the model's month and
    // keep the grid's focused day.
    monthScroll_->installEventFilter(this);
    setFocusProxy(monthScroll_);
    // The year from anywhere in the window, the bars and the days alike.
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this, [this] {
        // Runs before the year moves, so the grid is handed the focused day number before the new
        // month arrives.
        KeepFocusedDay();
        yearScroll_->setValue(yearScroll_->value() - 1);
    });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this, [this] {
        KeepFocusedDay();
        yearScroll_->setValue(yearScroll_->value() + 1);
    });

    phaseStrip_ = new PhaseStrip(this);
    phaseStrip_->setObjectName(QStringLiteral("MoonPhaseDay"));
    phaseStrip_->setAccessibleName(tr("Moon phases of the month"));
    connect(phaseStrip_, &PhaseStrip::slotHovered, this, &MonthCalendar::HoverPhaseSlot);
    connect(phaseStrip_, &PhaseStrip::backgroundHovered, this, &MonthCalendar::ClearHover);

    dayGrid_ = new CalendarGrid(this);
    dayGrid_->setObjectName(QStringLiteral("DayofMonth"));
    dayGrid_->setAccessibleDescription(
        tr("The arrows choose a day, Page Up and Page Down the month, Control with them the year, Enter opens the day"));
    dayGrid_->SetCellName([this](int cell) { return SpokenDay(cell); });
    connect(dayGrid_, &CalendarGrid::stepPastMonth, this, &MonthCalendar::StepPastMonth);
    connect(dayGrid_, &CalendarGrid::dayClicked, this, &MonthCalendar::dayClicked);
    connect(dayGrid_, &CalendarGrid::barClicked, this, &MonthCalendar::barClicked);
    connect(dayGrid_, &CalendarGrid::dayHovered, this, &MonthCalendar::dayHovered);
    connect(dayGrid_, &CalendarGrid::barHovered, this, &MonthCalendar::barHovered);
    connect(dayGrid_, &CalendarGrid::backgroundHovered, this, &MonthCalendar::ClearHover);
    dayGrid_->installEventFilter(this);

    // Restarted by each ShowMonth, so steps closer together than kScrollTimerMs emit monthChosen
    // once, after the last.
    scrollTimer_.setInterval(kScrollTimerMs);
    scrollTimer_.setSingleShot(true);
    connect(&scrollTimer_, &QTimer::timeout, this, &MonthCalendar::monthChosen);

    auto* header = new QGridLayout;
    header->setHorizontalSpacing(16);
    header->setVerticalSpacing(2);
    header->addWidget(monthLabel_, 0, 0);
    header->addWidget(yearLabel_, 0, 1);
    header->addWidget(monthScroll_, 1, 0);
    header->addWidget(yearScroll_, 1, 1);
    header->setColumnStretch(0, 3);
    header->setColumnStretch(1, 2);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addLayout(header);
    column->addWidget(phaseStrip_);
    column->addWidget(dayGrid_, 1);

    connect(&calendar_, &CalendarModel::monthChanged, this, &MonthCalendar::ShowYearAndMonth);
    // A month the model already holds gave its signal before this connection, so bars and labels
    // are set from it here.
    if (calendar_.HasMonth()) ShowYearAndMonth();
}

void MonthCalendar::ShowMonth(int month, int year) {
    // The model's ShowMonth takes the year first, this method the month first.
    calendar_.ShowMonth(year, month);
    // The bars come back to the month on show where it could not move.
    ShowYearAndMonth();
    scrollTimer_.start();
}

bool MonthCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || (watched != monthScroll_ && watched != dayGrid_)) {
        return QWidget::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Any modifier other than the keypad's hands the key on, so Ctrl with the page keys reaches
    // the year shortcuts.
    if (key->modifiers() & ~Qt::KeypadModifier) return QWidget::eventFilter(watched, event);
    // Values -1 and 12 step into the neighbouring year. On the days the
    // arrows choose a day, so only the page keys change the month.
    const bool onMonthBar = watched == monthScroll_;
    switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            if (!onMonthBar) break;
            [[fallthrough]];
        case Qt::Key_PageDown:
            KeepFocusedDay();
            // The bar holds Month − 1, so Month is the next index: December (12) sets 12, which
            // StepMonth turns into January of the next year.
            monthScroll_->setValue(calendar_.Month());
            return true;
        case Qt::Key_Left:
        case Qt::Key_Up:
            if (!onMonthBar) break;
            [[fallthrough]];
        case Qt::Key_PageUp:
            KeepFocusedDay();
            // Month − 2 is the previous index: January gives -1, December of the year before.
            monthScroll_->setValue(calendar_.Month() - 2);
            return true;
        case Qt::Key_Home:
            if (!onMonthBar) break;
            monthScroll_->setValue(0);
            return true;
        case Qt::Key_End:
            if (!onMonthBar) break;
            monthScroll_->setValue(11);
            return true;
        default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void MonthCalendar::ShowYearAndMonth() {
    // Blocked so that setting the bars from the model does not call ShowScrolledMonth or
    // ShowScrolledYear back and restart the timer.
    const QSignalBlocker blockMonth(monthScroll_);
    const QSignalBlocker blockYear(yearScroll_);
    // The scroll bar counts months from 0 = January.
    monthScroll_->setValue(calendar_.Month() - 1);
    yearScroll_->setValue(ScrollOfYear(calendar_.Year()));
    // A heading: capitalised where the language writes its months in lower case.
    const QString month = locale().standaloneMonthName(calendar_.Month());
    // Only the first letter is raised: "juillet" becomes "Juillet".
    monthLabel_->setText(locale().toUpper(month.left(1)) + month.mid(1));
    yearLabel_->setText(QString::number(calendar_.Year()));
    dayGrid_->setAccessibleName(QStringLiteral("%1 %2").arg(monthLabel_->text(), yearLabel_->text()));
}

void MonthCalendar::KeepFocusedDay() {
    // Only a cell holding a day has a number to keep; a blank cell makes no call.
    if (dayGrid_->HasDay(dayGrid_->FocusedCell())) {
        dayGrid_->FocusDayOfNextMonth(dayGrid_->Cell(dayGrid_->FocusedCell()).day);
    }
}

void MonthCalendar::StepPastMonth(int days) {
    // The model's year and month with the focused day: 31 January with days = 1 gives 1 February,
    // so February is shown with day 1 handed over.
    const QDate from(calendar_.Year(), calendar_.Month(), dayGrid_->Cell(dayGrid_->FocusedCell()).day);
    const QDate to = from.addDays(days);
    // A step that leaves the supported years does nothing, so neither focus nor month moves.
    if (!kSupportedYears.Contains(to.year())) return;
    dayGrid_->FocusDayOfNextMonth(to.day());
    ShowMonth(to.month(), to.year());
}

QString MonthCalendar::SpokenDay(int cell) const {
    // With FirstWeekday 3, cell 3 is day 1, the same placing Draw and DayCellsOf use.
    const int day = cell - drawnMonth_.FirstWeekday + 1;
    const QDate date(drawnMonth_.Year, drawnMonth_.Month, day);
    //: How a screen reader says a day's date, in QDate's format codes.
    QStringList parts{locale().toString(date, tr("dddd d MMMM yyyy"))};
    if (categoryName_) {
        if (const QString category = categoryName_(cell); !category.isEmpty()) parts << category;
    }
    if (const std::optional<Phase> phase = PhaseOnDay(drawnMonth_.Phases.Slots, day)) parts << PhaseNameText(*phase);
    return parts.join(QStringLiteral(", "));
}

void MonthCalendar::ShowScrolledMonth(int value) {
    // StepMonth gives a 0-based month index, hence the + 1.
    const MonthOnShow shown = StepMonth(value, calendar_.Year());
    ShowMonth(shown.monthIndex + 1, shown.year);
}

void MonthCalendar::ShowScrolledYear(int value) { ShowMonth(calendar_.Month(), YearOfScroll(value)); }

void MonthCalendar::Draw(const LocalDate& today, const CategoryColors& colors, const CategoryLetters& letters,
                         bool fixedCategoryType) {
    // The first month is worked out before the window has been drawn, with
    // no pointer over it yet; setting one would load the cursor theme then.
    std::optional<BusyPointer> busy;
    if (drawnMonth_.DaysInMonth > 0) busy.emplace();

    // From here SpokenDay, CategoryOfCell and DrawnMonth answer for this month even while the bars
    // run ahead.
    drawnMonth_ = calendar_.Prediction();
    phaseStrip_->SetSlots(PhaseSlotsOf(drawnMonth_, today, settings_.Values().Hemisphere));
    CalendarGrid::Cells cells = DayCellsOf(drawnMonth_, today, colors, letters, fixedCategoryType);
    if (tripDays_) {
        for (const int day : tripDays_(drawnMonth_.Year, drawnMonth_.Month)) {
            // Days outside 1..DaysInMonth are skipped, so the index stays within the cells
            // DayCellsOf filled for the month.
            if (day >= 1 && day <= drawnMonth_.DaysInMonth) {
                cells[static_cast<std::size_t>(drawnMonth_.FirstWeekday + day - 1)].hasTrips = true;
            }
        }
    }
    dayGrid_->SetCells(cells);
}

void MonthCalendar::SelectDay(int cell) {
    const BusyPointer busy;
    // Cell 0 is passed before the cell is checked, so a blank cell returns after that call without
    // changing the model's selected day.
    dayGrid_->SinkOnly(0);
    const DayCellView& view = dayGrid_->Cell(cell);
    if (view.day == 0) return;
    calendar_.SelectDay(view.day);
    dayGrid_->SinkOnly(cell);
}

std::optional<int> MonthCalendar::SunkenCell() const {
    for (int cell = 1; cell <= CalendarGrid::kCells; ++cell) {
        if (dayGrid_->Cell(cell).sunken) return cell;
    }
    return std::nullopt;
}

std::optional<int> MonthCalendar::CategoryOfCell(int cell) const {
    const int day = cell - drawnMonth_.FirstWeekday + 1;
    if (day < 1 || day > drawnMonth_.DaysInMonth) return std::nullopt;
    // Ratings are indexed by day number; the shown category minus one is the 0-based index
    // DayCellsOf also uses.
    return static_cast<int>(ShownCategory(drawnMonth_.Ratings[static_cast<std::size_t>(day)])) - 1;
}

void MonthCalendar::HoverPhaseSlot(int slot) {
    const PhaseSlotView& view = phaseStrip_->Slot(slot);
    emit hint(view.phaseName);
    // A slot with no picture passes 0, as ClearHover does, so an empty slot is treated like the
    // background.
    phaseStrip_->ShowTimeOf(view.picture == report::MoonPicture::None ? 0 : slot);
}

void MonthCalendar::SetBarTip(std::function<QString(int cell)> barTip) { dayGrid_->SetBarTip(std::move(barTip)); }

void MonthCalendar::ClearHover() {
    emit hint(QString());
    phaseStrip_->ShowTimeOf(0);
}

}  // namespace corvane::ui
