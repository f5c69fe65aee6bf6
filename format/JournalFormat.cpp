/*
 * Writes the journal's outings, its catch statistics and a proposed calibration as aligned text
 * tables or as single-line JSON. Text rows are laid out with snprintf into fixed buffers. The JSON
 * forms build ordered objects so keys keep insertion order, and they pass through JsonText so bad
 * UTF-8 is replaced rather than thrown on. Each CatchRate goes through AddRate, with absent rates
 * and intervals as JSON null. Categories are addressed by digits 1 to 4 and stored at index digit
 * minus one.
 */
#include "format/JournalFormat.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "base/CivilTime.h"
#include "format/JsonText.h"
#include "format/PhaseSettingsFormat.h"

namespace corvane::format {

namespace {

using journal::CatchRate;
using journal::Verdict;

// An absent value becomes JSON null rather than a missing key, so every rate object carries the
// same keys.
nlohmann::ordered_json OptionalNumber(const std::optional<double>& value) {
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

void AddRate(nlohmann::ordered_json& object, const CatchRate& rate) {
    object["outings"] = rate.Outings;
    object["hours"] = rate.Hours;
    object["catch"] = rate.Catch;
    object["rate"] = OptionalNumber(rate.Rate);
    object["rate_low"] = OptionalNumber(rate.RateLow);
    object["rate_high"] = OptionalNumber(rate.RateHigh);
}

// Fixed-point with `places` decimals: Decimal(2.5, 2) is "2.50".
std::string Decimal(double value, int places) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

// "2.50 an hour (1.20 to 4.60)".
std::string RateText(const CatchRate& rate) {
    // Dereferences Rate, RateLow and RateHigh, so it may only be given a rate whose three values
    // are present.
    return Decimal(*rate.Rate, 2) + " an hour (95 % interval " + Decimal(*rate.RateLow, 2) + " to " +
           Decimal(*rate.RateHigh, 2) + ")";
}

}  // namespace

void WriteOutingsText(std::span<const journal::Outing> outings, std::ostream& out) {
    char line[160];
    // The heading uses the same widths as the rows below (id 6, date 10, start 5, hours 6, catch
    // 5, species 20), so the columns line up.
    std::snprintf(line, sizeof line, "%6s  %-10s  %-5s  %6s  %5s  %-20s  %s\n", "id", "date", "start", "hours", "catch",
                  "species", "place");
    out << line;
    for (const journal::Outing& outing : outings) {
        std::snprintf(line, sizeof line, "%6lld  %-10s  %-5s  %6s  %5d  ", static_cast<long long>(outing.Id),
                      IsoDate(outing.Date).c_str(), journal::StartTimeText(outing.StartMinute).c_str(),
                      journal::HoursText(outing.Hours).c_str(), outing.Catch);
        // The species is padded by hand to 20 characters, so a longer name is written in full and
        // only pushes the place further right.
        out << line << outing.Species << std::string(outing.Species.size() < 20 ? 20 - outing.Species.size() : 0, ' ')
            << "  " << outing.Place.Name << '\n';
    }
}

void WriteOutingsJson(std::span<const journal::Outing> outings, std::ostream& out) {
    // Starting from an explicit array makes an empty journal write "[]" rather than null.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const journal::Outing& outing : outings) {
        array.push_back({
            {"id", outing.Id},
            {"date", IsoDate(outing.Date)},
            {"start", journal::StartTimeText(outing.StartMinute)},
            {"hours", outing.Hours},
            {"catch", outing.Catch},
            {"species", outing.Species},
            {"location", outing.Place.Name},
            {"latitude", outing.Place.Latitude},
            {"longitude", outing.Place.Longitude},
            {"notes", outing.Notes},
            {"created", journal::InstantText(outing.Created)},
            {"changed", journal::InstantText(outing.Changed)},
        });
    }
    // Text the user typed may not be valid UTF-8; it is shown, not refused.
    out << JsonText(array) << '\n';
}

// None falls through to "none", as does any value outside the listed ones.
std::string_view PeriodName(journal::OutingPeriod period) {
    switch (period) {
        case journal::OutingPeriod::Major: return "major";
        case journal::OutingPeriod::Minor: return "minor";
        case journal::OutingPeriod::None: break;
    }
    return "none";
}

// NotEnoughEvidence and any unlisted kind both give "not_enough_evidence".
std::string_view VerdictKindName(Verdict::Kind kind) {
    switch (kind) {
        case Verdict::Kind::BestAhead: return "better";
        case Verdict::Kind::PoorestAhead: return "worse";
        case Verdict::Kind::NotEnoughEvidence: break;
    }
    return "not_enough_evidence";
}

std::string VerdictText(const journal::JournalStatistics& statistics, const CategoryNames& names) {
    const Verdict& verdict = statistics.Judgement;
    // Best 0 stands for an empty journal and is checked before any digit is used as an index.
    if (verdict.Best == 0) return "not enough evidence yet: the journal has no outings";
    // Labels a category by name and digit: digit 2 named "Fair" gives "Fair (2)". The digit must
    // be 1..4 to index the names.
    const auto name = [&](int digit) {
        return names[static_cast<std::size_t>(digit - 1)] + " (" + std::to_string(digit) + ")";
    };
    // When best and poorest are the same category, there is nothing to compare, so no rates are
    // quoted.
    if (verdict.Best == verdict.Poorest) {
        return "not enough evidence yet: every outing so far was on " + name(verdict.Best) +
               " days, so there is nothing to compare";
    }
    // Both categories' rates go through RateText below, which dereferences their rate and
    // interval.
    const CatchRate& best = statistics.ByCategory[static_cast<std::size_t>(verdict.Best - 1)];
    const CatchRate& poorest = statistics.ByCategory[static_cast<std::size_t>(verdict.Poorest - 1)];
    const std::string rates = "on " + name(verdict.Best) + " days you caught " + RateText(best) + ", on " +
                              name(verdict.Poorest) + " days " + RateText(poorest);
    switch (verdict.Outcome) {
        case Verdict::Kind::BestAhead:
            return "the predictions work for you: " + rates + "; the best days are clearly better";
        case Verdict::Kind::PoorestAhead:
            return "the predictions do not work for you: " + rates + "; the poorest days are clearly better";
        case Verdict::Kind::NotEnoughEvidence: break;
    }
    // NotEnoughEvidence, or any unlisted outcome, quotes both rates and says the gap could be
    // chance.
    return "not enough evidence yet: " + rates + "; the difference could be chance";
}

void WriteStatisticsJson(const journal::JournalStatistics& statistics, const CategoryNames& names, std::ostream& out) {
    nlohmann::ordered_json document;
    document["outings"] = statistics.All.Outings;
    document["hours"] = statistics.All.Hours;
    document["catch"] = statistics.All.Catch;
    nlohmann::ordered_json categories = nlohmann::ordered_json::array();
    // Four entries in digit order, each with its name and AddRate's six fields.
    for (int digit = 1; digit <= 4; ++digit) {
        nlohmann::ordered_json category{{"digit", digit}, {"name", names[static_cast<std::size_t>(digit - 1)]}};
        AddRate(category, statistics.ByCategory[static_cast<std::size_t>(digit - 1)]);
        categories.push_back(std::move(category));
    }
    document["by_category"] = std::move(categories);
    nlohmann::ordered_json periods = nlohmann::ordered_json::array();
    // Periods are listed Major, Minor, None, and each one indexes ByPeriod by its enumerator
    // value.
    for (const journal::OutingPeriod period :
         {journal::OutingPeriod::Major, journal::OutingPeriod::Minor, journal::OutingPeriod::None}) {
        nlohmann::ordered_json entry{{"period", PeriodName(period)}};
        AddRate(entry, statistics.ByPeriod[static_cast<std::size_t>(period)]);
        periods.push_back(std::move(entry));
    }
    document["by_period"] = std::move(periods);
    document["verdict"] = VerdictText(statistics, names);
    document["verdict_kind"] = VerdictKindName(statistics.Judgement.Outcome);
    out << JsonText(document) << '\n';
}

void WriteStatisticsText(const journal::JournalStatistics& statistics, const CategoryNames& names, std::ostream& out) {
    char line[160];
    // A row without a rate prints "-" in the rate column and omits the interval. A row with a rate
    // also dereferences both interval ends.
    const auto row = [&](const std::string& label, const CatchRate& rate) {
        if (rate.Rate) {
            std::snprintf(line, sizeof line, "  %-18s %7d %9.1f %7ld %7.2f  %.2f..%.2f\n", label.c_str(), rate.Outings,
                          rate.Hours, rate.Catch, *rate.Rate, *rate.RateLow, *rate.RateHigh);
        } else {
            std::snprintf(line, sizeof line, "  %-18s %7d %9.1f %7ld %7s\n", label.c_str(), rate.Outings, rate.Hours,
                          rate.Catch, "-");
        }
        out << line;
    };
    // The heading row has an empty label column and the same widths as the rows.
    std::snprintf(line, sizeof line, "  %-18s %7s %9s %7s %7s  %s\n", "", "outings", "hours", "catch", "an hour",
                  "95 % interval");
    out << line;
    row("all", statistics.All);
    out << "by category\n";
    for (int digit = 1; digit <= 4; ++digit) {
        row(std::to_string(digit) + " " + names[static_cast<std::size_t>(digit - 1)],
            statistics.ByCategory[static_cast<std::size_t>(digit - 1)]);
    }
    out << "by period\n";
    for (const journal::OutingPeriod period :
         {journal::OutingPeriod::Major, journal::OutingPeriod::Minor, journal::OutingPeriod::None}) {
        row(std::string(PeriodName(period)), statistics.ByPeriod[static_cast<std::size_t>(period)]);
    }
    // A blank line separates the table from the verdict sentence.
    out << "\n" << VerdictText(statistics, names) << '\n';
}

void WriteCalibrationJson(const PhaseSettings& proposed, const journal::SlotRates& rates, std::ostream& out) {
    // Starting from the settings document puts each phase's setting under its own key; "slots" is
    // added only after the loop.
    nlohmann::ordered_json document = PhaseSettingsJson(proposed);
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    // The settings' phases come in the order of the slots' phases.
    std::size_t phase = 0;
    // The n-th key is paired with rates.Slots[n]. This pairing holds because the document contains
    // only the phase keys while the loop runs.
    for (const auto& [name, digits] : document.items()) {
        const std::string setting = digits.get<std::string>();
        // Each day's proposed digit is that day's character of the setting, so a setting beginning
        // "3" gives day 1 digit 3. at() throws if the setting is shorter than the slot list.
        for (std::size_t day = 0; day < rates.Slots[phase].size(); ++day) {
            const journal::SlotRate& slot = rates.Slots[phase][day];
            // The day is written one-based.
            nlohmann::ordered_json entry{{"phase", name}, {"day", day + 1}, {"digit", setting.at(day) - '0'}};
            AddRate(entry, slot.Rate);
            entry["relative_rate"] = OptionalNumber(slot.Relative);
            entry["relative_low"] = OptionalNumber(slot.RelativeLow);
            entry["relative_high"] = OptionalNumber(slot.RelativeHigh);
            slots.push_back(std::move(entry));
        }
        ++phase;
    }
    document["slots"] = std::move(slots);
    out << JsonText(document) << '\n';
}

}  // namespace corvane::format
