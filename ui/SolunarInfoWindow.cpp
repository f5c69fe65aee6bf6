/*
 * The Solunar Information window shows one day's sun and moon rise, set, transit and twilight
 * times, the live sun and moon positions, and the moon's picture, age, phase and distance.
 * Constant tables give each caption and value label its frame and grid cell, and AddFields sorts
 * the value labels into dayFields_, eventFields_ and positionFields_, which the fill methods walk
 * through member pointers. ShowSunMoonInformation has the calendar model compute the day and keeps
 * its texts in texts_, which ShowHintFor reads later to spot codes. A timer moves only the
 * positions. Hovering a watched widget puts a hint in status panel 1 and a longer note in a band
 * under the buttons.
 */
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
#include "solunar/DayInZone.h"
#include "ui/BusyPointer.h"
#include "ui/Desktop.h"
#include "ui/HoverClickFilter.h"
#include "ui/KeyedStatusBar.h"
#include "ui/LogicTexts.h"
#include "ui/MonthNavigation.h"
#include "ui/MoonPictureWidget.h"
#include "ui/PictureButtons.h"
#include "ui/PlaceClock.h"
#include "ui/QtText.h"
#include "ui/ReportGenerator.h"
#include "ui/SolunarTimeWindow.h"
#include "ui/WindowPlacement.h"

