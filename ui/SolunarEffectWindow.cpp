#include "ui/SolunarEffectWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/UserSettings.h"
#include "solunar/SolunarReport.h"
#include "solunar/TideRange.h"
#include "ui/ActivityBar.h"
#include "ui/Desktop.h"
#include "ui/HoverClickFilter.h"
#include "ui/KeyedStatusBar.h"
#include "ui/PictureButtons.h"
#include "ui/QtText.h"
#include "ui/RangeGauge.h"
#include "ui/ReportGenerator.h"
#include "ui/SolunarBarTwips.h"
#include "ui/SolunarInfoWindow.h"
#include "ui/TideCurveView.h"
#include "ui/TideRunner.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

constexpr std::string_view kPositionName = "LunarInfo";
constexpr int kHintPanel = 1;
// High water and slack rows are white, the other events light blue.
const QColor kWhiteRow(Qt::white);
const QColor kLightBlueRow(0xc0, 0xc0, 0xff);

// As the report gives them.
QString PeriodHours(int quarterHours) { return Q(solunar::PeriodHoursText(quarterHours)); }
QString AdjustmentHours(int halfHours) { return Q(solunar::AdjustmentHoursText(halfHours)); }

bool IsErrorLine(const QString& text) { return text.left(5).toUpper() == QLatin1String("ERROR"); }

void SetRowColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

}  // namespace

SolunarEffectWindow::SolunarEffectWindow(SettingsModel& settings, const SharedState& state, SolunarInfoWindow& sunMoon,
                                 Desktop& desktop, const std::filesystem::path& writableFolder, QWidget* parent,
                                 int tideTimeoutMs)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      state_(state),
      sunMoon_(&sunMoon),
      desktop_(desktop),
      runner_(new TideRunner(writableFolder, this, tideTimeoutMs)),
      hover_(new HoverClickFilter(this)) {
    setObjectName(QStringLiteral("LunarInfo"));
    setWindowTitle(tr("Solunar Effect"));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWidgets();

    arrowTimer_.setObjectName(QStringLiteral("ArrowTimer"));
    arrowTimer_.setInterval(kArrowTimerMs);
    arrowTimer_.setSingleShot(true);
    connect(&arrowTimer_, &QTimer::timeout, this, &SolunarEffectWindow::ArrowTimer_Timer);
    connect(hover_, &HoverClickFilter::hovered, this, &SolunarEffectWindow::HoverWidget);
    connect(hover_, &HoverClickFilter::clicked, this, [this](QWidget* widget) {
        if (widget == wxtideDesc_) WxtideDesc_Click();
    });
    connect(runner_, &TideRunner::answered, this, &SolunarEffectWindow::ShowTideAnswer);

    // Loading: the adjustment now, the period lengths at the first activation.
    const QSignalBlocker blocker(activitySlider_);
    activitySlider_->setValue(settings_.Values().ActivityTimeAdjustment);
    activitySliderDisplay_->setText(AdjustmentHours(activitySlider_->value()));
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
}

SolunarEffectWindow::~SolunarEffectWindow() = default;

bool SolunarEffectWindow::IsTideRunning() const { return runner_->IsRunning(); }

