#include "journal/JournalDays.h"

#include "solunar/Day.h"

#include <map>
#include <memory>

#include "core/PhaseSettingDays.h"
#include "format/MonthFormat.h"

namespace corvane::journal {

namespace {

using journal::MoonPhase;

constexpr std::array<std::pair<MoonPhase, std::string PhaseSettings::*>, journal::kPhaseCount> kPhases{{
    {MoonPhase::Full, &PhaseSettings::Full},
    {MoonPhase::Last, &PhaseSettings::Last},
    {MoonPhase::New, &PhaseSettings::New},
    {MoonPhase::First, &PhaseSettings::First},
}};

struct MonthDays {
    MonthPrediction Prediction;
    std::string Digits;                                        // the category of each day
    std::array<std::optional<journal::PhaseDay>, 32> Slots{};  // by day of the month
};

// The rating tells each day's digit but not which setting's day gave it, so
// each of the 28 days is marked best in turn, all others poorest: the days
// rated best then are the ones it rates. Days the rating fills in from two
// neighbours take the poorer one and so belong to none.
std::array<std::optional<journal::PhaseDay>, 32> SettingDaysOf(const MonthPrediction& month, PhaseTiming timing) {
    std::array<std::optional<journal::PhaseDay>, 32> slots{};
    const std::string_view timingFlag = PhaseTimingLetter(timing);
    for (const auto& [phase, member] : kPhases) {
        for (int day = 1; day <= journal::kSettingDays; ++day) {
            PhaseSettings probe{"4444444", "4444444", "4444444", "4444444"};
            (probe.*member)[static_cast<std::size_t>(day - 1)] = '1';
            const DayCategoryMarks marks =
                CreateMoonPhasePredictions(month.Slots, month.PhaseList, month.DaysInMonth, timingFlag, probe);
            for (int g = 1; g <= month.DaysInMonth; ++g) {
                if (marks[static_cast<std::size_t>(g)] == "B") {
                    slots[static_cast<std::size_t>(g)] = journal::PhaseDay{phase, day};
                }
            }
        }
    }
    return slots;
}

// A period as minutes from the day's midnight; one begun the day before
// starts below 0, one running into the next day ends after 1440.
void AddPeriod(const std::optional<solunar::PeriodTimes>& period, std::vector<journal::MinuteSpan>& spans) {
    if (!period) return;
    double start = period->StartMinute;
    double end = period->EndMinute;
    if (period->Run == solunar::PeriodRun::FromDayBefore) start -= 24 * 60;
    if (period->Run == solunar::PeriodRun::IntoNextDay) end += 24 * 60;
    spans.push_back({start, end});
}

}  // namespace

DayContextSource JournalDays(const UserSettings& user) {
    format::DaySettings settings;
    settings.Settings = user;
    settings.Lengths = {user.ActivityMajorPeriod, user.ActivityMinorPeriod, user.ActivityTimeAdjustment};
    auto months = std::make_shared<std::map<std::pair<int, int>, MonthDays>>();
    return [settings, months](const LocalDate& date, const JournalPlace& place) {
        auto found = months->find({date.Year, date.Month});
        if (found == months->end()) {
            MonthDays month;
            month.Prediction = PredictMonth(LoadPhaseTable(), InitializePhaseGradientArray(),
                                            CalendarMonthRequest(settings.Settings, date.Year, date.Month));
            month.Digits = format::CategoryDigits(month.Prediction);
            month.Slots = SettingDaysOf(month.Prediction, settings.Settings.PhaseTiming);
            found = months->emplace(std::pair{date.Year, date.Month}, std::move(month)).first;
        }
        const MonthDays& month = found->second;
        format::DaySettings here = settings;
        here.Settings.Latitude = place.Latitude;
        here.Settings.Longitude = place.Longitude;
        const solunar::Day day = solunar::ComputeDay(format::DayRequestOf(here, date, month.Prediction));

        DayContext context;
        context.Category = month.Digits[static_cast<std::size_t>(date.Day - 1)] - '0';
        context.Slot = month.Slots[static_cast<std::size_t>(date.Day)];
        AddPeriod(day.Periods.Major1, context.Major);
        AddPeriod(day.Periods.Major2, context.Major);
        AddPeriod(day.Periods.Minor1, context.Minor);
        AddPeriod(day.Periods.Minor2, context.Minor);
        return context;
    };
}

SettingDigits DigitsOfSettings(const PhaseSettings& settings) {
    SettingDigits digits{};
    for (const auto& [phase, member] : kPhases) {
        const std::array<int, 7> categories = CategoriesOfSetting(settings.*member);
        // A day without a category counts as the poorest, as the calendar shows it.
        for (std::size_t day = 0; day < categories.size(); ++day) {
            digits[static_cast<std::size_t>(phase)][day] = categories[day] == 0 ? 4 : categories[day];
        }
    }
    return digits;
}

PhaseSettings SettingsOfDigits(const SettingDigits& digits) {
    PhaseSettings settings;
    for (const auto& [phase, member] : kPhases) {
        for (int digit : digits[static_cast<std::size_t>(phase)]) (settings.*member) += static_cast<char>('0' + digit);
    }
    return settings;
}

}  // namespace corvane::journal
