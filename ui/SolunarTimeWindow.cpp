/*
 * Builds a small dialog with hour and minute readouts and four auto-repeating arrow buttons that
 * step one held clock value. Each time the window is shown, the held time resets to the current
 * hour and minute in the place's time zone. Each step stores the new value, redraws both readouts
 * and emits timeChanged, so listeners read Clock() after every change. Mouse moves and entries
 * over the window or any of its children come out as pointerMoved through the one event filter.
 * The window deletes itself on close and restores its saved position.
 */
#include "ui/SolunarTimeWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/Desktop.h"
#include "ui/DialogKeys.h"
#include "ui/PlaceClock.h"
#include "ui/Readout.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

constexpr std::string_view kPositionName = "SolunarTime";

// Auto-repeat lets a held arrow keep stepping. No focus lets the step handlers put focus back on
// OK.
QToolButton* Arrow(Qt::ArrowType direction, const QString& name, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(direction);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

SolunarTimeWindow::SolunarTimeWindow(SettingsModel& settings, const Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      desktop_(desktop) {
    setObjectName(QStringLiteral("SolunarTime"));
    setWindowTitle(tr("Solunar Time"));
    setAttribute(Qt::WA_DeleteOnClose);

    hours_ = Readout(QStringLiteral("Hrs"), 1.6, QStringLiteral("0000"), this);
    minutes_ = Readout(QStringLiteral("Mins"), 1.6, QStringLiteral("0000"), this);
    auto* hourLater = Arrow(Qt::UpArrow, QStringLiteral("HrUp"), tr("One hour later"), this);
    auto* hourEarlier = Arrow(Qt::DownArrow, QStringLiteral("HrDown"), tr("One hour earlier"), this);
    auto* minuteLater = Arrow(Qt::UpArrow, QStringLiteral("MinUp"), tr("One minute later"), this);
    auto* minuteEarlier = Arrow(Qt::DownArrow, QStringLiteral("MinDown"), tr("One minute earlier"), this);
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("OkCmd"));
    // OK is the only way out, so Esc takes it too.
    GiveDialogKeys(*this, {okButton_}, {okButton_});

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    // The caption and readout of each group span rows 0 and 1, so the later arrow sits above the
    // earlier one beside the readout. Column 3 is only a 12-pixel gap between the hour and minute
    // groups.
    grid->addWidget(new QLabel(tr("Hr"), this), 0, 0, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(hours_, 0, 1, 2, 1);
    grid->addWidget(hourLater, 0, 2);
    grid->addWidget(hourEarlier, 1, 2);
    grid->setColumnMinimumWidth(3, 12);
    grid->addWidget(new QLabel(tr("Min"), this), 0, 4, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(minutes_, 0, 5, 2, 1);
    grid->addWidget(minuteLater, 0, 6);
    grid->addWidget(minuteEarlier, 1, 6);

    auto* layout = new QVBoxLayout(this);
    // A fixed-size constraint holds the window at its layout's size hint, so the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    // The time is not kept: said here, where it is set.
    auto* holds = new QLabel(tr("Sun and Moon shows its positions\nfor this time while this window\nis open; OK returns it to the clock."),
                             this);
    holds->setObjectName(QStringLiteral("TimeHolds"));
    layout->addWidget(holds);
    okButton_->setToolTip(tr("Close, and show the positions for the clock's time again"));
    layout->addWidget(okButton_, 0, Qt::AlignHCenter);

    // A held arrow keeps emitting clicked through auto-repeat, so each repeat is one full step
    // with its own timeChanged.
    connect(hourLater, &QToolButton::clicked, this, [this] { StepHour(solunar::Step::Up); });
    connect(hourEarlier, &QToolButton::clicked, this, [this] { StepHour(solunar::Step::Down); });
    connect(minuteLater, &QToolButton::clicked, this, [this] { StepMinute(solunar::Step::Up); });
    connect(minuteEarlier, &QToolButton::clicked, this, [this] { StepMinute(solunar::Step::Down); });
    // With WA_DeleteOnClose, OK also deletes the window, so anything holding it must expect the
    // pointer to go.
    connect(okButton_, &QPushButton::clicked, this, &QWidget::close);

    setMouseTracking(true);
    installEventFilter(this);
    // This runs after every child above has been created, so all of them get tracking and the
    // filter; a child added later would get neither. Tracking makes MouseMove arrive with no
    // button pressed.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
}

void SolunarTimeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each show starts again from the place's clock, not from the last time chosen. The signal
    // lets the listening window switch to this time at once.
    const DateTime now = PlaceNow(desktop_, settings_.Values().Place.Zone);
    clock_ = {now.Hour, now.Minute};
    ShowClock();
    emit timeChanged();
}

void SolunarTimeWindow::StepHour(solunar::Step step) {
    clock_ = solunar::StepHour(clock_, step);
    ShowClock();
    emit timeChanged();
    // With focus back on OK, Enter or Esc closes the window straight after stepping.
    okButton_->setFocus();
}

void SolunarTimeWindow::StepMinute(solunar::Step step) {
    // At hour 24 the minute arrows do nothing, and no timeChanged is emitted.
    if (clock_.Hrs == 24) return;  // midnight at the end of the day has no minutes
    clock_ = solunar::StepMinute(clock_, step);
    ShowClock();
    emit timeChanged();
    okButton_->setFocus();
}

void SolunarTimeWindow::ShowClock() {
    hours_->setText(TwoDigits(clock_.Hrs));
    minutes_->setText(TwoDigits(clock_.Mins));
}

bool SolunarTimeWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter covers a pointer that arrives without moving. The event is then passed on to the base
    // filter, so this one only watches and consumes nothing.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) emit pointerMoved();
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvane::ui
