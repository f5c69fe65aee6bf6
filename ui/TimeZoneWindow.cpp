/*
 * Lets the user choose the clock for the place: the zone the place lists give it, another named
 * zone from a searchable list, or a fixed offset set with sign buttons and two inverted step bars.
 * Refresh reverts the settings to the stored ones and sets every control from them, with
 * refreshing_ keeping the handlers from treating that as user edits; it runs before the first
 * display and on expose. Apply puts EnteredChoice in force, OK passes it to the settings' Change
 * before closing, and any close reverts the settings to the stored ones.
 */
#include "ui/TimeZoneWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimeZone>
#include <QVBoxLayout>
#include <cmath>

#include "base/CalendarDate.h"
#include "core/SettingKeys.h"
#include "format/ZoneTexts.h"
#include "ui/BusyPointer.h"
#include "ui/DialogKeys.h"
#include "ui/ExposeHook.h"
#include "ui/QtText.h"
#include "ui/Readout.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

constexpr std::string_view kPositionName = "Zone";
// Largest offset the hour readout reaches; at twelve hours the minutes are held at 00.
constexpr int kMaxHours = 12;

// "[GMT] " for no offset, else "[GMT + 10:00] ", the sign apart from the hours.
QString BiasText(const QString& sign, const QString& hours, const QString& minutes) {
    // Both readouts at 00 give "[GMT] "; "+", "05", "30" give "[GMT + 05:30] ".
    if (hours == QLatin1String("00") && minutes == QLatin1String("00")) return QStringLiteral("[GMT] ");
    return QStringLiteral("[GMT %1 %2:%3] ").arg(sign, hours, minutes);
}

// The headings over the sign buttons and the two readouts with their bars.
struct ColumnHeading {
    const char* caption;
    const char* name;
    int column;
    int span;
};
// Hours and Minutes each span a readout and its step bar; GMT sits over the sign buttons in column
// 0.
constexpr ColumnHeading kZoneHeadings[]{
    {QT_TRANSLATE_NOOP("corvane::ui::TimeZoneWindow", "Hours"), "Label1", 1, 2},
    {QT_TRANSLATE_NOOP("corvane::ui::TimeZoneWindow", "Minutes"), "Label2", 3, 2},
    {"GMT", "Label3", 0, 1},
};

// A short vertical bar that holds the number shown beside it. It works
// inverted so that "up" means more: its up arrow moves the value one step
// towards the minimum, and the window turns that into one more.
QScrollBar* StepBar(int minimum, int maximum, QWidget* parent) {
    // Stepped undoes the inversion: with 5 shown, the up arrow moves the bar to 4, and Stepped
    // gives 5 - (4 - 5) = 6.
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFixedHeight(bar->sizeHint().width() * 3);
    return bar;
}

// The number after a step of the bar from `shown` to `value`, the other way round.
int Stepped(int shown, int value) { return shown - (value - shown); }

}  // namespace

TimeZoneWindow::SystemZone TimeZoneWindow::SystemZoneAt(const QDateTime& when) {
    // Standard time only, so the figure ignores daylight saving; the bias is minutes west of GMT,
    // so +10:00 gives -600.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return {-zone.standardTimeOffset(when) / 60,
            zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName)};
}

