#include "journal/JournalDays.h"

#include <map>
#include <memory>
#include <mutex>

#include "core/MonthPrediction.h"
#include "core/PhaseSettingDays.h"
#include "core/PhaseTable.h"
#include "core/ZoneInForce.h"
#include "format/MonthFormat.h"
#include "solunar/Day.h"
#include "solunar/DayInZone.h"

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

// What every day asked about shares: the settings read once, the zone's
// rules looked up once, the phase tables loaded once, and each month's
// categories predicted once. The long part, the moon's day, is computed
// outside the lock.
class PredictedDays {
public:
    explicit PredictedDays(const UserSettings& user)
        : settings_(user),
          lengths_{user.ActivityMajorPeriod, user.ActivityMinorPeriod, user.ActivityTimeAdjustment},
          zone_(user.Zone),
          phases_(LoadPhaseTable()),
          gradient_(InitializePhaseGradientArray()) {}

    // May be called from several threads at once.
    DayContext operator()(const LocalDate& date, const JournalPlace& place) {
        DayContext context;
        UtcOffset offset;
        {
            const std::lock_guard lock(sharing_);
            const MonthDays& month = MonthOf(date);
            context.Category = month.Digits[static_cast<std::size_t>(date.Day - 1)] - '0';
            context.Slot = month.Slots[static_cast<std::size_t>(date.Day)];
            offset = zone_.OffsetOn(date);
        }
        // The periods as the day's own computation places them: with the
        // offset in force on the date, and on a day the clocks change, each
        // on the clocks of its own instant, as `day` shows them.
        const astro::Place at{place.Latitude, place.Longitude, offset};
        solunar::SolunarPeriods periods = solunar::ComputeMoonDay(date, at, lengths_).Periods;
        {
            const std::lock_guard lock(sharing_);
            solunar::ShowPeriodsInOwnOffsets(periods, date, offset, zone_);
        }
        AddPeriod(periods.Major1, context.Major);
        AddPeriod(periods.Major2, context.Major);
        AddPeriod(periods.Minor1, context.Minor);
        AddPeriod(periods.Minor2, context.Minor);
        return context;
    }

private:
    const MonthDays& MonthOf(const LocalDate& date) {
        const std::pair key{date.Year, date.Month};
        auto found = months_.find(key);
        if (found != months_.end()) return found->second;
        const MonthPrediction prediction =
            PredictMonth(phases_, gradient_, CalendarMonthRequest(settings_, date.Year, date.Month));
        MonthDays month{format::CategoryDigits(prediction), SettingDaysOf(prediction, settings_.PhaseTiming)};
        return months_.emplace(key, std::move(month)).first->second;
    }

    UserSettings settings_;
    solunar::SolunarLengths lengths_;
    ZoneInForce zone_;
    PhaseTable phases_;
    IlluminationGradient gradient_;
    std::mutex sharing_;  // the months and the zone's rules
    std::map<std::pair<int, int>, MonthDays> months_;
};

}  // namespace

DayContextSource JournalDays(const UserSettings& user) {
    // The source is copied about as a std::function; the months it has
    // predicted stay shared between the copies.
    auto days = std::make_shared<PredictedDays>(user);
    return [days](const LocalDate& date, const JournalPlace& place) { return (*days)(date, place); };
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
