/*
 * Shows one day's solunar periods and tides and lets the user adjust the period lengths and the
 * time shift. The Activity frame holds the bar, the shift slider, the major and minor length
 * scroll bars and the period captions. The Tide frame holds the curve, the range gauge, a table
 * paged in groups of rows, a description and a station line. Each window activation and each
 * control change runs Activate, which refreshes the tide query and recomputes the periods from the
 * calendar's computed day. Tide results arrive later from BackgroundTides through ShowTideAnswer.
 * A HoverClickFilter drives the hints: status panel 1 and a description shown in the report
 * button's place. OK stores the position and lengths.
 */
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
#include <algorithm>

#include "core/UserSettings.h"
#include "format/DayTexts.h"
#include "format/NearbyStationText.h"
#include "format/TideTexts.h"
#include "report/ReportTemplate.h"
#include "solunar/Day.h"
#include "solunar/DayInZone.h"
#include "ui/ActivityBar.h"
#include "ui/BackgroundTides.h"
#include "ui/Desktop.h"
#include "ui/DialogKeys.h"
#include "ui/HoverClickFilter.h"
#include "ui/KeyedStatusBar.h"
#include "ui/LogicTexts.h"
#include "ui/PictureButtons.h"
#include "ui/QtText.h"
#include "ui/RangeGauge.h"
#include "ui/ReportGenerator.h"
#include "ui/SolunarBarTwips.h"
#include "ui/TideCurveView.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

// The key the window position is stored under in the settings store, for both restoring and
// saving.
constexpr std::string_view kPositionName = "LunarInfo";
// The status panel that takes hints and the tide range text.
constexpr int kHintPanel = 1;
// High water and slack rows are white, the other events light blue.
const QColor kWhiteRow(Qt::white);
const QColor kLightBlueRow(0xc0, 0xc0, 0xff);

// As the report gives them.
QString PeriodHours(int quarterHours) { return Q(report::PeriodHoursText(quarterHours)); }
// Both helpers give the same texts the report prints, so the window and the report agree.
QString AdjustmentHours(int halfHours) { return Q(report::AdjustmentHoursText(halfHours)); }

// Compares the first five characters without regard to case; a text shorter than five never
// matches.
bool IsErrorLine(const std::string& text) { return Q(text).left(5).toUpper() == QLatin1String("ERROR"); }

// The text is forced black on both row colours. The background only shows because each table cell
// fills it.
void SetRowColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
}

}  // namespace

// hover_ and tides_ are created in the initializer list, before BuildWidgets, which watches
// widgets through hover_.
SolunarEffectWindow::SolunarEffectWindow(SettingsModel& settings, const CalendarModel& calendar, std::string tideProgram,
                                         Desktop& desktop, QWidget* parent, int tideTimeoutMs)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      calendar_(calendar),
      tideProgram_(std::move(tideProgram)),
      desktop_(desktop),
      tides_(new BackgroundTides(this, std::chrono::milliseconds(tideTimeoutMs))),
      hover_(new HoverClickFilter(this)) {
    setObjectName(QStringLiteral("LunarInfo"));
    setWindowTitle(tr("Solunar Effect"));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWidgets();

    // A single-shot timer that releases the pressed look of Next and Report after kButtonRestoreMs
    // and hides the report progress bar.
    buttonRestore_.setObjectName(QStringLiteral("ArrowTimer"));
    buttonRestore_.setInterval(kButtonRestoreMs);
    buttonRestore_.setSingleShot(true);
    connect(&buttonRestore_, &QTimer::timeout, this, &SolunarEffectWindow::RestoreButtons);
    connect(hover_, &HoverClickFilter::hovered, this, &SolunarEffectWindow::ShowHintFor);
    // Only a click on the tide description does anything, and only when it holds an error from the
    // tide program.
    connect(hover_, &HoverClickFilter::clicked, this, [this](QWidget* widget) {
        if (widget == tideDescription_) ShowTideError();
    });
    connect(tides_, &BackgroundTides::answered, this, &SolunarEffectWindow::ShowTideAnswer);

    // Loading: the shift now, the period lengths at the first activation.
    const QSignalBlocker blocker(shift_);
    // The blocker above lasts to the end of the constructor, so setting the stored shift fires no
    // ShiftChanged and so no Activate before the window is shown.
    shift_->setValue(settings_.Values().ActivityTimeAdjustment);
    // Set by hand because the blocked signal would otherwise have written it.
    shiftHours_->setText(AdjustmentHours(shift_->value()));
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
}