TimeZoneWindow::TimeZoneWindow(SettingsModel& settings, const CalendarModel& calendar, SystemZone system,
                               std::filesystem::path dataFolder, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      calendar_(calendar),
      system_(std::move(system)),
      dataFolder_(std::move(dataFolder)) {
    setObjectName(QStringLiteral("Zone"));
    setWindowTitle(tr("Time Zone"));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWidgets();
    Refresh();  // before the first display, so that the window opens at its full size
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
    // Refresh runs again each time the expose hook fires, putting the controls and settings back
    // to the stored values.
    CallOnExpose(*this, [this] { Refresh(); });
}

void TimeZoneWindow::BuildWidgets() {
    auto* systemBox = new QGroupBox(tr("Your System"), this);
    systemBox->setObjectName(QStringLiteral("Frame1"));
    systemBias_ = new QLabel(systemBox);
    systemBias_->setObjectName(QStringLiteral("DisplayTimeZoneBias"));
    systemZoneName_ = new QLabel(systemBox);
    systemZoneName_->setObjectName(QStringLiteral("DisplayTimeZoneBiasDesc"));
    auto* useSystem = new QPushButton(tr("Use"), systemBox);
    useSystem->setObjectName(QStringLiteral("ZoneDefault"));
    auto* systemLayout = new QGridLayout(systemBox);
    systemLayout->addWidget(systemBias_, 0, 0);
    // The Use button spans both rows, centred beside the bias and the zone name.
    systemLayout->addWidget(useSystem, 0, 1, 2, 1, Qt::AlignVCenter);
    systemLayout->addWidget(systemZoneName_, 1, 0);
    systemLayout->setColumnStretch(0, 1);

    auto* zoneBox = new QGroupBox(QStringLiteral("Corvane"), this);
    zoneBox->setObjectName(QStringLiteral("Frame2"));
    hours_ = Readout(QStringLiteral("ZoneHrs"), 1.5, QStringLiteral("000"), zoneBox);
    minutes_ = Readout(QStringLiteral("ZoneMins"), 1.5, QStringLiteral("000"), zoneBox);
    // Hours -1 to 14 and minutes -1 to 61 leave room to step past each readout's range, which
    // StepHours and StepMinutes then wrap.
    hoursBar_ = StepBar(-1, 14, zoneBox);
    hoursBar_->setObjectName(QStringLiteral("ZoneHrScroll"));
    hoursBar_->setAccessibleName(tr("Hours"));
    minutesBar_ = StepBar(-1, 61, zoneBox);
    minutesBar_->setObjectName(QStringLiteral("ZoneMinScroll"));
    minutesBar_->setAccessibleName(tr("Minutes"));
    plusSign_ = new QPushButton(QStringLiteral("+"), zoneBox);
    plusSign_->setObjectName(QStringLiteral("BiasPlus"));
    minusSign_ = new QPushButton(QStringLiteral("-"), zoneBox);
    minusSign_->setObjectName(QStringLiteral("BiasMinus"));
    // An exclusive group, so pressing one sign releases the other.
    auto* signGroup = new QButtonGroup(this);
    for (QPushButton* button : {plusSign_, minusSign_}) {
        button->setCheckable(true);
        button->setFixedWidth(button->sizeHint().height() * 3 / 2);
        signGroup->addButton(button);
    }
    // Plus is pressed until Refresh shows the stored sign.
    PressSign(QStringLiteral("+"));
    biasCaption_ = new QLabel(zoneBox);
    biasCaption_->setObjectName(QStringLiteral("TimeZoneBiasDesc"));
    biasCaption_->setAlignment(Qt::AlignCenter);
    // Wide enough for the longest text, so that the window keeps its size.
    biasCaption_->setMinimumWidth(
        biasCaption_->fontMetrics().horizontalAdvance(QStringLiteral("[GMT + 00:00] ")));
    daylightSaving_ = new QCheckBox(tr("Adjust for Daylight Saving"), zoneBox);
    daylightSaving_->setObjectName(QStringLiteral("DayLightSaving"));

    auto* signs = new QHBoxLayout;
    signs->setSpacing(0);
    signs->addWidget(plusSign_);
    signs->addWidget(minusSign_);
    auto* zoneLayout = new QGridLayout(zoneBox);
    for (const ColumnHeading& heading : kZoneHeadings) {
        auto* label = new QLabel(tr(heading.caption), zoneBox);
        label->setObjectName(QString::fromLatin1(heading.name));
        zoneLayout->addWidget(label, 0, heading.column, 1, heading.span, Qt::AlignHCenter);
    }
    zoneLayout->addLayout(signs, 1, 0, Qt::AlignVCenter);
    zoneLayout->addWidget(hours_, 1, 1);
    zoneLayout->addWidget(hoursBar_, 1, 2);
    zoneLayout->addWidget(minutes_, 1, 3);
    zoneLayout->addWidget(minutesBar_, 1, 4);
    zoneLayout->addWidget(biasCaption_, 2, 0, 1, 5);
    zoneLayout->addWidget(daylightSaving_, 3, 0, 1, 5);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("CommandOK"));
    auto* cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("CommandCancel"));
    applyButton_ = new QPushButton(tr("Apply"), this);
    applyButton_->setObjectName(QStringLiteral("ApplyCommand"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton);
    buttons->addWidget(applyButton_);

    // The fixed bias beside the named zones: the system's offset above the one set by hand.
    auto* fixedColumn = new QVBoxLayout;
    fixedColumn->addWidget(systemBox);
    fixedColumn->addWidget(zoneBox);
    fixedColumn->addStretch(1);
    auto* choices = new QHBoxLayout;
    choices->addWidget(BuildChoiceFrame(), 1);
    choices->addLayout(fixedColumn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildInForceFrame());
    layout->addLayout(choices);
    layout->addLayout(buttons);
    // The window takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(hoursBar_, &QScrollBar::valueChanged, this, &TimeZoneWindow::StepHours);
    connect(minutesBar_, &QScrollBar::valueChanged, this, &TimeZoneWindow::StepMinutes);
    connect(plusSign_, &QPushButton::clicked, this, [this] { ChooseSign(plusSign_); });
    connect(minusSign_, &QPushButton::clicked, this, [this] { ChooseSign(minusSign_); });
    // clicked, not toggled, so Refresh setting the box does not offer Apply.
    connect(daylightSaving_, &QCheckBox::clicked, this, &TimeZoneWindow::OfferApply);
    connect(useSystem, &QPushButton::clicked, this, &TimeZoneWindow::UseSystemZone);
    connect(applyButton_, &QPushButton::clicked, this, &TimeZoneWindow::ApplyChanges);
    connect(okButton_, &QPushButton::clicked, this, &TimeZoneWindow::AcceptChanges);
    connect(cancelButton, &QPushButton::clicked, this, &TimeZoneWindow::close);
    GiveDialogKeys(*this, {okButton_}, {cancelButton});
}

