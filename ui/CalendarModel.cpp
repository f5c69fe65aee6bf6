/*
 * Holds what the windows share: the month on show, its prediction, the picked day and that day's
 * computation. The constructor registers a settings callback; SettingsChanged drops the cached
 * prediction and posts a single queued predictionChanged. Prediction() fills the cache on its
 * first read after ShowMonth or a settings change cleared it. ComputeDayOnShow must run before
 * ComputedDay or ShownDay reflect the current day, and MovePositionsTo then only refreshes that
 * day's positions.
 */
#include "ui/CalendarModel.h"

#include <QPointer>

#include "base/CalendarDate.h"
#include "day/DayComputation.h"
#include "solunar/DayInZone.h"
#include "ui/MonthNavigation.h"
#include "ui/PlaceClock.h"

namespace corvane::ui {

CalendarModel::CalendarModel(SettingsModel& settings, const Desktop& desktop, QObject* parent)
    : QObject(parent),
      settings_(settings),
      inForce_(settings.Values()),
      desktop_(desktop),
      table_(LoadPhaseTable()),
      gradient_(InitializePhaseGradientArray()) {
    // The settings outlive the windows: a model gone hears nothing more.
    settings_.OnChange([model = QPointer<CalendarModel>(this)] {
        // The QPointer becomes null once the model is destroyed, so the callback does nothing
        // after that.
        if (model) model->SettingsChanged();
    });
}

void CalendarModel::SettingsChanged() {
    // Comparing with the values last heard means that changing a value and putting it back emits
    // nothing.
    if (settings_.Values() == inForce_) return;
    inForce_ = settings_.Values();
    prediction_.reset();
    // The cache is cleared on every change, but the flag stays set until the posted lambda runs,
    // so several changes in one turn of the event loop give one signal.
    if (predictionChangePending_) return;
    predictionChangePending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            predictionChangePending_ = false;
            emit predictionChanged();
        },
        Qt::QueuedConnection);
}

void CalendarModel::ShowMonth(int year, int month) {
    year = ClampDisplayYear(year);
    // The comparison comes after clamping, so an out-of-range year that clamps to the year on
    // show, with the same month, changes nothing and emits nothing.
    if (year == year_ && month == month_) return;
    year_ = year;
    month_ = month;
    prediction_.reset();
    emit monthChanged();
}

const MonthPrediction& CalendarModel::Prediction() const {
    // prediction_ is mutable so that this const read can fill the cache; with no month shown it
    // holds an empty prediction.
    if (!prediction_) {
        prediction_ = HasMonth() ? PredictMonth(table_, gradient_, CalendarMonthRequest(settings_.Values(), year_, month_))
                                 : MonthPrediction{};
    }
    return *prediction_;
}

void CalendarModel::SelectDay(int day) {
    const MonthPrediction& month = Prediction();
    // A day outside 1..DaysInMonth leaves any earlier pick in place.
    if (day < 1 || day > month.DaysInMonth) return;
    selectedDate_ = LocalDate{month.Year, month.Month, day};
    selectedMoonAge_ = MoonAgeOfDay(month, day);
}

LocalDate CalendarModel::DayOnShow() const {
    return selectedDate_.value_or(PlaceNow(desktop_, settings_.Values().Place.Zone).Date());
}

UtcOffset CalendarModel::DayOffset() const { return ZoneInForce(settings_.Values().Place.Zone).OffsetOn(DayOnShow()); }

solunar::DayRequest CalendarModel::DayRequestAt(std::optional<solunar::ClockTime> time) const {
    day::DaySettings settings;
    settings.Settings = settings_.Values();
    // With no time given, the place's clock now supplies hour, minute and second.
    if (!time) {
        const DateTime now = PlaceNow(desktop_, settings.Settings.Place.Zone);
        time = {now.Hour, now.Minute, now.Second};
    }
    settings.Hour = time->Hour;
    settings.Minute = time->Minute;
    settings.Second = time->Second;
    return day::DayRequestOf(settings, DayOnShow());
}

void CalendarModel::ComputeDayOnShow(std::optional<solunar::ClockTime> time) {
    solunar::DayRequest r = DayRequestAt(time);
    // The month of the day, as the calendar rates it: its principal phases
    // refine the phase, and its cell gives the day's age as the settings
    // give it now, not as it was when the day was picked.
    if (kSupportedYears.Contains(r.Date.Year)) {
        // A day in the month on show reuses the cached prediction; any other supported month is
        // predicted here and not cached.
        const bool monthOnShow = r.Date.Year == year_ && r.Date.Month == month_;
        const MonthPrediction month =
            monthOnShow ? Prediction()
                        : PredictMonth(table_, gradient_, CalendarMonthRequest(settings_.Values(), r.Date.Year, r.Date.Month));
        r.Phases = month.Phases.Slots;
        r.MoonAgeDays = MoonAgeOfDay(month, r.Date.Day);
    } else {
        // Outside the supported years no month is predicted, so the age stored at the pick is
        // used, which is 0 if no pick was made.
        r.MoonAgeDays = selectedMoonAge_;
    }
    day_ = solunar::ComputeDayInZone(r, ZoneInForce(settings_.Values().Place.Zone));
}

void CalendarModel::MovePositionsTo(std::optional<solunar::ClockTime> time) {
    // Only the positions are replaced; the rest of day_ stays as ComputeDayOnShow left it.
    day_.Positions = solunar::PositionsInZone(DayRequestAt(time), ZoneInForce(settings_.Values().Place.Zone));
}

day::DayResult CalendarModel::ShownDay() const {
    const UserSettings& values = settings_.Values();
    day::DayResult result;
    result.Day = day_;
    result.Day.Date = DayOnShow();
    result.Place = values.Place;
    result.NoonOffset = DayOffset();
    result.Hemisphere = values.Hemisphere;
    return result;
}

}  // namespace corvane::ui
