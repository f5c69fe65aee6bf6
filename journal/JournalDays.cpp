#include "journal/JournalDays.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <thread>
#include <tuple>

#include "core/MonthPrediction.h"
#include "core/PhaseSettingDays.h"
#include "core/PhaseTable.h"
#include "core/ZoneInForce.h"
#include "solunar/Day.h"
#include "solunar/DayInZone.h"

namespace corvane::journal {

namespace {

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

// The zones of the places asked about, each's rules looked up once.
class Zones {
public:
    const ZoneInForce& Of(const ZoneChoice& choice) {
        for (const ZoneInForce& zone : zones_) {
            if (zone.Choice() == choice) return zone;
        }
        return zones_.emplace_back(choice);
    }

private:
    std::deque<ZoneInForce> zones_;  // a journal's few places share few zones
};

// What every day asked about shares: the settings read once, each zone's
// rules looked up once, the phase tables loaded once, and each month's
// categories predicted once on each clock.
class PredictedDays {
public:
    PredictedDays(const UserSettings& user, PeriodCentreCache& centres)
        : settings_(user),
          centres_(centres),
          lengths_{user.ActivityMajorPeriod, user.ActivityMinorPeriod, user.ActivityTimeAdjustment},
          phases_(LoadPhaseTable()),
          gradient_(InitializePhaseGradientArray()) {}

    // The day on the clock of its place.
    DayContext operator()(const LocalDate& date, const Site& place) {
        DayContext context;
        const ZoneInForce& zone = zones_.Of(place.Zone);
        const DayRating& rating = MonthOf(date, zone)[static_cast<std::size_t>(date.Day)];
        context.Category = static_cast<int>(ShownCategory(rating));
        context.Slot = rating.source;
        // The periods as the day's own computation places them: with the
        // offset in force on the date, and on a day the clocks change in real
        // time, each end on the clocks of its own instant, as `day` shows them.
        const ZoneFacts& facts = ZoneFactsOn(date, zone);
        const astro::Observer where{place.Latitude, place.Longitude};
        const solunar::SolunarPeriods periods =
            facts.ClocksChange ? solunar::PeriodsInZone(date, where, zone, lengths_)
                               : solunar::PlaceSolunarPeriods(CentresOf(date, where, facts.Offset), lengths_);
        AddPeriod(periods.Major1, context.Major);
        AddPeriod(periods.Major2, context.Major);
        AddPeriod(periods.Minor1, context.Minor);
        AddPeriod(periods.Minor2, context.Minor);
        return context;
    }

private:
    // The moon's searches of the day at the place, from the cache or made and kept there.
    solunar::PeriodCentres CentresOf(const LocalDate& date, const astro::Observer& where, UtcOffset offset) {
        const CentreDay day{date, where.LatitudeDeg, where.LongitudeDeg, offset};
        if (std::optional<solunar::PeriodCentres> kept = centres_.Find(day)) return *kept;
        const solunar::PeriodCentres found = solunar::ComputePeriodCentres(date, where, offset);
        centres_.Add(day, found);
        return found;
    }

    struct ZoneFacts {
        LocalDate Date;
        const ZoneInForce* Zone = nullptr;
        UtcOffset Offset;  // in force on the date
        bool ClocksChange = false;
    };

    // Days are asked about in order of their dates (see RateOutings), so one
    // date's zone facts serve each place on that clock asked about on it.
    const ZoneFacts& ZoneFactsOn(const LocalDate& date, const ZoneInForce& zone) {
        if (!zoneFacts_ || zoneFacts_->Date != date || zoneFacts_->Zone != &zone) {
            zoneFacts_ = ZoneFacts{date, &zone, zone.OffsetOn(date), zone.ClocksChangeOn(date)};
        }
        return *zoneFacts_;
    }

    const DayRatings& MonthOf(const LocalDate& date, const ZoneInForce& zone) {
        const std::tuple key{&zone, date.Year, date.Month};
        auto found = months_.find(key);
        if (found != months_.end()) return found->second;
        MonthRequest request = CalendarMonthRequest(settings_, date.Year, date.Month);
        request.Zone = zone.Choice();
        const MonthPrediction prediction = PredictMonth(phases_, gradient_, request, zone);
        return months_.emplace(key, prediction.Ratings).first->second;
    }