QWidget* TimeZoneWindow::BuildInForceFrame() {
    auto* frame = new QGroupBox(tr("In Force"), this);
    frame->setObjectName(QStringLiteral("ZoneInForceFrame"));
    inForceMonth_ = new QLabel(frame);
    inForceMonth_->setObjectName(QStringLiteral("ZoneInForceWhen"));
    inForce_ = new QLabel(frame);
    inForce_->setObjectName(QStringLiteral("ZoneInForce"));
    QFont bold = inForce_->font();
    bold.setBold(true);
    inForce_->setFont(bold);
    clockChanges_ = new QLabel(frame);
    clockChanges_->setObjectName(QStringLiteral("ClockChanges"));
    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(inForceMonth_);
    layout->addWidget(inForce_);
    layout->addWidget(clockChanges_);
    return frame;
}

QWidget* TimeZoneWindow::BuildChoiceFrame() {
    auto* frame = new QGroupBox(tr("Clock"), this);
    frame->setObjectName(QStringLiteral("ZoneChoiceFrame"));
    placeZoneChoice_ = new QRadioButton(frame);
    placeZoneChoice_->setObjectName(QStringLiteral("PlaceZone"));
    otherZoneChoice_ = new QRadioButton(tr("Another zone:"), frame);
    otherZoneChoice_->setObjectName(QStringLiteral("OtherZone"));
    fixedChoice_ = new QRadioButton(tr("A fixed offset, as set beside"), frame);
    fixedChoice_->setObjectName(QStringLiteral("FixedOffset"));
    modes_ = new QButtonGroup(this);
    modes_->addButton(placeZoneChoice_, static_cast<int>(Mode::PlaceZone));
    modes_->addButton(otherZoneChoice_, static_cast<int>(Mode::OtherZone));
    modes_->addButton(fixedChoice_, static_cast<int>(Mode::Fixed));

    zoneSearch_ = new QLineEdit(frame);
    zoneSearch_->setObjectName(QStringLiteral("ZoneSearch"));
    zoneSearch_->setPlaceholderText(tr("Search, e.g. Sydney or New York"));
    zoneSearch_->setClearButtonEnabled(true);
    zoneList_ = new QListWidget(frame);
    zoneList_->setObjectName(QStringLiteral("ZoneList"));
    // Filled once here; searches only hide and show rows.
    for (const std::string& name : ZoneNames()) zoneList_->addItem(Q(name));
    // Wide enough for the longest names with the scroll bar beside them.
    const QString longName = QStringLiteral("America/Argentina/ComodRivadavia");
    zoneList_->setMinimumWidth(zoneList_->fontMetrics().horizontalAdvance(longName) + 40);

    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(placeZoneChoice_);
    layout->addWidget(otherZoneChoice_);
    auto* other = new QVBoxLayout;
    other->setContentsMargins(20, 0, 0, 0);
    other->addWidget(zoneSearch_);
    other->addWidget(zoneList_, 1);
    layout->addLayout(other, 1);
    layout->addWidget(fixedChoice_);

    // idClicked comes only from the user, so Choose's own setChecked does not call back here.
    connect(modes_, &QButtonGroup::idClicked, this, [this](int id) { Choose(static_cast<Mode>(id)); });
    connect(zoneSearch_, &QLineEdit::textEdited, this, &TimeZoneWindow::SearchZones);
    connect(zoneList_, &QListWidget::currentItemChanged, this, &TimeZoneWindow::ChooseFromList);
    return frame;
}