SolunarEffectWindow::~SolunarEffectWindow() = default;

bool SolunarEffectWindow::IsTideRunning() const { return tides_->IsRunning(); }

void SolunarEffectWindow::BuildWidgets() {
    activityFrame_ = BuildActivityFrame();
    tideFrame_ = BuildTideFrame();

    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("LunarInfoDesc"));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setFrameStyle(QFrame::StyledPanel);
    // Three lines tall plus a margin, so a long description wraps without growing the fixed-size
    // window.
    description_->setMinimumHeight(description_->fontMetrics().lineSpacing() * 3 + 8);
    QSizePolicy keepPlace = description_->sizePolicy();
    // A hidden description keeps its space, so showing or hiding it never moves the buttons.
    keepPlace.setRetainSizeWhenHidden(true);
    description_->setSizePolicy(keepPlace);
    description_->hide();

    reportButton_ = PictureButton(QStringLiteral("GenerateReport"), tr("Report"), ReportIcon(), this);
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("OkCmd"));
    GiveDialogKeys(*this, {okButton_}, {okButton_});
    // Stays disabled until SetReportGenerator supplies a generator.
    reportButton_->setEnabled(false);
    reportProgress_ = new QProgressBar(this);
    reportProgress_->setObjectName(QStringLiteral("ReportProgressBar"));
    reportProgress_->setRange(0, 100);
    reportProgress_->setTextVisible(false);
    reportProgress_->setMaximumHeight(reportProgress_->fontMetrics().height());
    QSizePolicy keepPlaceOfBar = reportProgress_->sizePolicy();
    keepPlaceOfBar.setRetainSizeWhenHidden(true);
    reportProgress_->setSizePolicy(keepPlaceOfBar);
    reportProgress_->hide();
    connect(reportButton_, &QToolButton::clicked, this, &SolunarEffectWindow::GenerateReport);
    connect(okButton_, &QPushButton::clicked, this, &SolunarEffectWindow::StoreAndClose);
    // The description stands beside the report button, whose place it takes
    // while it shows, so that the window needs no row of its own for it.
    QSizePolicy keepButtonPlace = reportButton_->sizePolicy();
    keepButtonPlace.setRetainSizeWhenHidden(true);
    reportButton_->setSizePolicy(keepButtonPlace);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(2);
    middle->addWidget(description_, 1);
    middle->addWidget(reportProgress_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reportButton_, 0, Qt::AlignBottom);
    buttons->addSpacing(12);
    buttons->addLayout(middle, 1);
    buttons->addSpacing(12);
    buttons->addWidget(okButton_, 0, Qt::AlignBottom);

    statusBar_ = new KeyedStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    statusBar_->AddPanel({}, {});

    auto* layout = new QVBoxLayout(this);
    // The window takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(activityFrame_);
    layout->addWidget(tideFrame_);
    layout->addLayout(buttons);
    layout->addWidget(statusBar_);
    layout->setContentsMargins(8, 8, 8, 0);
    // Hovering the window's empty background clears the hint (see ShowHintFor).
    hover_->Watch(this);
    AddHints();
}

