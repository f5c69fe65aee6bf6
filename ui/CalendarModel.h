#pragma once

#include <QObject>
#include <optional>

#include "base/CivilTime.h"
#include "core/MonthPrediction.h"
#include "core/PhaseTable.h"
#include "core/SettingsModel.h"
#include "format/DayFormat.h"
#include "solunar/Day.h"

namespace corvane::ui {

class Desktop;

// What the windows share beside the settings: the month on show, as numbers,
// and its prediction under the settings in force; the day picked in the
// calendar and its computation. The windows read it here and hear of
// changes by its signals.
class CalendarModel final : public QObject {
    Q_OBJECT
public:
    // The desktop's clock gives today, the day on show before a pick.
    CalendarModel(SettingsModel& settings, const Desktop& desktop, QObject* parent = nullptr);

    const PhaseTable& Table() const { return table_; }

    // The month on show, 1..12, and its year; 0 for both before one is shown.
    int Year() const { return year_; }
    int Month() const { return month_; }
    bool HasMonth() const { return month_ > 0; }
    // Puts `month` (1..12) of `year` on show, the year held within the supported years.
    void ShowMonth(int year, int month);
    // The month on show as the settings in force predict it; empty before a
    // month is shown. Predicted when first read after the month or the settings changed.
    const MonthPrediction& Prediction() const;

    // The day picked in the calendar; none before a pick.
    const std::optional<LocalDate>& SelectedDate() const { return selectedDate_; }
    // The moon age the calendar showed for it when picked.
    int SelectedMoonAge() const { return selectedMoonAge_; }
    // Picks `day` of the month on show; a day the month lacks picks nothing.
    void SelectDay(int day);

    // The day the Sun and Moon windows show: the one picked, or today at the place before a pick.
    LocalDate DayOnShow() const;
    // The offset in force on that day, with the stored daylight saving.
    UtcOffset DayOffset() const;
    // Computes the day on show, with the sun's and moon's positions at `time`
    // on its clock (the clock's time now when none), and keeps it.
    void ComputeDayOnShow(std::optional<solunar::ClockTime> time);
    // Moves the kept day's positions to `time` (now when none): the one-second refresh.
    void MovePositionsTo(std::optional<solunar::ClockTime> time);
    // The day as last computed, each event in the offset in force at its instant.
    const solunar::Day& ComputedDay() const { return day_; }
    // The computed day with its place and zone, for the reports.
    day::DayResult ShownDay() const;

signals:
    // Another month is on show.
    void monthChanged();
    // The settings in force changed: the month on show is predicted again
    // when next read. Said once on the next turn of the event loop, however
    // many changes a window made in one go; a window that put back the values
    // in force changes nothing.
    void predictionChanged();

private:
    void SettingsChanged();
    solunar::DayRequest DayRequestAt(std::optional<solunar::ClockTime> time) const;

    SettingsModel& settings_;
    UserSettings inForce_;  // as last heard
    const Desktop& desktop_;
    PhaseTable table_;
    IlluminationGradient gradient_;
    int year_ = 0;
    int month_ = 0;
    mutable std::optional<MonthPrediction> prediction_;
    bool predictionChangePending_ = false;
    std::optional<LocalDate> selectedDate_;
    int selectedMoonAge_ = 0;
    solunar::Day day_;
};

}  // namespace corvane::ui