void TimeZoneWindow::Choose(Mode mode) {
    // Another zone with nothing picked: the first visible row is picked with the list's signals
    // blocked, so ChooseFromList does not run; if the search hides every row nothing is picked.
    if (mode == Mode::OtherZone && zoneList_->currentItem() == nullptr) {
        // A zone is always picked with this choice: the first the search leaves.
        for (int row = 0; row < zoneList_->count(); ++row) {
            if (zoneList_->item(row)->isHidden()) continue;
            const QSignalBlocker blocker(zoneList_);
            zoneList_->setCurrentRow(row);
            break;
        }
    }
    // Another clock is a change to apply.
    if (mode != Chosen() && !refreshing_) applyButton_->setEnabled(true);
    // Checked after the comparison above, which needs the earlier mode; setChecked raises no
    // idClicked, so Choose does not call itself.
    modes_->button(static_cast<int>(mode))->setChecked(true);
}

TimeZoneWindow::Mode TimeZoneWindow::Chosen() const { return static_cast<Mode>(modes_->checkedId()); }

void TimeZoneWindow::ChooseFromList() {
    // Ignores picks made during Refresh and the list losing its current item.
    if (refreshing_ || zoneList_->currentItem() == nullptr) return;
    Choose(Mode::OtherZone);
    applyButton_->setEnabled(true);
}

// Typing in the search picks the first zone it leaves, unless the one picked still shows.
void TimeZoneWindow::SearchZones(const QString& search) {
    // FilterZoneList moves the pick to the first match when the old one is hidden, so a hidden or
    // missing current item here means nothing matched, and the clock is left as it was.
    FilterZoneList(search);
    QListWidgetItem* current = zoneList_->currentItem();
    if (current == nullptr || current->isHidden()) return;
    zoneList_->scrollToItem(current);
    Choose(Mode::OtherZone);
    applyButton_->setEnabled(true);
}

// Names match in any letter case, a space standing for the database's "_".
void TimeZoneWindow::FilterZoneList(const QString& search) {
    // A search of "new york" becomes "new_york" and matches "America/New_York"; an empty search
    // matches every name and so shows the whole list.
    QString needle = search.trimmed();
    needle.replace(QLatin1Char(' '), QLatin1Char('_'));
    QListWidgetItem* firstShown = nullptr;
    for (int row = 0; row < zoneList_->count(); ++row) {
        QListWidgetItem* item = zoneList_->item(row);
        item->setHidden(!item->text().contains(needle, Qt::CaseInsensitive));
        if (!item->isHidden() && firstShown == nullptr) firstShown = item;
    }
    const QListWidgetItem* current = zoneList_->currentItem();
    if (firstShown != nullptr && (current == nullptr || current->isHidden())) {
        // Blocked so the move raises no currentItemChanged and ChooseFromList does not take it as
        // the user's pick.
        const QSignalBlocker blocker(zoneList_);
        zoneList_->setCurrentItem(firstShown);
    }
}

