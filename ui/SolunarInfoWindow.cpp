#include "ui/SolunarInfoWindow.h"

#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/SettingKeys.h"
#include "ui/BusyPointer.h"
#include "ui/Desktop.h"
#include "ui/HoverClickFilter.h"
#include "ui/KeyedStatusBar.h"
#include "ui/MonthNavigation.h"
#include "ui/MoonPictureWidget.h"
#include "ui/PictureButtons.h"
#include "ui/QtText.h"
#include "ui/ReportGenerator.h"
#include "ui/SolunarTimeWindow.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

constexpr std::string_view kPositionName = "SunMoonInfo";
constexpr int kHintPanel = 1;
constexpr int kLegendPanel = 2;
constexpr int kPictureSide = 72;

bool StartsWithCode(const QString& text) {
    return text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('_')) || text.startsWith(QLatin1Char('*'));
}

}  // namespace

SolunarInfoWindow::SolunarInfoWindow(SettingsModel& settings, const SharedState& state, const PhaseTable& table,
                                     const Desktop& desktop, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      state_(state),
      table_(table),
      desktop_(desktop),
      gradient_(InitializePhaseGradientArray()),
      hover_(new HoverClickFilter(this)) {
    setObjectName(QStringLiteral("SunMoonInfo"));
    setWindowTitle(tr("Solunar Information"));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWidgets();

    sunInfoUpdate_.setObjectName(QStringLiteral("SunInfoUpdate"));
    sunInfoUpdate_.setInterval(kSunInfoUpdateMs);
    connect(&sunInfoUpdate_, &QTimer::timeout, this, &SolunarInfoWindow::UpdateLiveFields);
    sunInfoUpdate_.start();
    arrowTimer_.setObjectName(QStringLiteral("ArrowTimer"));
    arrowTimer_.setInterval(kArrowTimerMs);
    arrowTimer_.setSingleShot(true);
    connect(&arrowTimer_, &QTimer::timeout, this, &SolunarInfoWindow::ArrowTimer_Timer);
    connect(hover_, &HoverClickFilter::hovered, this, &SolunarInfoWindow::HoverWidget);

    ShowSunMoonInformation();  // before the first display, so that the window opens at its full size
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
}

QLabel* SolunarInfoWindow::AddLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    hover_->Watch(label);
    return label;
}

void SolunarInfoWindow::AddHint(QWidget* widget, const QString& panel, const QString& description) {
    hints_.push_back({widget, panel, description});
    hover_->Watch(widget);
}