void SolunarEffectWindow::BuildWidgets() {
    activityFrame_ = BuildActivityFrame();
    tideFrame_ = BuildTideFrame();

    lunarInfoDesc_ = new QLabel(this);
    lunarInfoDesc_->setObjectName(QStringLiteral("LunarInfoDesc"));
    lunarInfoDesc_->setWordWrap(true);
    lunarInfoDesc_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lunarInfoDesc_->setFrameStyle(QFrame::StyledPanel);
    lunarInfoDesc_->setMinimumHeight(lunarInfoDesc_->fontMetrics().lineSpacing() * 3 + 8);
    QSizePolicy keepPlace = lunarInfoDesc_->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    lunarInfoDesc_->setSizePolicy(keepPlace);
    lunarInfoDesc_->hide();

    generateReport_ = PictureButton(QStringLiteral("GenerateReport"), tr("Report"), ReportIcon(), this);
    okCmd_ = new QPushButton(tr("OK"), this);
    okCmd_->setObjectName(QStringLiteral("OkCmd"));
    generateReport_->setEnabled(false);
    reportProgressBar_ = new QProgressBar(this);
    reportProgressBar_->setObjectName(QStringLiteral("ReportProgressBar"));
    reportProgressBar_->setRange(0, 100);
    reportProgressBar_->setTextVisible(false);
    reportProgressBar_->setMaximumHeight(reportProgressBar_->fontMetrics().height());
    QSizePolicy keepPlaceOfBar = reportProgressBar_->sizePolicy();
    keepPlaceOfBar.setRetainSizeWhenHidden(true);
    reportProgressBar_->setSizePolicy(keepPlaceOfBar);
    reportProgressBar_->hide();
    connect(generateReport_, &QToolButton::clicked, this, &SolunarEffectWindow::GenerateReport_Click);
    connect(okCmd_, &QPushButton::clicked, this, &SolunarEffectWindow::OkCmd_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(generateReport_);
    buttons->addSpacing(12);
    buttons->addWidget(reportProgressBar_, 1);
    buttons->addSpacing(12);
    buttons->addWidget(okCmd_, 0, Qt::AlignBottom);

    statusBar_ = new KeyedStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->AddPanel({}, {});

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(activityFrame_);
    layout->addWidget(tideFrame_);
    layout->addWidget(lunarInfoDesc_);
    layout->addLayout(buttons);
    layout->addWidget(statusBar_);
    layout->setContentsMargins(8, 8, 8, 0);
    hover_->Watch(this);
    AddHints();
}

// The column right of the bar, kept as wide in the Tide frame so that the
// curve's hours stand under the bar's.
static int SideColumnWidth(const QWidget& window) {
    return window.fontMetrics().horizontalAdvance(QStringLiteral("+0.0 hrs")) + 12;
}

QGroupBox* SolunarEffectWindow::BuildActivityFrame() {
    auto* frame = new QGroupBox(tr("Activity"), this);
    frame->setObjectName(QStringLiteral("SolunarCalcSolunarCalc"));
    hover_->Watch(frame);

    activityBar_ = new ActivityBar(frame);
    activityBar_->setObjectName(QStringLiteral("ActivityBar"));
    hover_->Watch(activityBar_);

    // The adjustment: "-" at the top moves the periods earlier.
    auto* side = new QWidget(frame);
    side->setFixedWidth(SideColumnWidth(*this));
    auto* label11 = new QLabel(QStringLiteral("-"), side);
    label11->setObjectName(QStringLiteral("Label11"));
    auto* label12 = new QLabel(QStringLiteral("+"), side);
    label12->setObjectName(QStringLiteral("Label12"));
    activitySlider_ = new QSlider(Qt::Vertical, side);
    activitySlider_->setObjectName(QStringLiteral("ActivitySlider"));
    activitySlider_->setRange(solunar::kActivitySliderMin, solunar::kActivitySliderMax);
    activitySlider_->setInvertedAppearance(true);
    activitySlider_->setInvertedControls(true);
    activitySlider_->setTickPosition(QSlider::TicksRight);
    activitySlider_->setTickInterval(2);
    activitySlider_->setPageStep(2);
    activitySliderDisplay_ = new QLabel(QStringLiteral("0"), side);
    activitySliderDisplay_->setObjectName(QStringLiteral("ActivitySliderDisplay"));
    for (QLabel* label : {label11, label12, activitySliderDisplay_}) {
        label->setAlignment(Qt::AlignCenter);
        hover_->Watch(label);
    }
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->setSpacing(0);
    sideLayout->addWidget(label11);
    sideLayout->addWidget(activitySlider_, 1, Qt::AlignHCenter);
    sideLayout->addWidget(label12);
    sideLayout->addWidget(activitySliderDisplay_);
    connect(activitySlider_, &QSlider::valueChanged, this, &SolunarEffectWindow::ActivitySlider_Change);

    const auto caption = [&](const QString& name, const QString& text = {}) {
        auto* label = new QLabel(text, frame);
        label->setObjectName(name);
        hover_->Watch(label);
        return label;
    };
    const auto periodCaption = [&](const QString& name) {
        QLabel* label = caption(name);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00:00 - 00:00")) + 14);
        return label;
    };
    const auto lengthScroll = [&](const QString& name, int minimum, int maximum) {
        auto* scroll = new QScrollBar(Qt::Horizontal, frame);
        scroll->setObjectName(name);
        scroll->setRange(minimum, maximum);
        scroll->setPageStep(1);
        scroll->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * 14);
        return scroll;
    };
    QLabel* majorLabel = caption(QStringLiteral("MajorLabel"), tr("Major"));
    QLabel* minorLabel = caption(QStringLiteral("MinorLabel"), tr("Minor"));
    majorTime1_ = periodCaption(QStringLiteral("MajorTime1"));
    majorTime2_ = periodCaption(QStringLiteral("MajorTime2"));
    minorTime1_ = periodCaption(QStringLiteral("MinorTime1"));
    minorTime2_ = periodCaption(QStringLiteral("MinorTime2"));
    majorScroll_ = lengthScroll(QStringLiteral("MajorScroll"), solunar::kMajorScrollMin, solunar::kMajorScrollMax);
    minorScroll_ = lengthScroll(QStringLiteral("MinorScroll"), solunar::kMinorScrollMin, solunar::kMinorScrollMax);
    majorPeriod_ = caption(QStringLiteral("MajorPeriod"), QStringLiteral("0"));
    minorPeriod_ = caption(QStringLiteral("MinorPeriod"), QStringLiteral("0"));
    const int hoursWidth = fontMetrics().horizontalAdvance(QStringLiteral("0.00 hrs")) + 6;
    majorPeriod_->setMinimumWidth(hoursWidth);
    minorPeriod_->setMinimumWidth(hoursWidth);
    connect(majorScroll_, &QScrollBar::valueChanged, this, &SolunarEffectWindow::MajorScroll_Change);
    connect(minorScroll_, &QScrollBar::valueChanged, this, &SolunarEffectWindow::MinorScroll_Change);

    auto* barRow = new QGridLayout;
    barRow->addWidget(activityBar_, 0, 0);
    barRow->addWidget(side, 0, 1, 2, 1);
    auto* grid = new QGridLayout;
    grid->addWidget(majorLabel, 0, 0);
    grid->addWidget(majorTime1_, 0, 1);
    grid->addWidget(majorTime2_, 0, 2);
    grid->addWidget(majorScroll_, 0, 3);
    grid->addWidget(majorPeriod_, 0, 4);
    grid->addWidget(minorLabel, 1, 0);
    grid->addWidget(minorTime1_, 1, 1);
    grid->addWidget(minorTime2_, 1, 2);
    grid->addWidget(minorScroll_, 1, 3);
    grid->addWidget(minorPeriod_, 1, 4);
    grid->setColumnStretch(3, 1);
    barRow->addLayout(grid, 1, 0);
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(barRow);
    return frame;
}

