#include "ui/SolunarTimeWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/Desktop.h"
#include "ui/Readout.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

constexpr std::string_view kPositionName = "SolunarTime";

QToolButton* Arrow(Qt::ArrowType direction, const QString& name, const QString& tip, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(direction);
    button->setToolTip(tip);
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

    hrs_ = Readout(QStringLiteral("Hrs"), 1.6, QStringLiteral("0000"), this);
    mins_ = Readout(QStringLiteral("Mins"), 1.6, QStringLiteral("0000"), this);
    auto* hrUp = Arrow(Qt::UpArrow, QStringLiteral("HrUp"), tr("One hour later"), this);
    auto* hrDown = Arrow(Qt::DownArrow, QStringLiteral("HrDown"), tr("One hour earlier"), this);
    auto* minUp = Arrow(Qt::UpArrow, QStringLiteral("MinUp"), tr("One minute later"), this);
    auto* minDown = Arrow(Qt::DownArrow, QStringLiteral("MinDown"), tr("One minute earlier"), this);
    okCmd_ = new QPushButton(tr("OK"), this);
    okCmd_->setObjectName(QStringLiteral("OkCmd"));
    okCmd_->setDefault(true);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->addWidget(new QLabel(tr("Hr"), this), 0, 0, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(hrs_, 0, 1, 2, 1);
    grid->addWidget(hrUp, 0, 2);
    grid->addWidget(hrDown, 1, 2);
    grid->setColumnMinimumWidth(3, 12);
    grid->addWidget(new QLabel(tr("Min"), this), 0, 4, 2, 1, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(mins_, 0, 5, 2, 1);
    grid->addWidget(minUp, 0, 6);
    grid->addWidget(minDown, 1, 6);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addWidget(okCmd_, 0, Qt::AlignHCenter);

    connect(hrUp, &QToolButton::clicked, this, [this] { HrScroll_Change(solunar::Step::Up); });
    connect(hrDown, &QToolButton::clicked, this, [this] { HrScroll_Change(solunar::Step::Down); });
    connect(minUp, &QToolButton::clicked, this, [this] { MinScroll_Change(solunar::Step::Up); });
    connect(minDown, &QToolButton::clicked, this, [this] { MinScroll_Change(solunar::Step::Down); });
    connect(okCmd_, &QPushButton::clicked, this, &SolunarTimeWindow::OkCmd_Click);

    setMouseTracking(true);
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
}

void SolunarTimeWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const QTime now = desktop_.Now().time();
    clock_ = {now.hour(), now.minute()};
    ShowClock();
    emit timeChanged();
}

void SolunarTimeWindow::HrScroll_Change(solunar::Step step) {
    clock_ = solunar::StepHour(clock_, step);
    ShowClock();
    emit timeChanged();
    okCmd_->setFocus();
}

void SolunarTimeWindow::MinScroll_Change(solunar::Step step) {
    if (clock_.Hrs == 24) return;  // midnight at the end of the day has no minutes
    clock_ = solunar::StepMinute(clock_, step);
    ShowClock();
    emit timeChanged();
    okCmd_->setFocus();
}

void SolunarTimeWindow::OkCmd_Click() {
    close();
}

void SolunarTimeWindow::ShowClock() {
    hrs_->setText(TwoDigits(clock_.Hrs));
    mins_->setText(TwoDigits(clock_.Mins));
}

bool SolunarTimeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) emit pointerMoved();
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvane::ui