// The place's zone as the lists give it: a place the lists do not know has none.
void TimeZoneWindow::ShowPlaceZone() {
    // The lists are read once and kept; with no data folder they stay empty and no place is found.
    if (!placeLists_) placeLists_ = dataFolder_.empty() ? files::PlaceLists{} : files::ReadPlaceLists(dataFolder_);
    const std::string& place = settings_.Values().Place.Name;
    const std::optional<files::NamedPlace> found = files::FindNamedPlace(place, *placeLists_);
    // A zone name counts only when ZoneNamed also knows it; otherwise placeZone_ is empty and the
    // choice is disabled.
    placeZone_ = found && !found->zoneName.empty() && ZoneNamed(found->zoneName) ? found->zoneName : std::string();
    placeZoneChoice_->setEnabled(!placeZone_.empty());
    placeZoneChoice_->setText(placeZone_.empty()
                                  ? tr("The place's zone: none on record for %1").arg(FromFileText(place))
                                  : tr("The place's zone: %1").arg(Q(placeZone_)));
}

// Over the month on show, or this month before one is shown.
void TimeZoneWindow::ShowZoneInForce() {
    // Before any month is shown, today's year and month are used.
    const bool monthOnShow = calendar_.HasMonth();
    const QDate today = QDate::currentDate();
    const int year = monthOnShow ? calendar_.Year() : today.year();
    const int month = monthOnShow ? calendar_.Month() : today.month();
    // The zone comes from the settings' current values, so after Apply it shows the applied zone.
    const MonthZone shown = MonthZoneOf(ZoneInForce(settings_.Values().Place.Zone), year, month);
    inForceMonth_->setText(tr("On 1 %1 %2, %3:")
                               .arg(locale().monthName(month))
                               .arg(year)
                               .arg(monthOnShow ? tr("the month on show") : tr("this month")));
    const QString offset = OffsetWithSaving(shown.Offset, shown.DaylightSaving);
    // A fixed offset is named as such; a named zone shows its name before the offset.
    inForce_->setText(shown.Fixed ? tr("Fixed offset, %1").arg(offset) : Q(shown.Name) + QStringLiteral(", ") + offset);
    QStringList clocks;
    for (const MonthClockChange& change : shown.Changes) {
        // The change's day in the month on show, as "30 March".
        const QString day = locale().toString(QDate(year, change.From.Month, change.From.Day), QStringLiteral("d MMMM"));
        const QString after = OffsetWithSaving(change.After, change.DaylightSavingAfter);
        clocks << (change.Forward ? tr("On %1 at %2 the clocks go forward to %3 (%4)")
                                  : tr("On %1 at %2 the clocks go back to %3 (%4)"))
                      .arg(day, ClockReading(change.From), ClockReading(change.To), after);
    }
    // A month without changes still gets a line, worded for a fixed offset or a named zone.
    if (clocks.isEmpty()) {
        clocks << (shown.Fixed ? tr("The offset stays as set until you change it") : tr("No clock change this month"));
    }
    clockChanges_->setText(clocks.join(QLatin1Char('\n')));
}

// "+11:00", with ", daylight saving" when the clocks keep it.
QString TimeZoneWindow::OffsetWithSaving(UtcOffset offset, bool daylightSaving) const {
    const QString text = Q(OffsetText(offset));
    return daylightSaving ? tr("%1, daylight saving").arg(text) : text;
}

QString TimeZoneWindow::ClockReading(const DateTime& reading) {
    // Hour and minute in two digits each, as "02:00".
    return QStringLiteral("%1:%2").arg(reading.Hour, 2, 10, QLatin1Char('0')).arg(reading.Minute, 2, 10, QLatin1Char('0'));
}

ZoneChoice TimeZoneWindow::EnteredChoice() const {
    switch (Chosen()) {
    case Mode::PlaceZone:
        // Named choices carry the offset entered beside them as well.
        return {placeZone_, EnteredZone()};
    case Mode::OtherZone:
        if (const QListWidgetItem* item = zoneList_->currentItem()) return {item->text().toStdString(), EnteredZone()};
        // Another zone with nothing picked keeps the zone already in the settings.
        return settings_.Values().Place.Zone;
    case Mode::Fixed:
        break;
    }
    return FixedZone(EnteredZone());
}