QGroupBox* SolunarEffectWindow::BuildTideFrame() {
    auto* frame = new QGroupBox(tr("Tide"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    hover_->Watch(frame);

    tideCurve_ = new TideCurveView(frame);
    tideCurve_->setObjectName(QStringLiteral("TideCurve"));
    tideCurve_->hide();
    hover_->Watch(tideCurve_);

    auto* label15 = new QLabel(tr("Range"), frame);
    label15->setObjectName(QStringLiteral("Label15"));
    label15->setAlignment(Qt::AlignCenter);
    hover_->Watch(label15);
    rangeGauge_ = new RangeGauge(frame);
    rangeGauge_->setObjectName(QStringLiteral("RangeGauge"));
    hover_->Watch(rangeGauge_);
    auto* range = new QVBoxLayout;
    range->addWidget(label15);
    range->addWidget(rangeGauge_, 0, Qt::AlignHCenter);
    range->addStretch(1);

    // Rows 5 to 8 lie over rows 1 to 4; one group of four shows at a time.
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(2);
    table->setVerticalSpacing(2);
    auto* label13 = new QLabel(tr("  Time"), frame);
    label13->setObjectName(QStringLiteral("Label13"));
    heightOrCurrent_ = new QLabel(tr("Height"), frame);
    heightOrCurrent_->setObjectName(QStringLiteral("HeightORCurrent"));
    for (QLabel* heading : {label13, heightOrCurrent_}) hover_->Watch(heading);
    table->addWidget(label13, 0, 0);
    table->addWidget(heightOrCurrent_, 0, 1);
    const QFontMetrics metrics = fontMetrics();
    for (std::size_t n = 0; n < tideRows_.size(); ++n) {
        const QString number = QString::number(n + 1);
        const auto cell = [&](const QString& name, const QString& widest) {
            auto* label = new QLabel(QStringLiteral(" "), frame);
            label->setObjectName(name + QLatin1Char('(') + number + QLatin1Char(')'));
            label->setAutoFillBackground(true);
            label->setMinimumWidth(metrics.horizontalAdvance(widest) + 10);
            label->setContentsMargins(4, 1, 4, 1);
            SetRowColour(label, kWhiteRow);
            label->setVisible(n < solunar::kTideRowsShown);
            hover_->Watch(label);
            return label;
        };
        tideRows_[n] = {cell(QStringLiteral("TimeLabel"), QStringLiteral("00:00")),
                        cell(QStringLiteral("HeightLabel"), QStringLiteral("-10.55m / -34.61ft")),
                        cell(QStringLiteral("TypeLabel"), QStringLiteral("H"))};
        const int row = 1 + static_cast<int>(n % solunar::kTideRowsShown);
        table->addWidget(tideRows_[n].time, row, 0);
        table->addWidget(tideRows_[n].height, row, 1);
        table->addWidget(tideRows_[n].type, row, 2);
    }
    currentNext_ = PictureButton(QStringLiteral("CurrentNext"), tr("Next"), NextIcon(), frame);
    currentNext_->hide();
    hover_->Watch(currentNext_);
    connect(currentNext_, &QToolButton::clicked, this, &SolunarEffectWindow::CurrentNext_Click);
    table->addWidget(currentNext_, 1, 3, 4, 1, Qt::AlignCenter);

    wxtideDesc_ = new QLabel(frame);
    wxtideDesc_->setObjectName(QStringLiteral("WxtideDesc"));
    wxtideDesc_->setWordWrap(true);
    hover_->Watch(wxtideDesc_);

    // Laid out as the Activity frame's bar row, so that the curve's hours
    // stand under the bar's.
    auto* curveRow = new QGridLayout;
    auto* sideSpace = new QWidget(frame);
    sideSpace->setFixedSize(SideColumnWidth(*this), 1);
    curveRow->addWidget(tideCurve_, 0, 0);
    curveRow->addWidget(sideSpace, 0, 1);
    auto* lower = new QHBoxLayout;
    lower->addLayout(range);
    lower->addSpacing(12);
    lower->addLayout(table);
    lower->addStretch(1);
    auto* layout = new QVBoxLayout(frame);
    layout->addLayout(curveRow);
    layout->addLayout(lower);
    layout->addWidget(wxtideDesc_);
    return frame;
}

// The hints of status panel 1 and the longer descriptions, gathered so that a
// translator finds them together.
void SolunarEffectWindow::AddHints() {
    const auto named = [this](const char* name) { return findChild<QWidget*>(QString::fromLatin1(name)); };
    AddHint(named("MajorLabel"), tr("Usually longer but generally less intense than Minor Periods"),
            Description::Shown,
            tr("The major activity period occurs when the Moon is in an upper-transit (MoonUp or 0 degrees "
               "azimuth) or in a lower-transit (MoonDown or 180 degrees azimuth)."));
    AddHint(named("MinorLabel"), tr("Usually shorter but generally more intense than Major Periods"),
            Description::Shown,
            tr("The minor activity period when the Moon is rising (MoonRise) or when the Moon is setting "
               "(MoonSet) on the horizon."));
    AddHint(majorPeriod_, tr("Major Period Adjustment"), Description::Emptied);
    AddHint(majorScroll_, tr("Major Period Adjustment"), Description::Emptied);
    AddHint(minorPeriod_, tr("Minor Period Adjustment"), Description::Emptied);
    AddHint(minorScroll_, tr("Minor Period Adjustment"), Description::Emptied);
    AddHint(majorTime1_, tr("Major Period 1"), Description::Emptied);
    AddHint(majorTime2_, tr("Major Period 2"), Description::Emptied);
    AddHint(minorTime1_, tr("Minor Period 1"), Description::Emptied);
    AddHint(minorTime2_, tr("Minor Period 2"), Description::Emptied);
    for (const char* name : {"ActivitySliderDisplay", "Label11", "Label12", "ActivitySlider"}) {
        AddHint(named(name), tr("Activity Time Adjustment"), Description::Emptied);
    }
    AddHint(activityBar_, tr("Activity Time"), Description::Emptied);
    const QString springAndNeap =
        tr("Spring tides are strongest with greater range and occur near the Full or New Moon. Neap tides are the "
           "weakest, have the lowest range and occur near each Quarter Moon.");
    AddHint(named("Label15"), tr("Tide Range"), Description::Shown, springAndNeap);
    // Over the gauge the panel shows the day's range text instead (HoverWidget).
    AddHint(rangeGauge_, {}, Description::Shown, springAndNeap);
    const QString tidal =
        tr("Tidal Information around the world on any date between 2001 and 2037, provided via WXTIDE32") +
        QLatin1Char('\n') +
        tr("Predictions by corvane-tide from harmonic constants compiled by David Flater from NOAA National Ocean "
           "Service data. Not for navigation.");
    std::vector<QWidget*> tideWidgets{named("Label13"), heightOrCurrent_, wxtideDesc_, tideCurve_};
    for (const TideRowLabels& row : tideRows_) tideWidgets.insert(tideWidgets.end(), {row.time, row.height, row.type});
    for (QWidget* widget : tideWidgets) AddHint(widget, tr("Tidal Information"), Description::Shown, tidal);
    AddHint(currentNext_, tr("Next Tidal Information"), Description::Untouched);
    AddHint(generateReport_, tr("Click to Generate Solunar Report"), Description::Untouched);
    AddHint(okCmd_, tr("Close Solunar Effect"), Description::Untouched);
}

void SolunarEffectWindow::AddHint(QWidget* widget, const QString& panel, Description mode, const QString& description) {
    hints_.push_back({widget, panel, mode, description});
    hover_->Watch(widget);
}

void SolunarEffectWindow::ShowDescription(const QString& description) {
    if (generateReport_->isDown()) {
        // A report is being made: its button stays.
        lunarInfoDesc_->clear();
        return;
    }
    lunarInfoDesc_->setText(description);
    lunarInfoDesc_->show();
    generateReport_->hide();
}

void SolunarEffectWindow::HoverWidget(QWidget* widget) {
    if (widget == this || widget == activityFrame_ || widget == tideFrame_) {
        statusBar_->SetPanelText(kHintPanel, {});
        lunarInfoDesc_->hide();
        lunarInfoDesc_->clear();
        generateReport_->show();
        if (widget == tideFrame_) currentNext_->setDown(false);
        return;
    }
    for (const Hint& hint : hints_) {
        if (hint.widget != widget) continue;
        statusBar_->SetPanelText(kHintPanel, widget == rangeGauge_ ? tideRangeText_ : hint.panel);
        if (hint.mode != Description::Untouched) ShowDescription(hint.description);
        return;
    }
}

bool SolunarEffectWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Activate();
    return QWidget::event(event);
}

void SolunarEffectWindow::Activate() {
    if (!sunMoon_) return;
    RefreshTides();
    const solunar::SunMoonInformation& info = sunMoon_->Information();
    activityBar_->Show(periods_, TimeToBarPosition(info.Events.Sun.SunRise),
                       TimeToBarPosition(info.Events.Sun.SunSet));
    sunMoon_->SetLiveUpdates(false);
    CalculateSolunarPeriods();
    sunMoon_->SetLiveUpdates(true);
    if (majorPeriod_->text() == QLatin1String("0")) LoadStoredPeriods();
    statusBar_->SetPanelText(kHintPanel, tideRangeText_);
}

// The settings model holds stored lengths outside the controls' ranges (a
// settings file may carry them) at the nearest end, as the scroll bars would.
void SolunarEffectWindow::LoadStoredPeriods() {
    const UserSettings& stored = settings_.Values();
    const int major = stored.ActivityMajorPeriod;
    const int minor = stored.ActivityMinorPeriod;
    {
        const QSignalBlocker majorBlocker(majorScroll_);
        const QSignalBlocker minorBlocker(minorScroll_);
        majorScroll_->setValue(major);
        minorScroll_->setValue(minor);
    }
    majorPeriod_->setText(PeriodHours(major));
    minorPeriod_->setText(PeriodHours(minor));
    CalculateSolunarPeriods();
}

void SolunarEffectWindow::CalculateSolunarPeriods() {
    const solunar::SunMoonInformation& info = sunMoon_->Information();
    if (const auto range = solunar::TidalRangeByPhase(info.MoonDescTxt, state_.SelectedMoonAge)) {
        tideRangeText_ = Q(range->TideRangeText);
        rangeGauge_->SetValue(range->Gauge);
    }

    solunar::SolunarPeriodRequest request;
    request.Date = sunMoon_->SelectedDate();
    request.Place = astro::Place{settings_.Values().Latitude, settings_.Values().Longitude, sunMoon_->ZoneInForce()};
    request.Lengths = {majorScroll_->value(), minorScroll_->value(), activitySlider_->value()};
    request.MoonRise = info.Events.Moon.MoonRise;
    request.MoonSet = info.Events.Moon.MoonSet;
    request.MoonTransit = info.Events.MoonTransit;
    periods_ = solunar::CalculateSolunarPeriods(request, sunMoon_->Transit());

    majorTime1_->setText(Q(periods_.MajorTime1));
    majorTime2_->setText(Q(periods_.MajorTime2));
    minorTime1_->setText(Q(periods_.MinorTime1));
    minorTime2_->setText(Q(periods_.MinorTime2));
    activityBar_->Show(periods_, activityBar_->SunRiseLine(), activityBar_->SunSetLine());
    tideCurve_->ShowPeriods(periods_);
}

void SolunarEffectWindow::MajorScroll_Change(int value) {
    majorPeriod_->setText(PeriodHours(value));
    Activate();
    okCmd_->setFocus();
}

void SolunarEffectWindow::MinorScroll_Change(int value) {
    minorPeriod_->setText(PeriodHours(value));
    Activate();
    okCmd_->setFocus();
}

void SolunarEffectWindow::ActivitySlider_Change(int value) {
    activitySliderDisplay_->setText(AdjustmentHours(value));
    Activate();
    okCmd_->setFocus();
    statusBar_->SetPanelText(kHintPanel, tr("Activity Time Adjustment"));
    ShowDescription({});
}

void SolunarEffectWindow::RefreshTides() {
    const solunar::TideQuery query{settings_.Values().LocationDesc, sunMoon_->SelectedDate(), sunMoon_->ZoneInForce()};
    const solunar::TideQueryKey key = solunar::MakeTideQueryKey(query);
    if (key == tideQueryKey_) return;
    // Kept before the start, so that a failed run is not repeated until an input changes.
    tideQueryKey_ = key;
    const std::string status = solunar::TideStatusWithoutRun(state_.WxtideExecutable, query.Date.Year);
    if (!status.empty()) {
        runner_->Cancel();  // a run still going answers an earlier day
        ClearTideTable(Q(status));
        return;
    }
    ClearTideTable(QString::fromLatin1(solunar::kGettingInformation));
    runner_->Start(state_.WxtideExecutable, query);
}

void SolunarEffectWindow::ClearTideTable(const QString& desc) {
    for (const TideRowLabels& row : tideRows_) {
        for (QLabel* label : {row.time, row.height, row.type}) label->setText(QStringLiteral(" "));
    }
    wxtideDesc_->setText(desc);
    shownTide_.reset();
    tideCurve_->ShowCurve({});
    tideCurve_->hide();
}

void SolunarEffectWindow::ShowTideAnswer(const solunar::TideAnswer& answer) {
    const solunar::TideTable& table = answer.table;
    shownTide_ = table;
    wxtideDesc_->setText(Q(table.WxtideDesc));
    if (!table.HeightORCurrent.empty()) heightOrCurrent_->setText(Q(table.HeightORCurrent));
    for (std::size_t n = 0; n < tideRows_.size(); ++n) {
        for (QLabel* label : {tideRows_[n].time, tideRows_[n].height, tideRows_[n].type}) {
            label->setVisible(n < solunar::kTideRowsShown);
        }
    }
    currentNext_->setVisible(table.CurrentNext);
    for (std::size_t n = 0; n < table.rows.size(); ++n) {
        const solunar::TideRow& row = table.rows[n];
        tideRows_[n].time->setText(Q(row.TimeLabel));
        tideRows_[n].height->setText(Q(row.HeightLabel));
        tideRows_[n].type->setText(Q(row.TypeLabel));
        for (QLabel* label : {tideRows_[n].time, tideRows_[n].height, tideRows_[n].type}) {
            SetRowColour(label, row.White ? kWhiteRow : kLightBlueRow);
        }
    }
    tideCurve_->ShowCurve(answer.curve);
    tideCurve_->setVisible(answer.curve.levels.size() > 1);
    emit tidesShown();
}

void SolunarEffectWindow::CurrentNext_Click() {
    currentNext_->setDown(true);
    arrowTimer_.start();
    for (const TideRowLabels& row : tideRows_) {
        for (QLabel* label : {row.time, row.height, row.type}) label->setVisible(label->isHidden());
    }
}

void SolunarEffectWindow::WxtideDesc_Click() {
    if (IsErrorLine(wxtideDesc_->text())) {
        desktop_.ShowMessage(this, windowTitle(), wxtideDesc_->text(), Desktop::Icon::Error);
    }
}

void SolunarEffectWindow::SetReportGenerator(ReportGenerator* report) {
    report_ = report;
    generateReport_->setEnabled(report != nullptr);
}

void SolunarEffectWindow::GenerateReport_Click() {
    if (!report_ || !sunMoon_) return;
    generateReport_->setDown(true);
    arrowTimer_.start();
    format::DayResult day = sunMoon_->ShownDay();
    day.Lengths = {majorScroll_->value(), minorScroll_->value(), activitySlider_->value()};
    day.Periods = periods_;
    day.TidalRange.TideRangeText = tideRangeText_.toStdString();
    day.Tide = shownTide_;
    if (!report_->Generate(*this, *statusBar_, solunar::ReportKind::Effect, day, reportProgressBar_)) {
        generateReport_->setDown(false);
    }
}

void SolunarEffectWindow::ArrowTimer_Timer() {
    currentNext_->setDown(false);
    generateReport_->setDown(false);
    reportProgressBar_->hide();
}

void SolunarEffectWindow::OkCmd_Click() {
    SaveWindowPosition(*this, settings_.Store(), kPositionName);
    settings_.Change([&](UserSettings& s) {
        s.ActivityMajorPeriod = majorScroll_->value();
        s.ActivityMinorPeriod = minorScroll_->value();
        s.ActivityTimeAdjustment = activitySlider_->value();
    });
    close();
}

}  // namespace corvane::ui