// The column right of the bar, kept as wide in the Tide frame so that the
// curve's hours stand under the bar's.
static int SideColumnWidth(const QWidget& window) {
    // Sized on the text "+0.0 hrs" plus 12 pixels; both frames use it, so the bar and the curve
    // end at the same x.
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
    auto* earlier = new QLabel(QStringLiteral("-"), side);
    earlier->setObjectName(QStringLiteral("Label11"));
    auto* later = new QLabel(QStringLiteral("+"), side);
    later->setObjectName(QStringLiteral("Label12"));
    shift_ = new QSlider(Qt::Vertical, side);
    shift_->setObjectName(QStringLiteral("ActivitySlider"));
    shift_->setAccessibleName(tr("Activity Time Adjustment"));
    shift_->setRange(solunar::kShiftHalfHoursMin, solunar::kShiftHalfHoursMax);
    // Inverted so the minimum sits at the top beside the "-" label, with the arrow and page keys
    // reversed to match.
    shift_->setInvertedAppearance(true);
    shift_->setInvertedControls(true);
    shift_->setTickPosition(QSlider::TicksRight);
    // Ticks and page steps of 2 half-hours each make one hour.
    shift_->setTickInterval(2);
    shift_->setPageStep(2);
    shiftHours_ = new QLabel(QStringLiteral("0"), side);
    shiftHours_->setObjectName(QStringLiteral("ActivitySliderDisplay"));
    for (QLabel* label : {earlier, later, shiftHours_}) {
        label->setAlignment(Qt::AlignCenter);
        hover_->Watch(label);
    }
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->setSpacing(0);
    sideLayout->addWidget(earlier);
    sideLayout->addWidget(shift_, 1, Qt::AlignHCenter);
    sideLayout->addWidget(later);
    sideLayout->addWidget(shiftHours_);
    // Connected after the range is set, so no setup call reaches ShiftChanged.
    connect(shift_, &QSlider::valueChanged, this, &SolunarEffectWindow::ShiftChanged);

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
        // Wide enough for two times and a dash, the widest caption text.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("00:00 - 00:00")) + 14);
        return label;
    };
    const auto lengthScroll = [&](const QString& name, int minimum, int maximum) {
        auto* scroll = new QScrollBar(Qt::Horizontal, frame);
        scroll->setObjectName(name);
        scroll->setRange(minimum, maximum);
        // A click in the trough moves the length by one quarter hour, as the arrows do.
        scroll->setPageStep(1);
        // At least fourteen digit widths, so each step of the bar is easy to hit.
        scroll->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("0")) * 14);
        return scroll;
    };
    QLabel* majorLabel = caption(QStringLiteral("MajorLabel"), tr("Major"));
    QLabel* minorLabel = caption(QStringLiteral("MinorLabel"), tr("Minor"));
    major1_ = periodCaption(QStringLiteral("MajorTime1"));
    major2_ = periodCaption(QStringLiteral("MajorTime2"));
    minor1_ = periodCaption(QStringLiteral("MinorTime1"));
    minor2_ = periodCaption(QStringLiteral("MinorTime2"));
    majorLength_ =
        lengthScroll(QStringLiteral("MajorScroll"), solunar::kMajorQuarterHoursMin, solunar::kMajorQuarterHoursMax);
    minorLength_ =
        lengthScroll(QStringLiteral("MinorScroll"), solunar::kMinorQuarterHoursMin, solunar::kMinorQuarterHoursMax);
    majorLength_->setAccessibleName(tr("Major Period Adjustment"));
    minorLength_->setAccessibleName(tr("Minor Period Adjustment"));
    majorHours_ = caption(QStringLiteral("MajorPeriod"), QStringLiteral("0"));
    minorHours_ = caption(QStringLiteral("MinorPeriod"), QStringLiteral("0"));
    const int hoursWidth = fontMetrics().horizontalAdvance(QStringLiteral("0.00 hrs")) + 6;
    majorHours_->setMinimumWidth(hoursWidth);
    minorHours_->setMinimumWidth(hoursWidth);
    connect(majorLength_, &QScrollBar::valueChanged, this, &SolunarEffectWindow::MajorLengthChanged);
    connect(minorLength_, &QScrollBar::valueChanged, this, &SolunarEffectWindow::MinorLengthChanged);

    auto* barRow = new QGridLayout;
    barRow->addWidget(activityBar_, 0, 0);
    // The side column spans both grid rows, so the slider stands beside both the bar and the
    // caption grid below it.
    barRow->addWidget(side, 0, 1, 2, 1);
    auto* grid = new QGridLayout;
    grid->addWidget(majorLabel, 0, 0);
    grid->addWidget(major1_, 0, 1);
    grid->addWidget(major2_, 0, 2);
    grid->addWidget(majorLength_, 0, 3);
    grid->addWidget(majorHours_, 0, 4);
    grid->addWidget(minorLabel, 1, 0);
    grid->addWidget(minor1_, 1, 1);
    grid->addWidget(minor2_, 1, 2);
    grid->addWidget(minorLength_, 1, 3);
    grid->addWidget(minorHours_, 1, 4);
    // Only the scroll-bar column stretches; the captions keep their minimum widths.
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
    tideCurve_->setAccessibleName(tr("Tidal Information"));
    tideCurve_->setObjectName(QStringLiteral("TideCurve"));
    // Hidden until an answer brings a curve with at least two levels.
    tideCurve_->hide();
    hover_->Watch(tideCurve_);

    auto* rangeCaption = new QLabel(tr("Range"), frame);
    rangeCaption->setObjectName(QStringLiteral("Label15"));
    rangeCaption->setAlignment(Qt::AlignCenter);
    hover_->Watch(rangeCaption);
    rangeGauge_ = new RangeGauge(frame);
    rangeGauge_->setObjectName(QStringLiteral("RangeGauge"));
    rangeGauge_->setAccessibleName(tr("Tide Range"));
    hover_->Watch(rangeGauge_);
    auto* range = new QVBoxLayout;
    range->addWidget(rangeCaption);
    range->addWidget(rangeGauge_, 0, Qt::AlignHCenter);
    range->addStretch(1);

    // Rows 5 to 8 and 9 to 12 lie over rows 1 to 4; one group of four shows at a time.
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(2);
    table->setVerticalSpacing(2);
    auto* timeHeading = new QLabel(tr("  Time"), frame);
    timeHeading->setObjectName(QStringLiteral("Label13"));
    tideHeading_ = new QLabel(tr("Height"), frame);
    tideHeading_->setObjectName(QStringLiteral("HeightORCurrent"));
    for (QLabel* heading : {timeHeading, tideHeading_}) hover_->Watch(heading);
    table->addWidget(timeHeading, 0, 0);
    table->addWidget(tideHeading_, 0, 1);
    const QFontMetrics metrics = fontMetrics();
    // Each row goes to grid row 1 + n % kTideRowsShown, so the groups stack on the same cells.
    // With the groups of four named above, n = 5 (row 6) lands in grid row 1 + 5 % 4 = 2, and only
    // the first group is visible at first.
    for (std::size_t n = 0; n < tideRows_.size(); ++n) {
        const QString number = QString::number(n + 1);
        const auto cell = [&](const QString& name, const QString& widest) {
            auto* label = new QLabel(QStringLiteral(" "), frame);
            // Object names carry the row number from 1, such as "TimeLabel(1)".
            label->setObjectName(name + QLatin1Char('(') + number + QLatin1Char(')'));
            label->setAutoFillBackground(true);
            // Each column is sized on its widest sample text plus 10 pixels.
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
    nextTideRows_ = PictureButton(QStringLiteral("CurrentNext"), tr("Next"), NextIcon(), frame);
    nextTideRows_->hide();
    hover_->Watch(nextTideRows_);
    connect(nextTideRows_, &QToolButton::clicked, this, &SolunarEffectWindow::ShowOtherTideRows);
    // The Next button spans the four table rows in column 3 and stays hidden until an answer sets
    // CurrentNext.
    table->addWidget(nextTideRows_, 1, 3, 4, 1, Qt::AlignCenter);

    tideDescription_ = new QLabel(frame);
    tideDescription_->setObjectName(QStringLiteral("WxtideDesc"));
    tideDescription_->setWordWrap(true);
    hover_->Watch(tideDescription_);
    tideStation_ = new QLabel(frame);
    tideStation_->setObjectName(QStringLiteral("TideStation"));
    tideStation_->setWordWrap(true);
    // Shown only when RefreshTides finds a listed place with a reachable station.
    tideStation_->hide();
    hover_->Watch(tideStation_);

    // Laid out as the Activity frame's bar row, so that the curve's hours
    // stand under the bar's.
    auto* curveRow = new QGridLayout;
    auto* sideSpace = new QWidget(frame);
    // A one-pixel-tall spacer that only reserves the side column's width beside the curve.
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
    layout->addWidget(tideDescription_);
    layout->addWidget(tideStation_);
    return frame;
}

// The hints of status panel 1 and the longer descriptions, gathered so that a
// translator finds them together.
void SolunarEffectWindow::AddHints() {
    // Finds widgets by the object names set in the build functions; the names here must match
    // those.
    const auto named = [this](const char* name) { return findChild<QWidget*>(QString::fromLatin1(name)); };
    AddHint(named("MajorLabel"), tr("Usually longer but generally less intense than Minor Periods"),
            Description::Shown,
            tr("The major activity period occurs when the Moon is in an upper-transit (MoonUp or 0 degrees "
               "azimuth) or in a lower-transit (MoonDown or 180 degrees azimuth)."));
    AddHint(named("MinorLabel"), tr("Usually shorter but generally more intense than Major Periods"),
            Description::Shown,
            tr("The minor activity period when the Moon is rising (MoonRise) or when the Moon is setting "
               "(MoonSet) on the horizon."));
    // Shown puts the text in the description box; Emptied sends an empty description, which brings
    // the report button back; Untouched leaves the box as it is.
    AddHint(majorHours_, tr("Major Period Adjustment"), Description::Emptied);
    AddHint(majorLength_, tr("Major Period Adjustment"), Description::Emptied);
    AddHint(minorHours_, tr("Minor Period Adjustment"), Description::Emptied);
    AddHint(minorLength_, tr("Minor Period Adjustment"), Description::Emptied);
    AddHint(major1_, tr("Major Period 1"), Description::Emptied);
    AddHint(major2_, tr("Major Period 2"), Description::Emptied);
    AddHint(minor1_, tr("Minor Period 1"), Description::Emptied);
    AddHint(minor2_, tr("Minor Period 2"), Description::Emptied);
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
    std::vector<QWidget*> tideWidgets{named("Label13"), tideHeading_, tideDescription_, tideStation_, tideCurve_};
    for (const TideRowLabels& row : tideRows_) tideWidgets.insert(tideWidgets.end(), {row.time, row.height, row.type});
    for (QWidget* widget : tideWidgets) AddHint(widget, tr("Tidal Information"), Description::Shown, tidal);
    AddHint(nextTideRows_, tr("Next Tidal Information"), Description::Untouched);
    AddHint(reportButton_, tr("Click to Generate Solunar Report"), Description::Untouched);
    AddHint(okButton_, tr("Close Solunar Effect"), Description::Untouched);
}

void SolunarEffectWindow::AddHint(QWidget* widget, const QString& panel, Description mode,
                                  const QString& description) {
    // ShowHintFor stops at the first entry for a widget, so if a widget is added twice only its
    // first hint is used.
    hints_.push_back({widget, panel, mode, description});
    hover_->Watch(widget);
}

void SolunarEffectWindow::ShowDescription(const QString& description) {
    // While the report button is down, through a report run or until the restore timer fires, no
    // description replaces it.
    if (reportButton_->isDown()) {
        // A report is being made: its button stays.
        description_->clear();
        return;
    }
    description_->setText(description);
    description_->show();
    // An empty description takes nothing's place: the button stays drawn.
    reportButton_->setVisible(description.isEmpty());
}

void SolunarEffectWindow::ShowHintFor(QWidget* widget) {
    // The window and frame backgrounds reset the hint panel and the description; entering the tide
    // frame's background also releases Next's pressed look.
    if (widget == this || widget == activityFrame_ || widget == tideFrame_) {
        statusBar_->SetPanelText(kHintPanel, {});
        description_->hide();
        description_->clear();
        reportButton_->show();
        if (widget == tideFrame_) nextTideRows_->setDown(false);
        return;
    }
    for (const Hint& hint : hints_) {
        if (hint.widget != widget) continue;
        // Over the gauge the panel shows the day's range text, which may be empty before a phase
        // is known.
        statusBar_->SetPanelText(kHintPanel, widget == rangeGauge_ ? TideRangeText() : hint.panel);
        if (hint.mode != Description::Untouched) ShowDescription(hint.description);
        return;
    }
}

bool SolunarEffectWindow::event(QEvent* event) {
    // Runs on every activation, such as returning from another window, so the window follows
    // calendar and settings changes made elsewhere; the base class still handles the event.
    if (event->type() == QEvent::WindowActivate) Activate();
    return QWidget::event(event);
}

QString SolunarEffectWindow::TideRangeText() const {
    return tidalRange_ ? TranslatedPhrase(format::TidalRangeText(*tidalRange_)) : QString();
}

// The controls are the source of truth for the lengths and shift, whether or not they have been
// stored yet.
solunar::SolunarLengths SolunarEffectWindow::Lengths() const {
    return {majorLength_->value(), minorLength_->value(), shift_->value()};
}

// RefreshTides runs first, since it may start a tide run. The bar is then redrawn with the old
// periods but the new sunrise and sunset marks; CalculateSolunarPeriods recomputes the periods and
// keeps those marks.
void SolunarEffectWindow::Activate() {
    RefreshTides();
    const solunar::Day& day = calendar_.ComputedDay();
    activityBar_->Show(periods_, TimeToBarPosition(day.Sun.SunRise), TimeToBarPosition(day.Sun.SunSet));
    CalculateSolunarPeriods();
    // lengthsShown_ is false only until the stored lengths are first loaded or the user moves a
    // scroll bar, so the stored values are read once per window.
    if (!lengthsShown_) LoadStoredLengths();
    statusBar_->SetPanelText(kHintPanel, TideRangeText());
}

// The settings model holds stored lengths outside the controls' ranges (a
// settings file may carry them) at the nearest end, as the scroll bars would.
void SolunarEffectWindow::LoadStoredLengths() {
    // The blockers keep setValue from calling MajorLengthChanged or MinorLengthChanged, which
    // would run Activate again and set lengthsShown_ from inside this load.
    const UserSettings& stored = settings_.Values();
    const int major = stored.ActivityMajorPeriod;
    const int minor = stored.ActivityMinorPeriod;
    {
        const QSignalBlocker majorBlocker(majorLength_);
        const QSignalBlocker minorBlocker(minorLength_);
        majorLength_->setValue(major);
        minorLength_->setValue(minor);
    }
    // The captions come from the stored values, just as the change handlers write them from the
    // scroll bars' values.
    majorHours_->setText(PeriodHours(major));
    minorHours_->setText(PeriodHours(minor));
    lengthsShown_ = true;
    CalculateSolunarPeriods();
}

void SolunarEffectWindow::CalculateSolunarPeriods() {
    const solunar::Day& day = calendar_.ComputedDay();
    // The range follows the age the day was picked with in the calendar.
    if (day.Phase) {
        // Only a day with a phase updates the range and gauge; otherwise the previous range stays
        // shown.
        tidalRange_ = solunar::TidalRangeByPhase(*day.Phase, calendar_.SelectedMoonAge());
        rangeGauge_->SetValue(tidalRange_->Gauge);
    }

    // Around the day's own centres, on its own clock.
    periods_ = solunar::PeriodsOf(day, Lengths());

    const format::PeriodTexts captions = format::TextsOf(periods_);
    major1_->setText(Q(captions.Major1));
    major2_->setText(Q(captions.Major2));
    minor1_->setText(Q(captions.Minor1));
    minor2_->setText(Q(captions.Minor2));
    // Reuses the bar's current sun lines, so only the periods change here.
    activityBar_->Show(periods_, activityBar_->SunRiseLine(), activityBar_->SunSetLine());
    tideCurve_->ShowPeriods(periods_);
}

void SolunarEffectWindow::MajorLengthChanged(int quarterHours) {
    majorHours_->setText(PeriodHours(quarterHours));
    // Marking the lengths as shown keeps a later activation from reloading the stored ones over
    // the user's choice.
    lengthsShown_ = true;
    Activate();
    // Focus moves to OK after each change.
    okButton_->setFocus();
}

void SolunarEffectWindow::MinorLengthChanged(int quarterHours) {
    minorHours_->setText(PeriodHours(quarterHours));
    lengthsShown_ = true;
    Activate();
    okButton_->setFocus();
}

void SolunarEffectWindow::ShiftChanged(int halfHours) {
    shiftHours_->setText(AdjustmentHours(halfHours));
    Activate();
    okButton_->setFocus();
    // Written after Activate, which had put the range text in the panel; the empty description
    // then brings the report button back.
    statusBar_->SetPanelText(kHintPanel, tr("Activity Time Adjustment"));
    ShowDescription({});
}

void SolunarEffectWindow::SetPlaceListFolder(std::filesystem::path dataFolder) {
    placeListFolder_ = std::move(dataFolder);
    // Clearing both caches makes the next ListedPlace reread the place lists from the new folder.
    placeLists_.reset();
    listedName_.reset();
}

// Cached by place name: the lookup reruns only when the settings' place name changes. The place
// lists are read at most once per folder, and an empty folder gives no place.
const std::optional<files::NamedPlace>& SolunarEffectWindow::ListedPlace() {
    const std::string& name = settings_.Values().Place.Name;
    if (listedName_ == name) return listedPlace_;
    listedName_ = name;
    listedPlace_.reset();
    if (placeListFolder_.empty()) return listedPlace_;
    if (!placeLists_) placeLists_ = files::ReadPlaceLists(placeListFolder_);
    listedPlace_ = files::FindNamedPlace(name, *placeLists_);
    return listedPlace_;
}

void SolunarEffectWindow::RefreshTides() {
    const std::optional<files::NamedPlace>& listed = ListedPlace();
    const std::optional<std::string> station = files::TideStationOfPlace(settings_.Values().Place.Name, listed);
    const bool reachable = station.has_value();
    // The station line shows only for a listed place whose station is known.
    tideStation_->setText(listed && reachable ? FromFileText(TideStationText(*listed)) : QString());
    tideStation_->setVisible(listed && reachable);
    // With no station the query uses an empty station name; the key then covers station, day and
    // offset.
    const solunar::TideQuery query{station.value_or(""), calendar_.DayOnShow(), calendar_.DayOffset()};
    const solunar::TideQueryKey key = solunar::MakeTideQueryKey(query);
    // An unchanged key leaves the table, curve and any run in progress as they are.
    if (key == tideQueryKey_) return;
    // Kept before the start, so that a failed run is not repeated until an input changes.
    tideQueryKey_ = key;
    if (!reachable) {
        // Cancelling keeps an earlier run's answer from filling the table after the nearby-station
        // text.
        tides_->Cancel();
        ClearTideTable(Q(NearbyStationText(std::nullopt)));
        return;
    }
    // A non-empty status means no run is made for this year; the status text takes the
    // description's place.
    const std::string status = solunar::TideStatusWithoutRun(tideProgram_, query.Date.Year);
    if (!status.empty()) {
        tides_->Cancel();  // a run still going answers an earlier day
        ClearTideTable(Q(status));
        return;
    }
    // The table shows the "getting" text until ShowTideAnswer replaces it.
    ClearTideTable(QString::fromLatin1(solunar::kGettingInformation));
    tides_->Start(tideProgram_, query, settings_.Values().Place.Zone);
}

// Resets shownTide_ too, so a report made now carries no tide and Next cycles through a single
// group.
void SolunarEffectWindow::ClearTideTable(const QString& desc) {
    for (const TideRowLabels& row : tideRows_) {
        for (QLabel* label : {row.time, row.height, row.type}) label->setText(QStringLiteral(" "));
    }
    tideDescription_->setText(desc);
    shownTide_.reset();
    tideCurve_->ShowCurve({});
    tideCurve_->hide();
}

void SolunarEffectWindow::ShowTideAnswer(const solunar::TideAnswer& ranAnswer) {
    // The run gives the rows on the clock of their instants and the curve
    // in real time.
    const solunar::TideAnswer& answer = ranAnswer;
    const solunar::TideTable& table = answer.table;
    shownTide_ = table;
    // The program's description may be an error line, which a click shows in a message box
    // (ShowTideError).
    tideDescription_->setText(Q(table.WxtideDesc));
    // The window's own heading, in the user's language; outputs for programs keep the English word.
    if (table.Measure != solunar::TideMeasure::None) {
        tideHeading_->setText(table.Measure == solunar::TideMeasure::Current ? tr("Current") : tr("Height"));
    }
    // Each answer starts again at the first group of rows.
    ShowTideGroup(0);
    nextTideRows_->setVisible(table.CurrentNext);
    // Indexes tideRows_ by the answer's row number, so an answer has at most as many rows as the
    // table.
    for (std::size_t n = 0; n < table.rows.size(); ++n) {
        const solunar::TideRow& row = table.rows[n];
        const format::TideRowTexts texts = format::TideRowTextsOf(row);
        tideRows_[n].time->setText(Q(texts.TimeLabel));
        tideRows_[n].height->setText(Q(texts.HeightLabel));
        tideRows_[n].type->setText(Q(texts.TypeLabel));
        // High water and slack show white, the other events light blue.
        const bool white = row.Kind == solunar::TideEventKind::HighWater || row.Kind == solunar::TideEventKind::Slack;
        for (QLabel* label : {tideRows_[n].time, tideRows_[n].height, tideRows_[n].type}) {
            SetRowColour(label, white ? kWhiteRow : kLightBlueRow);
        }
    }
    tideCurve_->ShowCurve(answer.curve);
    // A curve with fewer than two levels stays hidden.
    tideCurve_->setVisible(answer.curve.levels.size() > 1);
    emit tidesShown();
}

void SolunarEffectWindow::ShowTideGroup(std::size_t group) {
    tideGroup_ = group;
    for (std::size_t n = 0; n < tideRows_.size(); ++n) {
        for (QLabel* label : {tideRows_[n].time, tideRows_[n].height, tideRows_[n].type}) {
            // Group g shows rows g × kTideRowsShown up to the next group's first row.
            label->setVisible(n / solunar::kTideRowsShown == group);
        }
    }
}

void SolunarEffectWindow::ShowOtherTideRows() {
    nextTideRows_->setDown(true);
    buttonRestore_.start();
    const std::size_t rows = shownTide_ ? shownTide_->rows.size() : 0;
    // Rounds up, with at least one group. Trace with groups of four: 6 rows give (6 + 3) / 4 = 2
    // groups, cycling 0, 1, 0; no table gives 1 group, so the view stays on group 0.
    const std::size_t groups = std::max<std::size_t>(1, (rows + solunar::kTideRowsShown - 1) / solunar::kTideRowsShown);
    ShowTideGroup((tideGroup_ + 1) % groups);
}

void SolunarEffectWindow::ShowTideError() {
    // Only the tide program's answer carries an error line.
    if (shownTide_ && IsErrorLine(shownTide_->WxtideDesc)) {
        desktop_.ShowMessage(this, windowTitle(), Q(shownTide_->WxtideDesc), Desktop::Icon::Error);
    }
}

void SolunarEffectWindow::SetReportGenerator(ReportGenerator* report) {
    report_ = report;
    // A null generator disables the button; GenerateReport also returns early without one.
    reportButton_->setEnabled(report != nullptr);
}

void SolunarEffectWindow::GenerateReport() {
    if (!report_) return;
    reportButton_->setDown(true);
    buttonRestore_.start();
    // A copy of the calendar's day carrying this window's lengths, periods, range and tide, so the
    // report matches the window even before OK stores the lengths.
    day::DayResult shown = calendar_.ShownDay();
    shown.Lengths = Lengths();
    shown.Day.Periods = periods_;
    shown.Day.TidalRange = tidalRange_;
    shown.Tide = shownTide_;
    // When Generate returns false, the button is released at once instead of waiting for the
    // timer.
    if (!report_->Generate(*this, *statusBar_, report::ReportKind::Effect, shown, reportProgress_)) {
        reportButton_->setDown(false);
    }
}

void SolunarEffectWindow::RestoreButtons() {
    nextTideRows_->setDown(false);
    reportButton_->setDown(false);
    reportProgress_->hide();
}

void SolunarEffectWindow::StoreAndClose() {
    // The position is saved first, then the controls' lengths and shift go to the settings, and
    // closing deletes the window.
    SaveWindowPosition(*this, settings_.Store(), kPositionName);
    const solunar::SolunarLengths lengths = Lengths();
    settings_.Change([&lengths](UserSettings& s) {
        s.ActivityMajorPeriod = lengths.MajorQuarterHours;
        s.ActivityMinorPeriod = lengths.MinorQuarterHours;
        s.ActivityTimeAdjustment = lengths.ShiftHalfHours;
    });
    close();
}

}  // namespace corvane::ui
