#include "journal/JournalPlaces.h"

#include <cmath>
#include <memory>
#include <optional>

#include "base/Numbers.h"
#include "base/ShortText.h"
#include "files/LocationCsv.h"
#include "files/LocationEntry.h"
#include "files/PlaceFinder.h"
#include "files/TextEncoding.h"

namespace corvane::journal {

namespace {

// The whole hours east a list gives, as an offset; nothing when unreadable.
std::optional<UtcOffset> OffsetOfHours(std::string_view hours) {
    const std::optional<double> value = ParseDecimal(hours);
    if (!value || std::abs(*value) > 14) return std::nullopt;
    return UtcOffset{static_cast<int>(std::lround(*value * 60)), false};
}

// A listed place's clock: its zone's name (with the list's hours for when the
// zone database lacks it), else the list's hours, else `fallback`.
ZoneChoice ZoneOfListed(const files::PlaceEntry& entry, const std::string& zoneName, const ZoneChoice& fallback) {
    const std::optional<UtcOffset> hours = OffsetOfHours(entry.zone);
    if (!zoneName.empty()) return ZoneChoice{zoneName, hours.value_or(UtcOffset{})};
    if (hours) return FixedZone(*hours);
    return fallback;
}

}  // namespace

PlaceFinder KnownPlaces(const JournalStore* journal, const UserSettings& settings, std::filesystem::path dataFolder) {
    auto lists = std::make_shared<std::optional<files::PlaceLists>>();
    return [journal, settings, lists,
            dataFolder = std::move(dataFolder)](std::string_view name) -> std::optional<Site> {
        if (journal) {
            if (const auto logged = journal->PlaceNamed(name); logged && *logged) return **logged;
        }
        if (files::UpperCase(TrimBlanks(settings.Place.Name)) == files::UpperCase(TrimBlanks(name))) {
            return Site{std::string(name), settings.Place.Latitude, settings.Place.Longitude, settings.Place.Zone};
        }
        if (!*lists) *lists = files::ReadPlaceLists(dataFolder);
        const std::optional<files::NamedPlace> listed = files::FindPlace(name, **lists).found;
        if (!listed) return std::nullopt;
        // The list's degrees as the Location window stores them, not the float's every digit.
        return Site{std::string(name), files::StoredDegrees(listed->place.latitude),
                            files::StoredDegrees(listed->place.longitude),
                            ZoneOfListed(listed->place, listed->zoneName, settings.Place.Zone)};
    };
}

ZoneOfPosition ZoneOfNearestTown(const UserSettings& settings, std::filesystem::path dataFolder) {
    // Only the towns: the station list is not needed for a zone.
    auto towns = std::make_shared<std::optional<files::PlaceList>>();
    return [fallback = settings.Place.Zone, towns, dataFolder = std::move(dataFolder)](double latitude, double longitude) {
        if (!*towns) *towns = files::ReadLocationCsv(dataFolder / "location.csv");
        const std::optional<files::NearbyTown> nearest = files::NearestZonedTown(latitude, longitude, **towns);
        if (!nearest || nearest->distanceKm > kZoneGuessKm) return fallback;
        return ZoneOfListed(*nearest->town, nearest->town->zoneName, fallback);
    };
}

}  // namespace corvane::journal
