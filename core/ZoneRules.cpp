#include "core/ZoneRules.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>

#include <date/tz.h>

// ptz.h spells hh_mm_ss unqualified under using-directives for both date and
// std::chrono, which C++20 finds twice; naming date's in Posix settles it.
namespace Posix {
using date::hh_mm_ss;
}
#include <date/ptz.h>

#include "core/ShortText.h"

// The zones come from Debian's tzdata through Howard Hinnant's date/tz, which
// Debian builds to read the compiled zone files. Those list each zone's
// changes up to 2037 only; later instants follow the rule each file states
// in its last line (RFC 8536, 3.3), which date's Posix::time_zone evaluates.

namespace corvane {

using namespace std::chrono;

namespace {

// Where date/tz finds the compiled database on Debian.
constexpr std::string_view kZoneFolder = "/usr/share/zoneinfo";
// The largest compiled zone file is a few kilobytes.
constexpr std::uintmax_t kMostZoneFileBytes = 1 << 20;

// Names that the folder holds but that are no zone of their own: the
// machine's zone, which differs from machine to machine.
bool IsMachineZone(std::string_view name) { return name == "localtime" || name == "posixrules"; }

// The footer of a compiled zone file: the text between its last two line
// feeds, empty when the file has none (version 1) or it states no rule.
std::string FooterRule(const std::string& name) {
    const std::filesystem::path file = std::filesystem::path(kZoneFolder) / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > kMostZoneFileBytes || error) {
        return {};
    }
    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (!bytes.starts_with("TZif") || bytes.size() < 6 || bytes[4] < '2' || bytes.back() != '\n') return {};
    const auto opening = bytes.rfind('\n', bytes.size() - 2);
    if (opening == std::string::npos) return {};
    return bytes.substr(opening + 1, bytes.size() - opening - 2);
}

ZoneOffset OffsetOf(const date::sys_info& info) {
    return {info.offset, info.save != minutes{0}, info.abbrev};
}

// The same offset for the reader of a clock: abbreviations aside.
bool SameClock(const ZoneOffset& a, const ZoneOffset& b) {
    return a.East == b.East && a.DaylightSaving == b.DaylightSaving;
}

}  // namespace

struct ZoneRules::Rules {
    std::string name;
    const date::time_zone* zone = nullptr;
    // The rule after the table's last change; none when the zone keeps its
    // last offset for ever (or states a rule date/tz cannot read, as the
    // Greenland zones' negative change hours).
    std::optional<Posix::time_zone> rule;
    Instant lastTableChange;

    bool PastTable(Instant instant) const { return rule && instant >= lastTableChange; }

    date::sys_info InfoAt(Instant instant) const {
        return PastTable(instant) ? rule->get_info(instant) : zone->get_info(instant);
    }

    date::local_info InfoAtReading(date::local_seconds reading) const {
        // Offsets stay within a day of UT, so a reading a day past the last
        // change lies past it whichever offset applies; the table's last
        // entry holds until well after the change.
        const Instant earliest{reading.time_since_epoch() - days{1}};
        return PastTable(earliest) ? rule->get_info(reading) : zone->get_info(reading);
    }
};

UtcOffset ZoneOffset::AsFixedOffset() const { return {static_cast<int>(floor<minutes>(East).count()), false}; }

const std::string& ZoneRules::Name() const { return rules_->name; }

ZoneOffset ZoneRules::OffsetAt(Instant instant) const { return OffsetOf(rules_->InfoAt(instant)); }

DateTime ZoneRules::LocalTime(Instant instant) const { return DateTimeOf(instant + OffsetAt(instant).East); }

UniversalReading ZoneRules::UniversalOf(const DateTime& local) const {
    const date::local_seconds reading{InstantOf(local).time_since_epoch()};
    const date::local_info info = rules_->InfoAtReading(reading);
    // The first offset is the one before a gap or before the clocks went back.
    const Instant at{reading.time_since_epoch() - info.first.offset};
    switch (info.result) {
        case date::local_info::nonexistent: return {at, ClockReading::Skipped};
        case date::local_info::ambiguous: return {at, ClockReading::Repeated};
        default: return {at, ClockReading::Unique};
    }
}

ZoneDay ZoneRules::Day(LocalDate date) const {
    ZoneDay day;
    day.Start = UniversalOf({date.Year, date.Month, date.Day, 0, 0, 0}).At;
    const LocalDate next = date.PlusDays(1);
    day.End = UniversalOf({next.Year, next.Month, next.Day, 0, 0, 0}).At;
    date::sys_info info = rules_->InfoAt(day.Start);
    day.AtStart = OffsetOf(info);
    ZoneOffset current = day.AtStart;
    // Periods may also end where only the abbreviation changes.
    while (info.end < day.End) {
        const Instant boundary = info.end;
        info = rules_->InfoAt(boundary);
        ZoneOffset after = OffsetOf(info);
        if (!SameClock(current, after)) day.Changes.push_back({boundary, current, after});
        current = std::move(after);
        if (info.end <= boundary) break;
    }
    return day;
}

Result<ZoneRules> ZoneNamed(std::string_view name) {
    const auto unknown = [&] {
        return Fail(ErrorCode::NotFound, "unknown time zone " + Quoted(name), std::string(name));
    };
    if (IsMachineZone(name)) return unknown();
    auto rules = std::make_shared<ZoneRules::Rules>();
    try {
        rules->zone = date::locate_zone(name);
        rules->name = rules->zone->name();
        // Reads the zone's file now, so that a damaged one is refused here.
        rules->lastTableChange = rules->zone->get_info(sys_days{year{9999} / 1 / 1}).begin;
    } catch (const std::exception&) {
        return unknown();
    }
    const std::string footer = FooterRule(rules->name);
    // A rule without changes says what the table's last entry says already.
    if (footer.find(',') != std::string::npos) {
        try {
            rules->rule.emplace(footer);
        } catch (const std::exception&) {
            rules->rule.reset();
        }
    }
    return ZoneRules(std::move(rules));
}

std::vector<std::string> ZoneNames() {
    std::vector<std::string> names;
    try {
        for (const date::time_zone& zone : date::get_tzdb().zones) {
            if (!IsMachineZone(zone.name())) names.push_back(zone.name());
        }
    } catch (const std::exception&) {
        return {};
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace corvane
