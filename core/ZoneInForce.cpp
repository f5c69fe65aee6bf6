/*
 * Answers offset, daylight-saving and conversion queries for the user's chosen clock. The
 * constructor looks up a named choice once. Each query then uses the zone's rules when that lookup
 * succeeded, and the choice's fixed offset otherwise, so an empty or unknown name acts as the
 * fixed offset.
 */
#include "core/ZoneInForce.h"

#include <utility>

namespace corvane {

ZoneInForce::ZoneInForce(ZoneChoice choice) : choice_(std::move(choice)) {
    if (!choice_.IsNamed()) return;
    if (Result<ZoneRules> rules = ZoneNamed(choice_.Name)) rules_ = std::move(*rules);
}

UtcOffset ZoneInForce::OffsetAt(Instant instant) const {
    if (!rules_) return choice_.Fixed;
    return rules_->OffsetAt(instant).AsFixedOffset();
}

UtcOffset ZoneInForce::OffsetOn(const LocalDate& date) const {
    if (!rules_) return choice_.Fixed;
    // The date's local noon is turned into an instant through the rules, and the offset is then
    // read at that instant.
    return OffsetAt(rules_->UniversalOf({date.Year, date.Month, date.Day, 12, 0, 0}).At);
}

Instant ZoneInForce::UniversalOf(const DateTime& local) const {
    if (!rules_) return ToUniversal(local, choice_.Fixed);
    return rules_->UniversalOf(local).At;
}

bool ZoneInForce::DaylightSavingAt(Instant instant) const {
    if (!rules_) return choice_.Fixed.DaylightSaving;
    return rules_->OffsetAt(instant).DaylightSaving;
}

std::string OffsetText(UtcOffset offset) {
    return BiasText(UtcOffset{static_cast<int>(offset.Total().count()), false});
}

}  // namespace corvane