void SolunarInfoWindow::BuildWidgets() {
    const auto value = [this](const QString& name, QWidget* parent) {
        QLabel* label = AddLabel(name, {}, parent);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("- - - - -")) + 12);
        return label;
    };
    const auto timeField = [&](const QString& name, QWidget* parent) {
        QLabel* label = value(name, parent);
        timeFields_.push_back(label);
        return label;
    };

    // Date and time in use.
    auto* label15 = AddLabel(QStringLiteral("Label15"), tr("Date"), this);
    selectTxt_ = value(QStringLiteral("SelectTxt"), this);
    label21_ = AddLabel(QStringLiteral("Label21"), tr("Time"), this);
    timeTxt_ = value(QStringLiteral("TimeTxt"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(label15);
    top->addWidget(selectTxt_, 1);
    top->addSpacing(12);
    top->addWidget(label21_);
    top->addWidget(timeTxt_, 1);

    // The sun: rise and set in four columns (the sun itself and the three twilights).
    auto* frame2 = new QGroupBox(tr("Sun"), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    frame2_ = frame2;
    hover_->Watch(frame2);
    auto* label7 = AddLabel(QStringLiteral("Label7"), tr("Rise"), frame2);
    auto* label9 = AddLabel(QStringLiteral("Label9"), tr("Set"), frame2);
    auto* label8 = AddLabel(QStringLiteral("Label8"), tr("Transit"), frame2);
    auto* label17 = AddLabel(QStringLiteral("Label17"), tr("Civil"), frame2);
    auto* label20 = AddLabel(QStringLiteral("Label20"), tr("Nautical"), frame2);
    auto* label23 = AddLabel(QStringLiteral("Label23"), tr("Astro"), frame2);
    auto* label12 = AddLabel(QStringLiteral("Label12"), tr("Altitude"), frame2);
    auto* label11 = AddLabel(QStringLiteral("Label11"), tr("Azimuth"), frame2);
    sunRiseTxt_ = timeField(QStringLiteral("SunRiseTxt"), frame2);
    sunSetTxt_ = timeField(QStringLiteral("SunSetTxt"), frame2);
    sunTransitTxt_ = timeField(QStringLiteral("SunTransitTxt"), frame2);
    sunRiseCivilTxt_ = timeField(QStringLiteral("SunRiseCivilTxt"), frame2);
    sunSetCivilTxt_ = timeField(QStringLiteral("SunSetCivilTxt"), frame2);
    sunRiseNautTxt_ = timeField(QStringLiteral("SunRiseNautTxt"), frame2);
    sunSetNautTxt_ = timeField(QStringLiteral("SunSetNautTxt"), frame2);
    sunRiseAstroTxt_ = timeField(QStringLiteral("SunRiseAstroTxt"), frame2);
    sunSetAstroTxt_ = timeField(QStringLiteral("SunSetAstroTxt"), frame2);
    altitudTxt_ = value(QStringLiteral("AltitudTxt"), frame2);
    azimthTxt_ = value(QStringLiteral("AzimthTxt"), frame2);
    sunAziDirTxt_ = value(QStringLiteral("SunAziDirTxt"), frame2);
    auto* sun = new QGridLayout(frame2);
    sun->addWidget(label17, 0, 2, Qt::AlignHCenter);
    sun->addWidget(label20, 0, 3, Qt::AlignHCenter);
    sun->addWidget(label23, 0, 4, Qt::AlignHCenter);
    sun->addWidget(label7, 1, 0);
    sun->addWidget(sunRiseTxt_, 1, 1);
    sun->addWidget(sunRiseCivilTxt_, 1, 2);
    sun->addWidget(sunRiseNautTxt_, 1, 3);
    sun->addWidget(sunRiseAstroTxt_, 1, 4);
    sun->addWidget(label9, 2, 0);
    sun->addWidget(sunSetTxt_, 2, 1);
    sun->addWidget(sunSetCivilTxt_, 2, 2);
    sun->addWidget(sunSetNautTxt_, 2, 3);
    sun->addWidget(sunSetAstroTxt_, 2, 4);
    sun->addWidget(label8, 3, 0);
    sun->addWidget(sunTransitTxt_, 3, 1);
    sun->addWidget(label12, 4, 0);
    sun->addWidget(altitudTxt_, 4, 1);
    sun->addWidget(label11, 4, 2, Qt::AlignRight);
    sun->addWidget(azimthTxt_, 4, 3);
    sun->addWidget(sunAziDirTxt_, 4, 4);

    // The moon: times and position on the left, picture and phase on the right.
    auto* moonFrame = new QGroupBox(tr("Moon"), this);
    moonFrame->setObjectName(QStringLiteral("SolunarCalcSolunarCalc"));
    moonFrame_ = moonFrame;
    hover_->Watch(moonFrame);
    auto* label4 = AddLabel(QStringLiteral("Label4"), tr("Rise"), moonFrame);
    auto* label6 = AddLabel(QStringLiteral("Label6"), tr("Set"), moonFrame);
    auto* label22 = AddLabel(QStringLiteral("Label22"), tr("Transit"), moonFrame);
    auto* label25 = AddLabel(QStringLiteral("Label25"), tr("Altitude"), moonFrame);
    auto* label26 = AddLabel(QStringLiteral("Label26"), tr("Azimuth"), moonFrame);
    moonRiseTxt_ = timeField(QStringLiteral("MoonRiseTxt"), moonFrame);
    moonSetTxt_ = timeField(QStringLiteral("MoonSetTxt"), moonFrame);
    moonTransitTxt_ = timeField(QStringLiteral("MoonTransitTxt"), moonFrame);
    moonAltTxt_ = value(QStringLiteral("MoonAltTxt"), moonFrame);
    moonAziTxt_ = value(QStringLiteral("MoonAziTxt"), moonFrame);
    moonAziDirTxt_ = value(QStringLiteral("MoonAziDirTxt"), moonFrame);
    currentPhase_ = new MoonPictureWidget(moonFrame, kPictureSide);
    currentPhase_->setObjectName(QStringLiteral("CurrentPhase"));
    moonAgeTxt_ = AddLabel(QStringLiteral("MoonAgeTxt"), {}, moonFrame);
    moonDescTxt_ = AddLabel(QStringLiteral("MoonDescTxt"), {}, moonFrame);
    moonDistTxt_ = AddLabel(QStringLiteral("MoonDistTxt"), {}, moonFrame);
    for (QLabel* label : {moonAgeTxt_, moonDescTxt_, moonDistTxt_}) label->setAlignment(Qt::AlignCenter);
    QFont bold = moonDescTxt_->font();
    bold.setBold(true);
    moonDescTxt_->setFont(bold);
    auto* moon = new QGridLayout(moonFrame);
    moon->addWidget(label4, 0, 0);
    moon->addWidget(moonRiseTxt_, 0, 1);
    moon->addWidget(label6, 1, 0);
    moon->addWidget(moonSetTxt_, 1, 1);
    moon->addWidget(label22, 2, 0);
    moon->addWidget(moonTransitTxt_, 2, 1);
    moon->addWidget(label25, 3, 0);
    moon->addWidget(moonAltTxt_, 3, 1);
    moon->addWidget(label26, 4, 0);
    moon->addWidget(moonAziTxt_, 4, 1);
    moon->addWidget(moonAziDirTxt_, 4, 2);
    moon->addWidget(currentPhase_, 0, 3, 3, 1, Qt::AlignCenter);
    moon->addWidget(moonDescTxt_, 3, 3);
    moon->addWidget(moonAgeTxt_, 4, 3);
    moon->addWidget(moonDistTxt_, 5, 3);
    moon->setColumnMinimumWidth(2, moonAziDirTxt_->minimumWidth());
    moon->setColumnStretch(3, 1);

    // The description of the field under the pointer, and the legend of the codes.
    twlightInfo_ = new QLabel(this);
    twlightInfo_->setObjectName(QStringLiteral("TwlightInfo"));
    twlightInfo_->setWordWrap(true);
    twlightInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    twlightInfo_->setFrameStyle(QFrame::StyledPanel);
    labelLegend_ = new QLabel(tr("**** Always above - - - -  No Rise or Set ____  Always below"), this);
    labelLegend_->setObjectName(QStringLiteral("LabelLegend"));
    labelLegend_->setAlignment(Qt::AlignCenter);
    labelLegend_->setWordWrap(true);
    // Both lie over the picture buttons while they show, so that the window
    // keeps no empty band for them.
    for (QLabel* label : {twlightInfo_, labelLegend_}) {
        label->setAutoFillBackground(true);
        label->setMargin(4);
        label->hide();
    }

    timeButton_ = PictureButton(QStringLiteral("TimeButton"), tr("Time"), ClockIcon(), this);
    effectButton_ = PictureButton(QStringLiteral("EffectButton"), tr("Effect"), EffectIcon(), this);
    generateReport_ = PictureButton(QStringLiteral("GenerateReport"), tr("Report"), ReportIcon(), this);
    commandClose_ = new QPushButton(tr("Close"), this);
    commandClose_->setObjectName(QStringLiteral("CommandClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(timeButton_);
    buttons->addWidget(effectButton_);
    buttons->addWidget(generateReport_);
    buttons->addStretch(1);
    buttons->addWidget(commandClose_, 0, Qt::AlignBottom);
    connect(timeButton_, &QToolButton::clicked, this, &SolunarInfoWindow::TimeButton_Click);
    connect(effectButton_, &QToolButton::clicked, this, &SolunarInfoWindow::EffectButton_Click);
    connect(generateReport_, &QToolButton::clicked, this, &SolunarInfoWindow::GenerateReport_Click);
    connect(commandClose_, &QPushButton::clicked, this, &SolunarInfoWindow::CommandClose_Click);
    new QShortcut(QKeySequence::Cancel, this, commandClose_, &QPushButton::click);

    statusBar_ = new KeyedStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->AddPanel({}, {});
    statusBar_->AddPanel(QStringLiteral("L"), tr("Click to show or hide the legend"));
    statusBar_->SetPanelText(kLegendPanel, QStringLiteral("LG OFF"));
    connect(statusBar_, &KeyedStatusBar::panelClicked, this, &SolunarInfoWindow::StatusBar_PanelClick);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addWidget(frame2);
    layout->addWidget(moonFrame);
    layout->addLayout(buttons);
    layout->addWidget(statusBar_);
    layout->setContentsMargins(8, 8, 8, 0);
    hover_->Watch(this);

    AddHints();
}

// The hints of status panel 1 and the longer descriptions, gathered so that a
// translator finds them together.
void SolunarInfoWindow::AddHints() {
    const auto named = [this](const char* name) { return findChild<QLabel*>(QString::fromLatin1(name)); };
    AddHint(named("Label7"), tr("Sunrise"),
            tr("The instant in the morning when the upper edge of the sun's disk is coincident with an ideal horizon."));
    AddHint(named("Label9"), tr("Sunset"),
            tr("The instant in the evening when the upper edge of the sun's disk is coincident with an ideal horizon."));
    AddHint(named("Label8"), tr("Transit"), tr("The time at which the Sun is highest in the sky. Also known as Noon."));
    AddHint(named("Label12"), tr("Altitude"),
            tr("Is the angle (+ve or -ve), measured along a vertical line, between the horizon and the Sun. Also "
               "known as Elevation."));
    AddHint(named("Label11"), tr("Azimuth"),
            tr("Is the angle, in degrees, measured (clockwise) along the horizon, between true north and the point "
               "on the horizon directly beneath the Sun."));
    AddHint(sunAziDirTxt_, tr("Direction"), tr("Compass direction of Sun Azimuth."));
    AddHint(named("Label17"), tr("Civil Twilight  (Sun is 6° below horizon)"),
            tr("The time after which city streetlights are lit, automobiles begin using headlights, in general, the "
               "time after which we use artificial light."));
    AddHint(named("Label20"), tr("Nautical Twilight  (Sun is 12° below horizon)"),
            tr("The best time for a sailor to use a sextant to take a star sight – the horizon is still visible, "
               "and many navigational stars are also visible."));
    AddHint(named("Label23"), tr("Astronomical Twilight  (Sun is 18° below horizon)"),
            tr("After this time, the sky is dark enough for astronomers to make productive use of powerful "
               "telescopes. Only the faintest glow is visible near the sun."));
    AddHint(named("Label4"), tr("Moonrise"),
            tr("The instant when, in the eastern sky, with standard refraction of the moon's rays, the upper edge of "
               "the moon's disk is coincident with an ideal horizon."));
    AddHint(named("Label6"), tr("Moonset"),
            tr("The instant when, in the western sky, with standard refraction of the moon's rays, the upper edge of "
               "the moon's disk is coincident with an ideal horizon."));
    AddHint(named("Label22"), tr("Transit"), tr("The time at which the Moon is highest in the sky. Also known as Moon-up."));
    AddHint(named("Label25"), tr("Altitude"),
            tr("Is the angle (+ve or -ve), measured along a vertical line, between the horizon and the Moon. Also "
               "known as Elevation."));
    AddHint(named("Label26"), tr("Azimuth"),
            tr("Is the angle, in degrees, measured (clockwise) along the horizon, between true north and the point "
               "on the horizon directly beneath the Moon."));
    AddHint(moonAziDirTxt_, tr("Direction"), tr("Compass direction of Moon Azimuth."));
    AddHint(moonAgeTxt_, tr("Moon Age"),
            tr("Day zero of Moon Age is the day of the New Moon, the age is calculated in days since the New Moon."));
    AddHint(moonDescTxt_, tr("Moon Phase"), tr("The current Moon Phase description."));
    AddHint(moonDistTxt_, tr("Distance to Moon from Earth"),
            tr("The approximate distance of the Moon from Earth as at 12:00hrs Universal Time on the date selected."));
    AddHint(currentPhase_, tr("Moon Illumination"),
            tr("Approximate Moon image for your timezone and hemisphere settings."));
    AddHint(named("Label15"), tr("Date selected from Main display"));
    AddHint(timeButton_, tr("Customize Solunar Time"));
    AddHint(effectButton_, tr("Display Solunar Effect"));
    AddHint(generateReport_, tr("Click to Generate Solunar Report"));
    AddHint(commandClose_, tr("Close Solunar Information"));
}

LocalDate SolunarInfoWindow::SelectedDate() const {
    const QDate today = desktop_.Now().date();
    return state_.SelectedDate.value_or(LocalDate{today.year(), today.month(), today.day()});
}

UtcOffset SolunarInfoWindow::ZoneInForce() const { return settings_.Values().Zone; }

solunar::SunMoonRequest SolunarInfoWindow::BaseRequest() const {
    solunar::SunMoonRequest r;
    r.Date = SelectedDate();
    r.Place = astro::Place{settings_.Values().Latitude, settings_.Values().Longitude, ZoneInForce()};
    r.Hemisphere = settings_.Values().Hemisphere;
    if (timeWindow_ && timeWindow_->isVisible()) {
        r.Hour = timeWindow_->Clock().Hrs;
        r.Minute = timeWindow_->Clock().Mins;
        r.Second = 0;
    } else {
        const QTime now = desktop_.Now().time();
        r.Hour = now.hour();
        r.Minute = now.minute();
        r.Second = now.second();
    }
    return r;
}

void SolunarInfoWindow::ShowSunMoonInformation() {
    solunar::SunMoonRequest r = BaseRequest();

    // The month of the day shown, as the calendar rates it: its principal
    // phases refine the description, and its cell gives today's age.
    const MonthRequest month = CalendarMonthRequest(settings_.Values(), r.Date.Year, r.Date.Month);
    const bool inTable = r.Date.Year >= kFirstShownYear && r.Date.Year <= state_.LastYear;
    if (inTable) {
        const MonthPrediction prediction = PredictMonth(table_, gradient_, month);
        r.Slots = prediction.Slots;
        // From the month as the settings give it now, not as it was when the
        // day was clicked: a change of zone or place can move the age.
        r.SelectedMoonAge = MoonAgeOfDay(prediction, r.Date.Day);
    } else {
        r.SelectedMoonAge = state_.SelectedMoonAge;
    }

    // The Solunar Effect window joins through this signal; until something
    // listens, its button offers nothing.
    effectButton_->setEnabled(isSignalConnected(QMetaMethod::fromSignal(&SolunarInfoWindow::effectRequested)));
    generateReport_->setEnabled(!report_.isNull());

    info_ = solunar::ShowSunMoonInformation(r);
    selectTxt_->setText(Q(info_.SelectTxt));
    sunRiseTxt_->setText(Q(info_.SunRiseTxt));
    sunSetTxt_->setText(Q(info_.SunSetTxt));
    sunTransitTxt_->setText(Q(info_.SunTransitTxt));
    sunRiseCivilTxt_->setText(Q(info_.SunRiseCivilTxt));
    sunSetCivilTxt_->setText(Q(info_.SunSetCivilTxt));
    sunRiseNautTxt_->setText(Q(info_.SunRiseNautTxt));
    sunSetNautTxt_->setText(Q(info_.SunSetNautTxt));
    sunRiseAstroTxt_->setText(Q(info_.SunRiseAstroTxt));
    sunSetAstroTxt_->setText(Q(info_.SunSetAstroTxt));
    moonRiseTxt_->setText(Q(info_.MoonRiseTxt));
    moonSetTxt_->setText(Q(info_.MoonSetTxt));
    moonTransitTxt_->setText(Q(info_.MoonTransitTxt));
    moonAgeTxt_->setText(Q(info_.MoonAgeTxt));
    moonDescTxt_->setText(Q(info_.MoonDescTxt));
    moonDistTxt_->setText(Q(info_.MoonDistTxt));
    // The stored pictures are drawn as the north sees them; the index already
    // holds the hemisphere.
    currentPhase_->SetIllumination(info_.MoonPhasePicture, "N");
    ShowLiveFields(info_.Live);
}

void SolunarInfoWindow::UpdateLiveFields() {
    info_.Live = solunar::UpdateLiveFields(BaseRequest());
    ShowLiveFields(info_.Live);
}

void SolunarInfoWindow::ShowLiveFields(const solunar::SunMoonLiveFields& live) {
    altitudTxt_->setText(Q(live.AltitudTxt));
    azimthTxt_->setText(Q(live.AzimthTxt));
    sunAziDirTxt_->setText(Q(live.SunAziDirTxt));
    moonAltTxt_->setText(Q(live.MoonAltTxt));
    moonAziTxt_->setText(Q(live.MoonAziTxt));
    moonAziDirTxt_->setText(Q(live.MoonAziDirTxt));
    timeTxt_->setText(Q(live.TimeTxt));
}

void SolunarInfoWindow::SetLiveUpdates(bool on) {
    if (on) {
        sunInfoUpdate_.start();
    } else {
        sunInfoUpdate_.stop();
    }
}

bool SolunarInfoWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        ShowSunMoonInformation();
        statusBar_->SetPanelText(kHintPanel, {});
        labelLegend_->hide();
    }
    return QWidget::event(event);
}

void SolunarInfoWindow::TimeButton_Click() {
    timeButton_->setDown(true);
    arrowTimer_.start();
    commandClose_->setFocus();
    if (!timeWindow_) {
        timeWindow_ = new SolunarTimeWindow(settings_, desktop_, this);
        connect(timeWindow_, &SolunarTimeWindow::timeChanged, this, &SolunarInfoWindow::UpdateLiveFields);
        connect(timeWindow_, &SolunarTimeWindow::pointerMoved, this, &SolunarInfoWindow::ClearDescription);
        ClearDescription();
    }
    timeWindow_->show();
    timeWindow_->raise();
    timeWindow_->activateWindow();
}

void SolunarInfoWindow::EffectButton_Click() {
    effectButton_->setDown(true);
    arrowTimer_.start();
    const BusyPointer busy;
    commandClose_->setFocus();
    emit effectRequested();
}

void SolunarInfoWindow::SetReportGenerator(ReportGenerator* report) {
    report_ = report;
    generateReport_->setEnabled(report != nullptr);
}

format::DayResult SolunarInfoWindow::ShownDay() const {
    format::DayResult day;
    day.Date = SelectedDate();
    const UserSettings& values = settings_.Values();
    day.Latitude = values.Latitude;
    day.Longitude = values.Longitude;
    day.Zone = ZoneInForce();
    day.Hemisphere = values.Hemisphere;
    day.Info = info_;
    day.LocationDesc = values.LocationDesc;
    return day;
}

void SolunarInfoWindow::GenerateReport_Click() {
    if (!report_) return;
    generateReport_->setDown(true);
    arrowTimer_.start();
    if (!report_->Generate(*this, *statusBar_, solunar::ReportKind::Info, ShownDay())) generateReport_->setDown(false);
}

void SolunarInfoWindow::ArrowTimer_Timer() {
    timeButton_->setDown(false);
    effectButton_->setDown(false);
    generateReport_->setDown(false);
    generateReport_->show();
    labelLegend_->hide();
}

void SolunarInfoWindow::CommandClose_Click() {
    settings_.Change([](UserSettings& s) { s.MoonAgeDayLightSaving = false; });
    emit closing();
    if (timeWindow_) timeWindow_->close();
    close();
    if (QWidget* main = parentWidget()) main->activateWindow();
}

void SolunarInfoWindow::StatusBar_PanelClick(const QString& key) {
    if (key != QLatin1String("L")) return;
    if (labelLegend_->isHidden()) {
        ShowNote(*labelLegend_);
    } else {
        labelLegend_->hide();
    }
    statusBar_->SetPanelText(kLegendPanel, labelLegend_->isHidden() ? QStringLiteral("LG OFF") : QStringLiteral("LG ON"));
}

void SolunarInfoWindow::ClearDescription() {
    twlightInfo_->clear();
    generateReport_->show();
}

void SolunarInfoWindow::ShowNote(QLabel& note) {
    // From the left of the picture buttons to the Close button, rising over
    // the moon's box when the text needs more lines than the buttons' height.
    const QRect buttons = timeButton_->geometry();
    const int width = commandClose_->x() - buttons.left() - layout()->spacing();
    const int height = std::max(buttons.height(), note.heightForWidth(width));
    note.setGeometry(buttons.left(), buttons.bottom() + 1 - height, width, height);
    note.show();
    note.raise();
}

void SolunarInfoWindow::ShowDescription(const QString& description) {
    if (generateReport_->isDown()) {
        // A report is being made: its button stays.
        twlightInfo_->clear();
        return;
    }
    twlightInfo_->setText(description);
    ShowNote(*twlightInfo_);
    generateReport_->hide();
}

void SolunarInfoWindow::HoverWidget(QWidget* widget) {
    if (std::find(timeFields_.begin(), timeFields_.end(), widget) != timeFields_.end()) {
        if (StartsWithCode(static_cast<QLabel*>(widget)->text())) {
            statusBar_->SetPanelText(kHintPanel, {});
            ShowNote(*labelLegend_);
            generateReport_->hide();
            arrowTimer_.start();
        }
        return;
    }
    if (widget == label21_) {
        const bool entered = timeWindow_ && timeWindow_->isVisible();
        statusBar_->SetPanelText(kHintPanel, entered ? tr("Solunar Time entered") : tr("Current computer Time"));
        generateReport_->hide();
        return;
    }
    if (widget == this || widget == frame2_ || widget == moonFrame_) {
        statusBar_->SetPanelText(kHintPanel, {});
        twlightInfo_->hide();
        generateReport_->show();
        if (widget == this) {
            timeButton_->setDown(false);
            effectButton_->setDown(false);
        }
        return;
    }
    for (const Hint& hint : hints_) {
        if (hint.widget != widget) continue;
        statusBar_->SetPanelText(kHintPanel, hint.panel);
        if (!hint.description.isEmpty()) ShowDescription(hint.description);
        return;
    }
}

}  // namespace corvane::ui
