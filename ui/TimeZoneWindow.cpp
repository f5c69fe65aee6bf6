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
    auto* frame1 = new QGroupBox(QStringLiteral("Your System"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    displayTimeZoneBias_ = new QLabel(frame1);
    displayTimeZoneBias_->setObjectName(QStringLiteral("DisplayTimeZoneBias"));
    displayTimeZoneBiasDesc_ = new QLabel(frame1);
    displayTimeZoneBiasDesc_->setObjectName(QStringLiteral("DisplayTimeZoneBiasDesc"));
    auto* zoneDefault = new QPushButton(QStringLiteral("Use"), frame1);
    zoneDefault->setObjectName(QStringLiteral("ZoneDefault"));
    auto* systemLayout = new QGridLayout(frame1);
    systemLayout->addWidget(displayTimeZoneBias_, 0, 0);
    systemLayout->addWidget(zoneDefault, 0, 1, 2, 1, Qt::AlignVCenter);
    systemLayout->addWidget(displayTimeZoneBiasDesc_, 1, 0);
    systemLayout->setColumnStretch(0, 1);

    auto* frame2 = new QGroupBox(QStringLiteral("Corvane"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    zoneHrs_ = Readout(QStringLiteral("ZoneHrs"), 1.5, QStringLiteral("000"), frame2);
    zoneMins_ = Readout(QStringLiteral("ZoneMins"), 1.5, QStringLiteral("000"), frame2);
    zoneHrScroll_ = StepBar(-1, 14, frame2);
    zoneHrScroll_->setObjectName(QStringLiteral("ZoneHrScroll"));
    zoneMinScroll_ = StepBar(-1, 61, frame2);
    zoneMinScroll_->setObjectName(QStringLiteral("ZoneMinScroll"));
    biasPlus_ = new QPushButton(QStringLiteral("+"), frame2);
    biasPlus_->setObjectName(QStringLiteral("BiasPlus"));
    biasMinus_ = new QPushButton(QStringLiteral("-"), frame2);
    biasMinus_->setObjectName(QStringLiteral("BiasMinus"));
    auto* signGroup = new QButtonGroup(this);
    for (QPushButton* button : {biasPlus_, biasMinus_}) {
        button->setCheckable(true);
        button->setFixedWidth(button->sizeHint().height() * 3 / 2);
        signGroup->addButton(button);
    }
    PressSign(QStringLiteral("+"));
    timeZoneBiasDesc_ = new QLabel(frame2);
    timeZoneBiasDesc_->setObjectName(QStringLiteral("TimeZoneBiasDesc"));
    timeZoneBiasDesc_->setAlignment(Qt::AlignCenter);
    // Wide enough for the longest text, so that the window keeps its size.
    timeZoneBiasDesc_->setMinimumWidth(
        timeZoneBiasDesc_->fontMetrics().horizontalAdvance(QStringLiteral("[GMT + 00:00] ")));
    dayLightSaving_ = new QCheckBox(QStringLiteral("Adjust for Daylight Saving"), frame2);
    dayLightSaving_->setObjectName(QStringLiteral("DayLightSaving"));
    auto* label1 = new QLabel(QStringLiteral("Hours"), frame2);
    label1->setObjectName(QStringLiteral("Label1"));
    auto* label2 = new QLabel(QStringLiteral("Minutes"), frame2);
    label2->setObjectName(QStringLiteral("Label2"));
    auto* label3 = new QLabel(QStringLiteral("GMT"), frame2);
    label3->setObjectName(QStringLiteral("Label3"));

    auto* signs = new QHBoxLayout;
    signs->setSpacing(0);
    signs->addWidget(biasPlus_);
    signs->addWidget(biasMinus_);
    auto* zoneLayout = new QGridLayout(frame2);
    zoneLayout->addWidget(label3, 0, 0, Qt::AlignHCenter);
    zoneLayout->addWidget(label1, 0, 1, 1, 2, Qt::AlignHCenter);
    zoneLayout->addWidget(label2, 0, 3, 1, 2, Qt::AlignHCenter);
    zoneLayout->addLayout(signs, 1, 0, Qt::AlignVCenter);
    zoneLayout->addWidget(zoneHrs_, 1, 1);
    zoneLayout->addWidget(zoneHrScroll_, 1, 2);
    zoneLayout->addWidget(zoneMins_, 1, 3);
    zoneLayout->addWidget(zoneMinScroll_, 1, 4);
    zoneLayout->addWidget(timeZoneBiasDesc_, 2, 0, 1, 5);
    zoneLayout->addWidget(dayLightSaving_, 3, 0, 1, 5);

    commandOK_ = new QPushButton(QStringLiteral("OK"), this);
    commandOK_->setObjectName(QStringLiteral("CommandOK"));
    auto* commandCancel = new QPushButton(QStringLiteral("Cancel"), this);
    commandCancel->setObjectName(QStringLiteral("CommandCancel"));
    applyCommand_ = new QPushButton(QStringLiteral("Apply"), this);
    applyCommand_->setObjectName(QStringLiteral("ApplyCommand"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(commandOK_);
    buttons->addWidget(commandCancel);
    buttons->addWidget(applyCommand_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(zoneHrScroll_, &QScrollBar::valueChanged, this, &TimeZoneWindow::ZoneHrScroll_Change);
    connect(zoneMinScroll_, &QScrollBar::valueChanged, this, &TimeZoneWindow::ZoneMinScroll_Change);
    connect(biasPlus_, &QPushButton::clicked, this, [this] { Bias_Click(biasPlus_); });
    connect(biasMinus_, &QPushButton::clicked, this, [this] { Bias_Click(biasMinus_); });
    connect(dayLightSaving_, &QCheckBox::clicked, this, &TimeZoneWindow::DayLightSaving_Click);
    connect(zoneDefault, &QPushButton::clicked, this, &TimeZoneWindow::ZoneDefault_Click);
    connect(applyCommand_, &QPushButton::clicked, this, &TimeZoneWindow::ApplyCommand_Click);
    connect(commandOK_, &QPushButton::clicked, this, &TimeZoneWindow::CommandOK_Click);
    connect(commandCancel, &QPushButton::clicked, this, &TimeZoneWindow::close);
    new QShortcut(QKeySequence::Cancel, this, commandCancel, &QPushButton::click);
}

void TimeZoneWindow::Refresh() {
    using namespace settings;
    formLoading_ = true;
    settings_.RevertToStored();
    const UtcOffset& zone = settings_.Values().Zone;
    dayLightSaving_->setChecked(zone.DaylightSaving);
    ShowHours(zone.Hours());
    ShowMinutes(zone.Minutes());
    PressSign(zone.West() ? QStringLiteral("-") : QStringLiteral("+"));

    const int bias = system_.biasMinutes;
    currentTimeZoneBiasSign_ = bias <= 0 ? QStringLiteral("+") : QStringLiteral("-");
    const double hours = std::abs(bias) / 60.0;
    const double whole = std::floor(hours);
    currentTimeZoneBiasHrs_ = TwoDigits(static_cast<int>(whole));
    currentTimeZoneBiasMins_ = TwoDigits(static_cast<int>(std::lround(60 * (hours - whole))));
    displayTimeZoneBias_->setText(
        QStringLiteral("[GMT %1 %2:%3] ")
            .arg(currentTimeZoneBiasSign_, currentTimeZoneBiasHrs_, currentTimeZoneBiasMins_));
    displayTimeZoneBiasDesc_->setText(system_.standardName);

    applyCommand_->setEnabled(true);
    UpdateBiasDesc();
    formLoading_ = false;
}

void TimeZoneWindow::ShowHours(int hours) {
    zoneHrs_->setText(TwoDigits(hours));
    const QSignalBlocker blocker(zoneHrScroll_);
    zoneHrScroll_->setValue(hours);
}

void TimeZoneWindow::ShowMinutes(int minutes) {
    zoneMins_->setText(TwoDigits(minutes));
    const QSignalBlocker blocker(zoneMinScroll_);
    zoneMinScroll_->setValue(minutes);
}

// A step past either end wraps round.
void TimeZoneWindow::ZoneHrScroll_Change(int value) {
    const int stepped = Stepped(Hours(), value);
    const int hours = stepped > kMaxHours ? 0 : stepped < 0 ? kMaxHours : stepped;
    ShowHours(hours);
    if (hours == kMaxHours) ShowMinutes(0);  // no zone lies beyond twelve hours
    StepDone();
}

void TimeZoneWindow::ZoneMinScroll_Change(int value) {
    if (Hours() == kMaxHours) {
        ShowMinutes(Minutes());
        return;
    }
    const int stepped = Stepped(Minutes(), value);
    ShowMinutes(stepped > 59 ? 0 : stepped < 0 ? 59 : stepped);
    StepDone();
}

void TimeZoneWindow::StepDone() {
    applyCommand_->setEnabled(true);
    UpdateBiasDesc();
    if (!formLoading_) applyCommand_->setFocus();
}

// The two sign buttons work as a pair; pressing the pressed one keeps it.
void TimeZoneWindow::Bias_Click(QPushButton* button) {
    const QString clicked = button == biasPlus_ ? QStringLiteral("+") : QStringLiteral("-");
    if (clicked == pressedSign_) {
        applyCommand_->setFocus();
        return;
    }
    pressedSign_ = clicked;
    UpdateBiasDesc();
    if (Hours() != 0 || Minutes() != 0) applyCommand_->setEnabled(true);
}

void TimeZoneWindow::DayLightSaving_Click() {
    if (!isVisible()) return;
    applyCommand_->setEnabled(true);
    applyCommand_->setFocus();
}

void TimeZoneWindow::ZoneDefault_Click() {
    PressSign(currentTimeZoneBiasSign_);
    ShowHours(currentTimeZoneBiasHrs_.toInt());
    ShowMinutes(currentTimeZoneBiasMins_.toInt());
    UpdateBiasDesc();
    commandOK_->setFocus();
}

UtcOffset TimeZoneWindow::EnteredZone() const {
    return UtcOffset::FromFields(Hours(), Minutes(), Sign() == QLatin1String("-"), dayLightSaving_->isChecked());
}

void TimeZoneWindow::ApplyCommand_Click() {
    const BusyPointer busy;
    settings_.Apply([zone = EnteredZone()](UserSettings& s) { s.Zone = zone; });
    emit redrawRequested();
    emit sunMoonRefreshRequested();
    commandOK_->setFocus();
    applyCommand_->setEnabled(false);
}

void TimeZoneWindow::CommandOK_Click() {
    settings_.Change([zone = EnteredZone()](UserSettings& s) { s.Zone = zone; });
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

void TimeZoneWindow::UpdateBiasDesc() {
    timeZoneBiasDesc_->setText(BiasText(Sign(), zoneHrs_->text(), zoneMins_->text()));
}

void TimeZoneWindow::PressSign(const QString& sign) {
    (sign == QLatin1String("+") ? biasPlus_ : biasMinus_)->setChecked(true);
    pressedSign_ = sign;
}

QString TimeZoneWindow::Sign() const { return biasPlus_->isChecked() ? QStringLiteral("+") : QStringLiteral("-"); }
int TimeZoneWindow::Hours() const { return zoneHrs_->text().toInt(); }
int TimeZoneWindow::Minutes() const { return zoneMins_->text().toInt(); }

}  // namespace corvane::ui
