#pragma once

#include <optional>
#include <string>

#include "base/CivilTime.h"
#include "base/ZoneRules.h"

// The clock the user's times are shown on: a named zone of the zone database,
// whose offset changes with daylight saving date by date, or a fixed offset
// with a daylight-saving flag set by hand.

namespace corvane {

struct ZoneChoice {
    // A zone name ("Australia/Sydney"); empty for the fixed offset.
    std::string Name = "Australia/Sydney";
    UtcOffset Fixed{600, false};

    bool IsNamed() const { return !Name.empty(); }
    friend bool operator==(const ZoneChoice&, const ZoneChoice&) = default;
};

// The choice with the fixed offset.
inline ZoneChoice FixedZone(UtcOffset offset) { return {"", offset}; }

class ZoneInForce {
public:
    // A name the database does not know keeps the fixed offset: names are
    // checked where they come in (the settings, the files, the command line).
    explicit ZoneInForce(ZoneChoice choice);

    const ZoneChoice& Choice() const { return choice_; }
    // The zone's rules; none for the fixed offset.
    const std::optional<ZoneRules>& Rules() const { return rules_; }

    // The offset the clocks keep at that instant: the fixed offset exactly as
    // set, or the named zone's whole offset as a bias.
    UtcOffset OffsetAt(Instant instant) const;
    // The offset in force at the local noon of that date: the one a day is
    // computed with.
    UtcOffset OffsetOn(const LocalDate& date) const;
    // Whether the clocks change during that date; never for the fixed offset.
    bool ClocksChangeOn(const LocalDate& date) const { return rules_ && !rules_->Day(date).Changes.empty(); }
    // The offset a month's heading shows: the one in force on its first day.
    UtcOffset OffsetForMonth(int year, int month) const { return OffsetOn({year, month, 1}); }
    // Whether the named zone keeps daylight saving at that instant (the fixed
    // offset's flag otherwise).
    bool DaylightSavingAt(Instant instant) const;

    DateTime LocalTime(Instant instant) const { return ToLocal(instant, OffsetAt(instant)); }
    // The instant a clock reading stands for (see ZoneRules::UniversalOf for
    // readings the clocks skip or repeat).
    Instant UniversalOf(const DateTime& local) const;

private:
    ZoneChoice choice_;
    std::optional<ZoneRules> rules_;
};

// "+11:00": everything added to UT, daylight saving included.
std::string OffsetText(UtcOffset offset);

}  // namespace corvane