    UserSettings settings_;
    PeriodCentreCache& centres_;
    solunar::SolunarLengths lengths_;
    Zones zones_;
    PhaseTable phases_;
    IlluminationGradient gradient_;
    std::map<std::tuple<const ZoneInForce*, int, int>, DayRatings> months_;
    std::optional<ZoneFacts> zoneFacts_;
};

// A thread of its own is worth it only for this many days.
constexpr std::size_t kDaysWorthAThread = 64;

// The moon's searches of the outings' days that `centres` lacks. Each is a
// long computation of its own inputs, so a long journal's are spread over
// the processor's cores.
void SearchMissingDays(std::span<const Outing> outings, PeriodCentreCache& centres) {
    // Each date and place once, however many outings share it, on its place's clock.
    Zones zones;
    struct Asked {
        CentreDay Day;
        const ZoneInForce* Zone;
    };
    std::vector<Asked> asked;
    asked.reserve(outings.size());
    for (const Outing& outing : outings) {
        asked.push_back({{outing.Date, outing.Place.Latitude, outing.Place.Longitude, {}}, &zones.Of(outing.Place.Zone)});
    }
    const auto key = [](const Asked& a) { return std::tuple{a.Day.Date, a.Zone, a.Day.Latitude, a.Day.Longitude}; };
    // Iterator forms: clang's ranges do not yet take the library's subrange.
    std::sort(asked.begin(), asked.end(), [&](const Asked& a, const Asked& b) { return key(a) < key(b); });
    asked.erase(std::unique(asked.begin(), asked.end(), [&](const Asked& a, const Asked& b) { return key(a) == key(b); }),
                asked.end());

    std::vector<CentreDay> missing;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        CentreDay& day = asked[i].Day;
        const bool sameClock = i > 0 && asked[i - 1].Day.Date == day.Date && asked[i - 1].Zone == asked[i].Zone;
        day.Offset = sameClock ? asked[i - 1].Day.Offset : asked[i].Zone->OffsetOn(day.Date);
        // A day the clocks change is placed in real time, not from kept centres.
        if (asked[i].Zone->ClocksChangeOn(day.Date)) continue;
        if (!centres.Find(day)) missing.push_back(day);
    }

    std::vector<solunar::PeriodCentres> found(missing.size());
    std::atomic<std::size_t> next{0};
    const auto search = [&] {
        for (std::size_t i = next++; i < missing.size(); i = next++) {
            const CentreDay& day = missing[i];
            found[i] = solunar::ComputePeriodCentres(day.Date, {day.Latitude, day.Longitude}, day.Offset);
        }
    };
    {
        // The calling thread is one of them.
        const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
        const std::size_t threads = std::clamp<std::size_t>(missing.size() / kDaysWorthAThread, 1, cores);
        std::vector<std::jthread> helpers;
        for (std::size_t helper = 1; helper < threads; ++helper) helpers.emplace_back(search);
        search();
    }  // the helpers finish here
    for (std::size_t i = 0; i < missing.size(); ++i) centres.Add(missing[i], found[i]);
}

}  // namespace

DayContextSource JournalDays(const UserSettings& user, PeriodCentreCache& centres) {
    // The source is copied about as a std::function; the months it has
    // predicted stay shared between the copies.
    auto days = std::make_shared<PredictedDays>(user, centres);
    return [days](const LocalDate& date, const Site& place) { return (*days)(date, place); };
}

std::vector<RatedOuting> RateJournal(std::span<const Outing> outings, const UserSettings& settings,
                                     const std::filesystem::path& centresFile, SearchesKept kept) {
    PeriodCentreCache centres = kept == SearchesKept::Added ? PeriodCentreCache::Open(centresFile)
                                                            : PeriodCentreCache::OpenForReading(centresFile);
    SearchMissingDays(outings, centres);
    std::vector<RatedOuting> rated = RateOutings(outings, JournalDays(settings, centres));
    centres.Save();
    return rated;
}

void SearchDaysAhead(std::span<const Outing> outings, const std::filesystem::path& centresFile) {
    PeriodCentreCache centres = PeriodCentreCache::Open(centresFile);
    SearchMissingDays(outings, centres);
    centres.Save();
}

SettingDigits DigitsOfSettings(const PhaseSettings& settings) {
    SettingDigits digits{};
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        const std::array<int, 7> categories = CategoriesOfSetting(SettingOf(settings, static_cast<Phase>(phase)));
        // A day without a category counts as the poorest, as the calendar shows it.
        for (std::size_t day = 0; day < categories.size(); ++day) {
            digits[static_cast<std::size_t>(phase)][day] = categories[day] == 0 ? 4 : categories[day];
        }
    }
    return digits;
}

PhaseSettings SettingsOfDigits(const SettingDigits& digits) {
    PhaseSettings settings;
    for (int phase = 0; phase < kPhaseCount; ++phase) {
        std::string& setting = SettingOf(settings, static_cast<Phase>(phase));
        for (int digit : digits[static_cast<std::size_t>(phase)]) setting += static_cast<char>('0' + digit);
    }
    return settings;
}

}  // namespace corvane::journal