namespace corvane::ui {

namespace {

// Key under which the window's position is restored from the settings store.
constexpr std::string_view kPositionName = "SunMoonInfo";
// Status bar panels: the one whose text follows the pointer, and the one showing LG ON or LG OFF.
constexpr int kHintPanel = 1;
constexpr int kLegendPanel = 2;
// Side of the moon picture, passed to MoonPictureWidget.
constexpr int kPictureSide = 72;

// A time text that starts with one of the legend's code characters is a code, not a time; an empty
// text is never a code. For example "****" gives true and "06:12" gives false.
bool StartsWithCode(const std::string& text) {
    return !text.empty() && (text.front() == '-' || text.front() == '_' || text.front() == '*');
}

// Which frame's grid a table row belongs to; AddFields keeps only the rows of the frame it is
// building.
enum class Frame { Sun, Moon };

// A caption beside the fields, in its frame's grid.
struct GridCaption {
    Frame frame;
    const char* name;
    const char* text;
    int row, column;
    // An empty alignment leaves the caption at the grid's default place in its cell.
    Qt::Alignment alignment;
};

// Sun: row 0 heads the three twilight columns 2 to 4, column 0 names rows 1 to 4, and Azimuth sits
// at row 4, column 2, between the altitude and azimuth values. Moon: every caption is in column 0,
// rows 0 to 4.
constexpr GridCaption kCaptions[] = {
    {Frame::Sun, "Label17", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Civil"), 0, 2, Qt::AlignHCenter},
    {Frame::Sun, "Label20", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Nautical"), 0, 3, Qt::AlignHCenter},
    {Frame::Sun, "Label23", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Astro"), 0, 4, Qt::AlignHCenter},
    {Frame::Sun, "Label7", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Rise"), 1, 0, {}},
    {Frame::Sun, "Label9", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Set"), 2, 0, {}},
    {Frame::Sun, "Label8", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Transit"), 3, 0, {}},
    {Frame::Sun, "Label12", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Altitude"), 4, 0, {}},
    {Frame::Sun, "Label11", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Azimuth"), 4, 2, Qt::AlignRight},
    {Frame::Moon, "Label4", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Rise"), 0, 0, {}},
    {Frame::Moon, "Label6", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Set"), 1, 0, {}},
    {Frame::Moon, "Label22", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Transit"), 2, 0, {}},
    {Frame::Moon, "Label25", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Altitude"), 3, 0, {}},
    {Frame::Moon, "Label26", QT_TRANSLATE_NOOP("corvane::ui::SolunarInfoWindow", "Azimuth"), 4, 0, {}},
};

// The rise, set and transit times: one row of the table per event.
struct EventField {
    Frame frame;
    const char* name;
    // Member pointer into format::DayTexts, so one loop reads every field's text from texts_ with
    // texts_.*text.
    std::string format::DayTexts::*text;
    int row, column;
};

// Sun rows 1 and 2 fill columns 1 to 4 under the sun, civil, nautical and astronomical headings;
// transit has only column 1. Moon times take rows 0 to 2 of column 1, level with their captions.
constexpr EventField kEventFields[] = {
    {Frame::Sun, "SunRiseTxt", &format::DayTexts::SunRise, 1, 1},
    {Frame::Sun, "SunRiseCivilTxt", &format::DayTexts::CivilRise, 1, 2},
    {Frame::Sun, "SunRiseNautTxt", &format::DayTexts::NauticalRise, 1, 3},
    {Frame::Sun, "SunRiseAstroTxt", &format::DayTexts::AstroRise, 1, 4},
    {Frame::Sun, "SunSetTxt", &format::DayTexts::SunSet, 2, 1},
    {Frame::Sun, "SunSetCivilTxt", &format::DayTexts::CivilSet, 2, 2},
    {Frame::Sun, "SunSetNautTxt", &format::DayTexts::NauticalSet, 2, 3},
    {Frame::Sun, "SunSetAstroTxt", &format::DayTexts::AstroSet, 2, 4},
    {Frame::Sun, "SunTransitTxt", &format::DayTexts::SunTransit, 3, 1},
    {Frame::Moon, "MoonRiseTxt", &format::DayTexts::MoonRise, 0, 1},
    {Frame::Moon, "MoonSetTxt", &format::DayTexts::MoonSet, 1, 1},
    {Frame::Moon, "MoonTransitTxt", &format::DayTexts::MoonTransit, 2, 1},
};

// The positions, refreshed every second.
struct PositionFieldRow {
    Frame frame;
    const char* name;
    // Member pointer into format::PositionTexts, read by ShowPositions on each refresh.
    std::string format::PositionTexts::*text;
    int row, column;
};

// The sun's azimuth value is in column 3, right of its caption in column 2, with the direction in
// column 4. The moon's direction is in column 2 beside its azimuth, which is why BuildMoonFrame
// sets a minimum width on column 2.
constexpr PositionFieldRow kPositionFields[] = {
    {Frame::Sun, "AltitudTxt", &format::PositionTexts::SunAltitude, 4, 1},
    {Frame::Sun, "AzimthTxt", &format::PositionTexts::SunAzimuth, 4, 3},
    {Frame::Sun, "SunAziDirTxt", &format::PositionTexts::SunDirection, 4, 4},
    {Frame::Moon, "MoonAltTxt", &format::PositionTexts::MoonAltitude, 3, 1},
    {Frame::Moon, "MoonAziTxt", &format::PositionTexts::MoonAzimuth, 4, 1},
    {Frame::Moon, "MoonAziDirTxt", &format::PositionTexts::MoonDirection, 4, 2},
};

}  // namespace

// CustomizeWindowHint with only WindowTitleHint gives a title bar without the default system
// buttons, so closing goes through CloseWindow or Escape. Widgets are built before any timer or
// signal is connected, because the connected slots use them.
SolunarInfoWindow::SolunarInfoWindow(SettingsModel& settings, CalendarModel& calendar, const Desktop& desktop,
                                     QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      settings_(settings),
      calendar_(calendar),
      desktop_(desktop),
      hover_(new HoverClickFilter(this)) {
    setObjectName(QStringLiteral("SunMoonInfo"));
    setWindowTitle(tr("Solunar Information"));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildWidgets();

    liveUpdate_.setObjectName(QStringLiteral("SunInfoUpdate"));
    // Each tick refreshes only the position fields, through UpdateLiveFields; the day's times stay
    // as they were.
    liveUpdate_.setInterval(kLiveUpdateMs);
    connect(&liveUpdate_, &QTimer::timeout, this, &SolunarInfoWindow::UpdateLiveFields);
    liveUpdate_.start();
    // A change of the settings shows at once while the window is on screen;
    // a hidden one shows it when it comes back.
    connect(&calendar_, &CalendarModel::predictionChanged, this, [this] {
        if (isVisible()) ShowSunMoonInformation();
    });
    // One-shot timer: each button press restarts it, and when it fires RestoreButtons raises the
    // pressed buttons and hides the legend.
    buttonRestore_.setObjectName(QStringLiteral("ArrowTimer"));
    buttonRestore_.setInterval(kButtonRestoreMs);
    buttonRestore_.setSingleShot(true);
    connect(&buttonRestore_, &QTimer::timeout, this, &SolunarInfoWindow::RestoreButtons);
    connect(hover_, &HoverClickFilter::hovered, this, &SolunarInfoWindow::ShowHintFor);

    ShowSunMoonInformation();  // before the first display, so that the window opens at its full size
    // Restored after the fields are filled, so the position applies to the window's final size.
    RestoreWindowPosition(*this, settings_.Store(), kPositionName);
}

// Every label is watched, so hovering over it reaches ShowHintFor.
QLabel* SolunarInfoWindow::AddLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    hover_->Watch(label);
    return label;
}

QLabel* SolunarInfoWindow::AddValue(const QString& name, QWidget* parent) {
    QLabel* label = AddLabel(name, {}, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    // The width fits "- - - - -" plus 12, so a code text fits without growing the fixed-size
    // window.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("- - - - -")) + 12);
    return label;
}

// The hint is found later by comparing widgets, in insertion order; an empty description shows
// only the panel text.
void SolunarInfoWindow::AddHint(QWidget* widget, const QString& panel, const QString& description) {
    hints_.push_back({widget, panel, description});
    hover_->Watch(widget);
}

// The captions, times and positions of one frame, from the tables above.
void SolunarInfoWindow::AddFields(QWidget* frame, QGridLayout* grid, bool moon) {
    const Frame which = moon ? Frame::Moon : Frame::Sun;
    for (const GridCaption& caption : kCaptions) {
        if (caption.frame != which) continue;
        grid->addWidget(AddLabel(QString::fromLatin1(caption.name), tr(caption.text), frame), caption.row,
                        caption.column, caption.alignment);
    }
    for (const EventField& field : kEventFields) {
        if (field.frame != which) continue;
        QLabel* label = AddValue(QString::fromLatin1(field.name), frame);
        // Event labels go in two lists: dayFields_ is filled by ShowSunMoonInformation, and
        // eventFields_ is searched by ShowHintFor for code texts.
        dayFields_.push_back({label, field.text});
        eventFields_.push_back({label, field.text});
        grid->addWidget(label, field.row, field.column);
    }
    for (const PositionFieldRow& field : kPositionFields) {
        if (field.frame != which) continue;
        QLabel* label = AddValue(QString::fromLatin1(field.name), frame);
        // Position labels are refilled on every tick of the live timer.
        positionFields_.push_back({label, field.text});
        grid->addWidget(label, field.row, field.column);
    }
}

// The sun: rise and set in four columns (the sun itself and the three twilights).
QWidget* SolunarInfoWindow::BuildSunFrame() {
    auto* frame = new QGroupBox(tr("Sun"), this);
    frame->setObjectName(QStringLiteral("Frame2"));
    hover_->Watch(frame);
    AddFields(frame, new QGridLayout(frame), false);
    // Looked up by object name once AddFields has made it, because AddHints needs the direction
    // label.
    sunDirection_ = frame->findChild<QLabel*>(QStringLiteral("SunAziDirTxt"));
    return frame;
}

// The moon: times and position on the left, picture and phase on the right.
QWidget* SolunarInfoWindow::BuildMoonFrame() {
    auto* frame = new QGroupBox(tr("Moon"), this);
    frame->setObjectName(QStringLiteral("SolunarCalcSolunarCalc"));
    hover_->Watch(frame);
    auto* grid = new QGridLayout(frame);
    AddFields(frame, grid, true);
    // Found the same way as the sun's, for its hint.
    moonDirection_ = frame->findChild<QLabel*>(QStringLiteral("MoonAziDirTxt"));

    moonPicture_ = new MoonPictureWidget(frame, kPictureSide);
    moonPicture_->setObjectName(QStringLiteral("CurrentPhase"));
    moonAge_ = AddLabel(QStringLiteral("MoonAgeTxt"), {}, frame);
    moonPhase_ = AddLabel(QStringLiteral("MoonDescTxt"), {}, frame);
    moonDistance_ = AddLabel(QStringLiteral("MoonDistTxt"), {}, frame);
    for (QLabel* label : {moonAge_, moonPhase_, moonDistance_}) label->setAlignment(Qt::AlignCenter);
    QFont bold = moonPhase_->font();
    bold.setBold(true);
    moonPhase_->setFont(bold);
    // The picture spans rows 0 to 2 of column 3, with phase, age and distance in rows 3 to 5 below
    // it.
    grid->addWidget(moonPicture_, 0, 3, 3, 1, Qt::AlignCenter);
    grid->addWidget(moonPhase_, 3, 3);
    grid->addWidget(moonAge_, 4, 3);
    grid->addWidget(moonDistance_, 5, 3);
    grid->setColumnMinimumWidth(2, moonDirection_->minimumWidth());
    // Column 3 takes any extra width, so the times and positions stay packed on the left.
    grid->setColumnStretch(3, 1);
    return frame;
}

void SolunarInfoWindow::BuildWidgets() {
    // Date and time in use.
    QLabel* dateLabel = AddLabel(QStringLiteral("Label15"), tr("Date"), this);
    dateCaption_ = AddValue(QStringLiteral("SelectTxt"), this);
    // Kept as a member: hovering over this caption tells whether an entered or the computer's time
    // is in use.
    timeCaption_ = AddLabel(QStringLiteral("Label21"), tr("Time"), this);
    QLabel* time = AddValue(QStringLiteral("TimeTxt"), this);
    // The time is a position field, so it ticks with the positions rather than with the day's
    // times.
    positionFields_.push_back({time, &format::PositionTexts::Time});
    auto* top = new QHBoxLayout;
    top->addWidget(dateLabel);
    top->addWidget(dateCaption_, 1);
    top->addSpacing(12);
    top->addWidget(timeCaption_);
    top->addWidget(time, 1);

    sunFrame_ = BuildSunFrame();
    moonFrame_ = BuildMoonFrame();

    // The description of the field under the pointer, and the legend of the codes.
    description_ = new QLabel(this);
    description_->setObjectName(QStringLiteral("TwlightInfo"));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setFrameStyle(QFrame::StyledPanel);
    // The code characters of this legend are the ones StartsWithCode recognises.
    legend_ = new QLabel(tr("**** Always above - - - -  No Rise or Set ____  Always below"), this);
    legend_->setObjectName(QStringLiteral("LabelLegend"));
    legend_->setAlignment(Qt::AlignCenter);
    legend_->setWordWrap(true);
    // Both show in a band of their own under the buttons, which they must
    // not cover: the pointer goes from a field to the Time, Effect and
    // Report buttons.
    noteBand_ = new QWidget(this);
    // The band is an empty placeholder in the layout; the two notes are not in any layout, and
    // ShowNote lays them over its rectangle.
    noteBand_->setObjectName(QStringLiteral("NoteBand"));
    for (QLabel* label : {description_, legend_}) {
        // A filled background keeps whatever lies under the note's rectangle from showing through.
        label->setAutoFillBackground(true);
        label->setMargin(4);
        label->hide();
    }

    timeButton_ = PictureButton(QStringLiteral("TimeButton"), tr("Time"), ClockIcon(), this);
    effectButton_ = PictureButton(QStringLiteral("EffectButton"), tr("Effect"), EffectIcon(), this);
    reportButton_ = PictureButton(QStringLiteral("GenerateReport"), tr("Report"), ReportIcon(), this);
    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setObjectName(QStringLiteral("CommandClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(timeButton_);
    buttons->addWidget(effectButton_);
    buttons->addWidget(reportButton_);
    auto* logTrip = new QPushButton(tr("Log a Trip"), this);
    logTrip->setObjectName(QStringLiteral("LogTrip"));
    logTrip->setToolTip(tr("Record a fishing trip on this day in the journal"));
    buttons->addStretch(1);
    buttons->addWidget(logTrip, 0, Qt::AlignBottom);
    buttons->addWidget(closeButton_, 0, Qt::AlignBottom);
    connect(logTrip, &QPushButton::clicked, this, [this] {
        // The calendar's day on show becomes a QDate for listeners to the trip log signal.
        const LocalDate date = calendar_.DayOnShow();
        emit tripLogRequested(QDate(date.Year, date.Month, date.Day));
    });
    connect(timeButton_, &QToolButton::clicked, this, &SolunarInfoWindow::OpenTimeWindow);
    connect(effectButton_, &QToolButton::clicked, this, &SolunarInfoWindow::RequestEffect);
    connect(reportButton_, &QToolButton::clicked, this, &SolunarInfoWindow::GenerateReport);
    connect(closeButton_, &QPushButton::clicked, this, &SolunarInfoWindow::CloseWindow);
    // Escape clicks Close, so it runs the same CloseWindow path.
    new QShortcut(QKeySequence::Cancel, this, closeButton_, &QPushButton::click);

    statusBar_ = new KeyedStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    // The panel with the empty key takes the hints; clicking any panel calls ToggleLegend, which
    // acts only on key "L".
    statusBar_->AddPanel({}, {});
    statusBar_->AddPanel(QStringLiteral("L"), tr("LG: the legend of the codes, ON when shown, OFF when hidden; click to show or hide it"));
    statusBar_->SetPanelText(kLegendPanel, QStringLiteral("LG OFF"));
    connect(statusBar_, &KeyedStatusBar::panelClicked, this, &SolunarInfoWindow::ToggleLegend);

    auto* layout = new QVBoxLayout(this);
    // The window always takes its size hint, so labels and the note band must not change size
    // while it is open.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(top);
    layout->addWidget(sunFrame_);
    layout->addWidget(moonFrame_);
    layout->addLayout(buttons);
    layout->addWidget(noteBand_);
    layout->addWidget(statusBar_);
    // No bottom margin, so the status bar meets the window's lower edge.
    layout->setContentsMargins(8, 8, 8, 0);
    hover_->Watch(this);

    AddHints();
    // Must follow AddHints, because the band's height is measured over every hint description.
    FitNoteBand();
}

// As tall as the longest note at the window's width, so that no note
// overflows it and the window keeps its size.
void SolunarInfoWindow::FitNoteBand() {
    const QMargins margins = layout()->contentsMargins();
    // The width the notes will have: the layout's hinted width less the side margins. For example
    // a width of 500 with margins of 8 and 8 gives 484.
    const int width = layout()->sizeHint().width() - margins.left() - margins.right();
    QStringList notes{legend_->text()};
    for (const Hint& hint : hints_) notes << hint.description;
    int height = 0;
    for (const QString& note : notes) {
        // Each note is set on description_ in turn, so that heightForWidth measures it with the
        // word wrap and margin it is shown with.
        description_->setText(note);
        height = std::max(height, description_->heightForWidth(width));
    }
    // Left empty; the band keeps the tallest height found.
    description_->clear();
    noteBand_->setFixedHeight(height);
}

// The hints of status panel 1 and the longer descriptions, gathered so that a
// translator finds them together.
void SolunarInfoWindow::AddHints() {
    // Finds a caption label by the object name given in the caption tables.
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
    AddHint(sunDirection_, tr("Direction"), tr("Compass direction of Sun Azimuth."));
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
    AddHint(moonDirection_, tr("Direction"), tr("Compass direction of Moon Azimuth."));
    AddHint(moonAge_, tr("Moon Age"),
            tr("Day zero of Moon Age is the day of the New Moon, the age is calculated in days since the New Moon."));
    AddHint(moonPhase_, tr("Moon Phase"), tr("The current Moon Phase description."));
    AddHint(moonDistance_, tr("Distance to Moon from Earth"),
            tr("The approximate distance of the Moon from Earth as at 12:00hrs Universal Time on the date selected."));
    AddHint(moonPicture_, tr("Moon Illumination"),
            tr("Approximate Moon image for your timezone and hemisphere settings."));
    // Hints without a description only set the status panel; ShowHintFor skips ShowDescription
    // when the description is empty.
    AddHint(named("Label15"), tr("Date selected from Main display"));
    AddHint(timeButton_, tr("Customize Solunar Time"));
    AddHint(effectButton_, tr("Display Solunar Effect"));
    AddHint(reportButton_, tr("Click to Generate Solunar Report"));
    AddHint(closeButton_, tr("Close Solunar Information"));
}

// A time counts only while the time window is open and visible; otherwise no time is passed on and
// the calendar model uses its own. Seconds are always zero.
std::optional<solunar::ClockTime> SolunarInfoWindow::ChosenTime() const {
    if (!timeWindow_ || !timeWindow_->isVisible()) return std::nullopt;
    return solunar::ClockTime{timeWindow_->Clock().Hrs, timeWindow_->Clock().Mins, 0};
}

void SolunarInfoWindow::ShowSunMoonInformation() {
    // The Solunar Effect window joins through this signal; until something
    // listens, its button offers nothing.
    effectButton_->setEnabled(isSignalConnected(QMetaMethod::fromSignal(&SolunarInfoWindow::effectRequested)));
    reportButton_->setEnabled(!report_.isNull());

    // Computes first, then keeps the texts in texts_, so that later hovers test codes against what
    // is on show.
    calendar_.ComputeDayOnShow(ChosenTime());
    const solunar::Day& day = calendar_.ComputedDay();
    texts_ = format::TextsOf(day);
    // The date, the moon's age, phase and distance in the window's language.
    dateCaption_->setText(DayDateText(day.Date.Year, day.Date.Month, day.Date.Day));
    // Each day field reads its own member of texts_ through the pointer the table gave it.
    for (const DayField& field : dayFields_) field.label->setText(Q(texts_.*field.text));
    moonAge_->setText(MoonAgeText(day.MoonAgeDays));
    moonPhase_->setText(TranslatedPhrase(texts_.MoonPhase));
    moonDistance_->setText(MoonDistanceText(day.MoonDistanceKm));
    // The stored pictures are drawn as the north sees them; the index already
    // holds the hemisphere.
    moonPicture_->SetIllumination(day.MoonPicture, "N");
    // Positions come from the same computed day, so they match the times just shown.
    ShowPositions(day.Positions);
}

void SolunarInfoWindow::UpdateLiveFields() {
    // Only the positions move to the chosen or current time; the day's times stay as last
    // computed.
    calendar_.MovePositionsTo(ChosenTime());
    ShowPositions(calendar_.ComputedDay().Positions);
}

void SolunarInfoWindow::ShowPositions(const solunar::SkyPositions& positions) {
    const format::PositionTexts texts = format::TextsOf(positions);
    for (const PositionField& field : positionFields_) field.label->setText(Q(texts.*field.text));
}

bool SolunarInfoWindow::event(QEvent* event) {
    // Each activation refills the whole day, clears the hint panel and hides the legend.
    if (event->type() == QEvent::WindowActivate) {
        ShowSunMoonInformation();
        statusBar_->SetPanelText(kHintPanel, {});
        legend_->hide();
    }
    return QWidget::event(event);
}

void SolunarInfoWindow::OpenTimeWindow() {
    // The button looks pressed until the restore timer fires; focus moves to Close, so the button
    // does not keep it.
    timeButton_->setDown(true);
    buttonRestore_.start();
    closeButton_->setFocus();
    // The time window is made once and parented here: changes to its time refresh the positions at
    // once, and moving the pointer over it clears this window's description.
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

void SolunarInfoWindow::RequestEffect() {
    effectButton_->setDown(true);
    buttonRestore_.start();
    // Held until the emit returns, so the busy pointer shows while listeners handle the request.
    const BusyPointer busy;
    closeButton_->setFocus();
    emit effectRequested();
}

void SolunarInfoWindow::SetReportGenerator(ReportGenerator* report) {
    report_ = report;
    reportButton_->setEnabled(report != nullptr);
}

// A failed start raises the button at once; otherwise it stays down until the restore timer fires,
// and while it is down ShowDescription shows nothing.
void SolunarInfoWindow::GenerateReport() {
    if (!report_) return;
    reportButton_->setDown(true);
    buttonRestore_.start();
    if (!report_->Generate(*this, *statusBar_, report::ReportKind::Info, calendar_.ShownDay())) reportButton_->setDown(false);
}

void SolunarInfoWindow::RestoreButtons() {
    timeButton_->setDown(false);
    effectButton_->setDown(false);
    reportButton_->setDown(false);
    // Brings back the Report button that a hover over the time caption hid.
    reportButton_->show();
    legend_->hide();
}

void SolunarInfoWindow::CloseWindow() {
    // Reset on every close, before listeners hear of the closing.
    settings_.Change([](UserSettings& s) { s.MoonAgeDayLightSaving = false; });
    emit closing();
    if (timeWindow_) timeWindow_->close();
    // With WA_DeleteOnClose the window is deleted later, after this method returns, so
    // parentWidget can still be read and activated.
    close();
    if (QWidget* main = parentWidget()) main->activateWindow();
}

void SolunarInfoWindow::ToggleLegend(const QString& panelKey) {
    // Clicks on any other panel are ignored.
    if (panelKey != QLatin1String("L")) return;
    if (legend_->isHidden()) {
        ShowNote(*legend_);
    } else {
        legend_->hide();
    }
    // Set from the legend's state after the toggle.
    statusBar_->SetPanelText(kLegendPanel, legend_->isHidden() ? QStringLiteral("LG OFF") : QStringLiteral("LG ON"));
}

void SolunarInfoWindow::ClearDescription() {
    description_->clear();
    // Brings back the Report button that a hover over the time caption may have hidden.
    reportButton_->show();
}

void SolunarInfoWindow::ShowNote(QLabel& note) {
    // The note takes the band's rectangle and is raised above it, so it covers the band and not
    // the buttons.
    note.setGeometry(noteBand_->geometry());
    note.show();
    note.raise();
}

void SolunarInfoWindow::ShowDescription(const QString& description) {
    // While a report is being made, a hover empties the description instead of showing it.
    if (reportButton_->isDown()) {
        // A report is being made: the page takes the moment's texts.
        description_->clear();
        return;
    }
    // In its own band: the Report button no longer gives way to it.
    description_->setText(description);
    ShowNote(*description_);
}

void SolunarInfoWindow::ShowHintFor(QWidget* widget) {
    // Checks go in order: event times, the time caption, the window and its frames, then the hint
    // list; the first match decides. For example, hovering SunRiseTxt when texts_.SunRise starts
    // with '*' clears panel 1 and shows the legend, which RestoreButtons hides once the timer
    // fires.
    const auto event = std::find_if(eventFields_.begin(), eventFields_.end(),
                                    [widget](const DayField& field) { return field.label == widget; });
    if (event != eventFields_.end()) {
        // A code stands where the event does not happen: the legend explains it.
        if (StartsWithCode(texts_.*event->text)) {
            statusBar_->SetPanelText(kHintPanel, {});
            ShowNote(*legend_);
            buttonRestore_.start();
        }
        // An event time that is a real time shows nothing.
        return;
    }
    if (widget == timeCaption_) {
        const bool entered = timeWindow_ && timeWindow_->isVisible();
        statusBar_->SetPanelText(kHintPanel, entered ? tr("Solunar Time entered") : tr("Current computer Time"));
        // Hidden until ClearDescription, RestoreButtons or a hover over the window or a frame
        // shows it again.
        reportButton_->hide();
        return;
    }
    if (widget == this || widget == sunFrame_ || widget == moonFrame_) {
        statusBar_->SetPanelText(kHintPanel, {});
        description_->hide();
        reportButton_->show();
        // Only the window's own background releases the Time and Effect buttons; the frames do
        // not.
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