void TimeZoneWindow::Refresh() {
    using namespace settings;
    // refreshing_ stays true to the end, so Choose and ChooseFromList take nothing done here as
    // the user's change.
    refreshing_ = true;
    // Drops a zone put in force by Apply and not confirmed, so the controls show what is stored.
    settings_.RevertToStored();
    const UtcOffset& zone = settings_.Values().Place.Zone.Fixed;
    daylightSaving_->setChecked(zone.DaylightSaving);
    ShowHours(zone.Hours());
    ShowMinutes(zone.Minutes());
    PressSign(zone.West() ? QStringLiteral("-") : QStringLiteral("+"));

    const int bias = system_.biasMinutes;
    // A bias of zero or less is GMT or east of it, shown with "+". A bias of -330 gives "+", 5.5
    // hours, whole 5 and lround(30) minutes, so "[GMT + 05:30] "; lround keeps a value such as
    // 29.9999 from truncating to 29.
    systemSign_ = bias <= 0 ? QStringLiteral("+") : QStringLiteral("-");
    const double hours = std::abs(bias) / 60.0;
    const double whole = std::floor(hours);
    systemHours_ = TwoDigits(static_cast<int>(whole));
    systemMinutes_ = TwoDigits(static_cast<int>(std::lround(60 * (hours - whole))));
    systemBias_->setText(
        QStringLiteral("[GMT %1 %2:%3] ")
            .arg(systemSign_, systemHours_, systemMinutes_));
    systemZoneName_->setText(system_.standardName);

    ShowPlaceZone();
    const ZoneChoice& choice = settings_.Values().Place.Zone;
    zoneSearch_->clear();
    FilterZoneList({});
    // Only an exact name match is picked, with signals blocked below so the pick is not taken as a
    // choice.
    const QList<QListWidgetItem*> named = zoneList_->findItems(Q(choice.Name), Qt::MatchExactly);
    {
        const QSignalBlocker blocker(zoneList_);
        zoneList_->setCurrentItem(named.isEmpty() ? nullptr : named.front());
    }
    if (!named.isEmpty()) zoneList_->scrollToItem(named.front(), QAbstractItemView::PositionAtCenter);
    // A zone without a name gives Fixed; the place's own zone, when the list has it, gives
    // PlaceZone; any other name gives OtherZone.
    Choose(!choice.IsNamed()                                      ? Mode::Fixed
           : choice.Name == placeZone_ && !named.isEmpty()         ? Mode::PlaceZone
                                                                   : Mode::OtherZone);
    ShowZoneInForce();

    // Apply ends up enabled after every refresh.
    applyButton_->setEnabled(true);
    ShowBiasCaption();
    refreshing_ = false;
}

void TimeZoneWindow::ShowHours(int hours) {
    hours_->setText(TwoDigits(hours));
    // Blocked so moving the bar to the shown number does not call StepHours; the bar must hold
    // that number for Stepped's next step.
    const QSignalBlocker blocker(hoursBar_);
    hoursBar_->setValue(hours);
}

void TimeZoneWindow::ShowMinutes(int minutes) {
    minutes_->setText(TwoDigits(minutes));
    const QSignalBlocker blocker(minutesBar_);
    minutesBar_->setValue(minutes);
}

// A step past either end wraps round.
void TimeZoneWindow::StepHours(int value) {
    // Wraps both ways: at 12 the up arrow gives 13 and shows 0; at 0 the down arrow gives -1 and
    // shows 12.
    const int stepped = Stepped(Hours(), value);
    const int hours = stepped > kMaxHours ? 0 : stepped < 0 ? kMaxHours : stepped;
    ShowHours(hours);
    if (hours == kMaxHours) ShowMinutes(0);  // no zone lies beyond twelve hours
    StepDone();
}

void TimeZoneWindow::StepMinutes(int value) {
    if (Hours() == kMaxHours) {
        // At twelve hours the minutes stay 00; showing them again puts the bar back on the shown
        // value.
        ShowMinutes(Minutes());
        return;
    }
    const int stepped = Stepped(Minutes(), value);
    // 59 steps up to 00 and 00 steps down to 59.
    ShowMinutes(stepped > 59 ? 0 : stepped < 0 ? 59 : stepped);
    StepDone();
}

