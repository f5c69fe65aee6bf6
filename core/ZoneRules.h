#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CivilTime.h"
#include "core/Result.h"

// A named zone of the system's zone database ("Australia/Sydney"): which
// offset its clocks keep at any instant, daylight saving included, and the
// conversions between its clock readings and UT.

namespace corvane {

// What a zone's clocks keep at one instant.
struct ZoneOffset {
    std::chrono::seconds East{0};  // added to UT to read the clocks, daylight saving included
    bool DaylightSaving = false;   // as the database has it (Europe/Dublin's is in winter)
    std::string Abbreviation;      // "AEDT", "+1030"

    friend bool operator==(const ZoneOffset&, const ZoneOffset&) = default;

    // The whole offset as a fixed bias, for the conversions of CivilTime.h
    // and the "+HH:MM" texts: daylight saving is inside the bias, not added.
    UtcOffset AsFixedOffset() const;
};

// How a clock reading maps to the universal time line.
enum class ClockReading {
    Unique,    // read once
    Skipped,   // never read: the clocks jumped over it
    Repeated,  // read twice: the clocks were put back over it
};

struct UniversalReading {
    Instant At;
    ClockReading Reading = ClockReading::Unique;
};

// A change of the offset (daylight saving starting or ending, or the zone
// moving its standard time).
struct ZoneChange {
    Instant At;
    ZoneOffset Before;
    ZoneOffset After;
};

// The offsets a zone keeps through one local date, from its first instant
// (the clocks reading 00:00, or the first reading after it when the clocks
// jump over midnight) up to the next date's first instant. Where clocks
// went back across midnight, the repeated readings of the earlier date fall
// in the later date's span.
struct ZoneDay {
    Instant Start;
    Instant End;
    ZoneOffset AtStart;
    std::vector<ZoneChange> Changes;  // after Start and before End, in order
};

class ZoneRules;
Result<ZoneRules> ZoneNamed(std::string_view name);

class ZoneRules {
public:
    // The name the zone was found under.
    const std::string& Name() const;

    ZoneOffset OffsetAt(Instant instant) const;
    DateTime LocalTime(Instant instant) const;

    // The instant a clock reading stands for. A skipped reading is taken
    // with the offset before the jump, so it falls as far after the change
    // as it lies inside the gap (02:30 on a spring-forward night is 03:30);
    // a repeated one stands for its first occurrence, before the change.
    UniversalReading UniversalOf(const DateTime& local) const;

    ZoneDay Day(LocalDate date) const;

private:
    struct Rules;
    explicit ZoneRules(std::shared_ptr<const Rules> rules) : rules_(std::move(rules)) {}
    friend Result<ZoneRules> ZoneNamed(std::string_view name);

    std::shared_ptr<const Rules> rules_;
};

// The zone of that name ("Australia/Sydney", as the database spells it), or
// an error naming it.
Result<ZoneRules> ZoneNamed(std::string_view name);

// Every name ZoneNamed accepts, sorted, for a searchable list.
std::vector<std::string> ZoneNames();

}  // namespace corvane
