#include "ui/TimeZoneWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTimeZone>
#include <QVBoxLayout>
#include <cmath>

#include "core/SettingKeys.h"
#include "ui/BusyPointer.h"
#include "ui/ExposeHook.h"
#include "ui/Readout.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

constexpr std::string_view kPositionName = "Zone";
constexpr int kMaxHours = 12;

// "[GMT] " for no offset, else "[GMT + 10:00] ", the sign apart from the hours.
QString BiasText(const QString& sign, const QString& hours, const QString& minutes) {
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
constexpr ColumnHeading kZoneHeadings[]{
    {"Hours", "Label1", 1, 2},
    {"Minutes", "Label2", 3, 2},
    {"GMT", "Label3", 0, 1},
};

// A short vertical bar that holds the number shown beside it. It works
// inverted so that "up" means more: its up arrow moves the value one step
// towards the minimum, and the window turns that into one more.
QScrollBar* StepBar(int minimum, int maximum, QWidget* parent) {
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
    const QTimeZone zone = QTimeZone::systemTimeZone();
    return {-zone.standardTimeOffset(when) / 60,
            zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName)};
}

TimeZoneWindow::TimeZoneWindow(SettingsModel& settings, SharedState& state, SystemZone system, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      state_(state),
      system_(std::move(system)) {
    setObjectName(QStringLiteral("Zone"));
    setWindowTitle(QStringLiteral("Time Zone"));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWidgets();
    Refresh();  // before the first display, so that the window opens at its full size
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
    CallOnExpose(*this, [this] { Refresh(); });
}

void TimeZoneWindow::BuildWidgets() {
    auto* systemBox = new QGroupBox(QStringLiteral("Your System"), this);
    systemBox->setObjectName(QStringLiteral("Frame1"));
    systemBias_ = new QLabel(systemBox);
    systemBias_->setObjectName(QStringLiteral("DisplayTimeZoneBias"));
    systemZoneName_ = new QLabel(systemBox);
    systemZoneName_->setObjectName(QStringLiteral("DisplayTimeZoneBiasDesc"));
    auto* useSystem = new QPushButton(QStringLiteral("Use"), systemBox);
    useSystem->setObjectName(QStringLiteral("ZoneDefault"));
    auto* systemLayout = new QGridLayout(systemBox);
    systemLayout->addWidget(systemBias_, 0, 0);
    systemLayout->addWidget(useSystem, 0, 1, 2, 1, Qt::AlignVCenter);
    systemLayout->addWidget(systemZoneName_, 1, 0);
    systemLayout->setColumnStretch(0, 1);

    auto* zoneBox = new QGroupBox(QStringLiteral("Corvane"), this);
    zoneBox->setObjectName(QStringLiteral("Frame2"));
    hours_ = Readout(QStringLiteral("ZoneHrs"), 1.5, QStringLiteral("000"), zoneBox);
    minutes_ = Readout(QStringLiteral("ZoneMins"), 1.5, QStringLiteral("000"), zoneBox);
    hoursBar_ = StepBar(-1, 14, zoneBox);
    hoursBar_->setObjectName(QStringLiteral("ZoneHrScroll"));
    minutesBar_ = StepBar(-1, 61, zoneBox);
    minutesBar_->setObjectName(QStringLiteral("ZoneMinScroll"));
    plusSign_ = new QPushButton(QStringLiteral("+"), zoneBox);
    plusSign_->setObjectName(QStringLiteral("BiasPlus"));
    minusSign_ = new QPushButton(QStringLiteral("-"), zoneBox);
    minusSign_->setObjectName(QStringLiteral("BiasMinus"));
    auto* signGroup = new QButtonGroup(this);
    for (QPushButton* button : {plusSign_, minusSign_}) {
        button->setCheckable(true);
        button->setFixedWidth(button->sizeHint().height() * 3 / 2);
        signGroup->addButton(button);
    }
    PressSign(QStringLiteral("+"));
    biasCaption_ = new QLabel(zoneBox);
    biasCaption_->setObjectName(QStringLiteral("TimeZoneBiasDesc"));
    biasCaption_->setAlignment(Qt::AlignCenter);
    // Wide enough for the longest text, so that the window keeps its size.
    biasCaption_->setMinimumWidth(
        biasCaption_->fontMetrics().horizontalAdvance(QStringLiteral("[GMT + 00:00] ")));
    daylightSaving_ = new QCheckBox(QStringLiteral("Adjust for Daylight Saving"), zoneBox);
    daylightSaving_->setObjectName(QStringLiteral("DayLightSaving"));

    auto* signs = new QHBoxLayout;
    signs->setSpacing(0);
    signs->addWidget(plusSign_);
    signs->addWidget(minusSign_);
    auto* zoneLayout = new QGridLayout(zoneBox);
    for (const ColumnHeading& heading : kZoneHeadings) {
        auto* label = new QLabel(QString::fromLatin1(heading.caption), zoneBox);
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
    auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("CommandCancel"));
    applyButton_ = new QPushButton(QStringLiteral("Apply"), this);
    applyButton_->setObjectName(QStringLiteral("ApplyCommand"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton);
    buttons->addWidget(applyButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(systemBox);
    layout->addWidget(zoneBox);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(hoursBar_, &QScrollBar::valueChanged, this, &TimeZoneWindow::StepHours);
    connect(minutesBar_, &QScrollBar::valueChanged, this, &TimeZoneWindow::StepMinutes);
    connect(plusSign_, &QPushButton::clicked, this, [this] { ChooseSign(plusSign_); });
    connect(minusSign_, &QPushButton::clicked, this, [this] { ChooseSign(minusSign_); });
    connect(daylightSaving_, &QCheckBox::clicked, this, &TimeZoneWindow::OfferApply);
    connect(useSystem, &QPushButton::clicked, this, &TimeZoneWindow::UseSystemZone);
    connect(applyButton_, &QPushButton::clicked, this, &TimeZoneWindow::ApplyChanges);
    connect(okButton_, &QPushButton::clicked, this, &TimeZoneWindow::AcceptChanges);
    connect(cancelButton, &QPushButton::clicked, this, &TimeZoneWindow::close);
    new QShortcut(QKeySequence::Cancel, this, cancelButton, &QPushButton::click);
}

void TimeZoneWindow::Refresh() {
    using namespace settings;
    refreshing_ = true;
    settings_.RevertToStored();
    const UtcOffset& zone = settings_.Values().Zone.Fixed;
    daylightSaving_->setChecked(zone.DaylightSaving);
    ShowHours(zone.Hours());
    ShowMinutes(zone.Minutes());
    PressSign(zone.West() ? QStringLiteral("-") : QStringLiteral("+"));

    const int bias = system_.biasMinutes;
    systemSign_ = bias <= 0 ? QStringLiteral("+") : QStringLiteral("-");
    const double hours = std::abs(bias) / 60.0;
    const double whole = std::floor(hours);
    systemHours_ = TwoDigits(static_cast<int>(whole));
    systemMinutes_ = TwoDigits(static_cast<int>(std::lround(60 * (hours - whole))));
    systemBias_->setText(
        QStringLiteral("[GMT %1 %2:%3] ")
            .arg(systemSign_, systemHours_, systemMinutes_));
    systemZoneName_->setText(system_.standardName);

    applyButton_->setEnabled(true);
    ShowBiasCaption();
    refreshing_ = false;
}

void TimeZoneWindow::ShowHours(int hours) {
    hours_->setText(TwoDigits(hours));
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
    const int stepped = Stepped(Hours(), value);
    const int hours = stepped > kMaxHours ? 0 : stepped < 0 ? kMaxHours : stepped;
    ShowHours(hours);
    if (hours == kMaxHours) ShowMinutes(0);  // no zone lies beyond twelve hours
    StepDone();
}

void TimeZoneWindow::StepMinutes(int value) {
    if (Hours() == kMaxHours) {
        ShowMinutes(Minutes());
        return;
    }
    const int stepped = Stepped(Minutes(), value);
    ShowMinutes(stepped > 59 ? 0 : stepped < 0 ? 59 : stepped);
    StepDone();
}

void TimeZoneWindow::StepDone() {
    applyButton_->setEnabled(true);
    ShowBiasCaption();
    if (!refreshing_) applyButton_->setFocus();
}

// The two sign buttons work as a pair; pressing the pressed one keeps it.
void TimeZoneWindow::ChooseSign(QPushButton* button) {
    const QString clicked = button == plusSign_ ? QStringLiteral("+") : QStringLiteral("-");
    if (clicked == pressedSign_) {
        applyButton_->setFocus();
        return;
    }
    pressedSign_ = clicked;
    ShowBiasCaption();
    if (Hours() != 0 || Minutes() != 0) applyButton_->setEnabled(true);
}

void TimeZoneWindow::OfferApply() {
    if (!isVisible()) return;
    applyButton_->setEnabled(true);
    applyButton_->setFocus();
}

void TimeZoneWindow::UseSystemZone() {
    PressSign(systemSign_);
    ShowHours(systemHours_.toInt());
    ShowMinutes(systemMinutes_.toInt());
    ShowBiasCaption();
    okButton_->setFocus();
}

UtcOffset TimeZoneWindow::EnteredZone() const {
    return UtcOffset::FromFields(Hours(), Minutes(), Sign() == QLatin1String("-"), daylightSaving_->isChecked());
}

void TimeZoneWindow::ApplyChanges() {
    const BusyPointer busy;
    settings_.Apply([zone = EnteredZone()](UserSettings& s) { s.Zone = FixedZone(zone); });
    emit redrawRequested();
    emit sunMoonRefreshRequested();
    okButton_->setFocus();
    applyButton_->setEnabled(false);
}

void TimeZoneWindow::AcceptChanges() {
    settings_.Change([zone = EnteredZone()](UserSettings& s) { s.Zone = FixedZone(zone); });
    emit redrawRequested();
    close();
}

// Closing, by Cancel or otherwise, puts the stored bias back in force: this
// undoes an Apply that OK did not confirm.
void TimeZoneWindow::closeEvent(QCloseEvent* event) {
    RestoreStoredZone();
    event->accept();
}

void TimeZoneWindow::RestoreStoredZone() {
    settings_.RevertToStored();
    emit redrawRequested();
}

void TimeZoneWindow::ShowBiasCaption() {
    biasCaption_->setText(BiasText(Sign(), hours_->text(), minutes_->text()));
}

void TimeZoneWindow::PressSign(const QString& sign) {
    (sign == QLatin1String("+") ? plusSign_ : minusSign_)->setChecked(true);
    pressedSign_ = sign;
}

QString TimeZoneWindow::Sign() const { return plusSign_->isChecked() ? QStringLiteral("+") : QStringLiteral("-"); }
int TimeZoneWindow::Hours() const { return hours_->text().toInt(); }
int TimeZoneWindow::Minutes() const { return minutes_->text().toInt(); }

}  // namespace corvane::ui