void TimeZoneWindow::StepDone() {
    // Any step means a fixed offset, chosen and ready to apply.
    Choose(Mode::Fixed);
    applyButton_->setEnabled(true);
    ShowBiasCaption();
    if (!refreshing_) applyButton_->setFocus();
}

// The two sign buttons work as a pair; pressing the pressed one keeps it.
void TimeZoneWindow::ChooseSign(QPushButton* button) {
    Choose(Mode::Fixed);
    const QString clicked = button == plusSign_ ? QStringLiteral("+") : QStringLiteral("-");
    // The group keeps the pressed button checked, so nothing changes and only the focus moves to
    // Apply.
    if (clicked == pressedSign_) {
        applyButton_->setFocus();
        return;
    }
    pressedSign_ = clicked;
    ShowBiasCaption();
    // A sign on 00:00 changes nothing, so Apply is offered only for a nonzero offset.
    if (Hours() != 0 || Minutes() != 0) applyButton_->setEnabled(true);
}

void TimeZoneWindow::OfferApply() {
    // Does nothing while the window is hidden.
    if (!isVisible()) return;
    Choose(Mode::Fixed);
    applyButton_->setEnabled(true);
    applyButton_->setFocus();
}

void TimeZoneWindow::UseSystemZone() {
    // Copies the texts Refresh worked out from the system bias; the readouts are set with the
    // bars' signals blocked.
    Choose(Mode::Fixed);
    PressSign(systemSign_);
    ShowHours(systemHours_.toInt());
    ShowMinutes(systemMinutes_.toInt());
    ShowBiasCaption();
    okButton_->setFocus();
}

UtcOffset TimeZoneWindow::EnteredZone() const {
    // Built from the readouts' texts and the pressed sign, not from the bar positions.
    return UtcOffset::FromFields(Hours(), Minutes(), Sign() == QLatin1String("-"), daylightSaving_->isChecked());
}

void TimeZoneWindow::ApplyChanges() {
    // The busy pointer shows until the settings have taken the zone and the In Force frame is
    // redrawn.
    const BusyPointer busy;
    // The choice is taken once, before the settings run the change.
    settings_.Apply([zone = EnteredChoice()](UserSettings& s) { s.Place.Zone = zone; });
    ShowZoneInForce();
    okButton_->setFocus();
    // Disabled until the next edit offers it again.
    applyButton_->setEnabled(false);
}

void TimeZoneWindow::AcceptChanges() {
    // close() below still runs closeEvent and its revert.
    settings_.Change([zone = EnteredChoice()](UserSettings& s) { s.Place.Zone = zone; });
    close();
}

// Closing, by Cancel or otherwise, puts the stored bias back in force: this
// undoes an Apply that OK did not confirm.
void TimeZoneWindow::closeEvent(QCloseEvent* event) {
    // The revert runs however the window closes, and the close is always accepted.
    RestoreStoredZone();
    event->accept();
}

void TimeZoneWindow::RestoreStoredZone() {
    settings_.RevertToStored();
}

void TimeZoneWindow::ShowBiasCaption() {
    // Built from the readout texts, so it shows the two-digit numbers as they appear.
    biasCaption_->setText(BiasText(Sign(), hours_->text(), minutes_->text()));
}

void TimeZoneWindow::PressSign(const QString& sign) {
    (sign == QLatin1String("+") ? plusSign_ : minusSign_)->setChecked(true);
    // pressedSign_ is the last sign pressed, which ChooseSign compares to tell a new press from a
    // repeat.
    pressedSign_ = sign;
}

QString TimeZoneWindow::Sign() const { return plusSign_->isChecked() ? QStringLiteral("+") : QStringLiteral("-"); }
// The readouts are the record of the offset; the bars only follow them.
int TimeZoneWindow::Hours() const { return hours_->text().toInt(); }
int TimeZoneWindow::Minutes() const { return minutes_->text().toInt(); }

}  // namespace corvane::ui
