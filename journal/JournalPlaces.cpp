/*
 * Builds two lookups as lambdas. One finds a place by name in the journal, the settings or the
 * data folder's lists; the other guesses a zone from a position. Each reads its files at most
 * once, when first needed, and keeps them in a shared holder that copies of the lambda share.
 */
#include "journal/JournalPlaces.h"

#include <memory>
#include <optional>

#include "base/ShortText.h"
#include "files/LocationCsv.h"
#include "files/PlaceFinder.h"
#include "files/PlaceSettings.h"
#include "files/TextEncoding.h"

namespace corvane::journal {

PlaceFinder KnownPlaces(const JournalStore* journal, const UserSettings& settings, std::filesystem::path dataFolder) {
    auto lists = std::make_shared<std::optional<files::PlaceLists>>();
    return [journal, settings, lists,
            dataFolder = std::move(dataFolder)](std::string_view name) -> std::optional<Site> {
        if (journal) {
            // Used only when the lookup gave a result and that result holds a place.
            if (const auto logged = journal->PlaceNamed(name); logged && *logged) return **logged;
        }
        Site place = settings.Place;
        // Names match after trimming blanks and upper-casing both, so " pier " matches "PIER".
        if (files::UpperCase(TrimBlanks(place.Name)) != files::UpperCase(TrimBlanks(name))) {
            if (!*lists) *lists = files::ReadPlaceLists(dataFolder);
            const std::optional<files::NamedPlace> listed = files::FindPlace(name, **lists).found;
            if (!listed) return std::nullopt;
            place = files::SiteOf(*listed, settings.Place.Zone);
        }
        // Trips keep the name as the user wrote it.
        place.Name = name;
        return place;
    };
}

ZoneOfPosition ZoneOfNearestTown(const UserSettings& settings, std::filesystem::path dataFolder) {
    // Only the towns: the station list is not needed for a zone.
    auto towns = std::make_shared<std::optional<files::PlaceList>>();
    return [fallback = settings.Place.Zone, towns, dataFolder = std::move(dataFolder)](double latitude, double longitude) {
        if (!*towns) *towns = files::ReadLocationCsv(dataFolder / "location.csv");
        const std::optional<files::NearbyTown> nearest = files::NearestZonedTown(latitude, longitude, **towns);
        // No zoned town, or a nearest one farther than kZoneGuessKm (200 km), gives the settings'
        // zone.
        if (!nearest || nearest->distanceKm > kZoneGuessKm) return fallback;
        return files::PickedZone(*nearest->town, nearest->town->zoneName, fallback);
    };
}

}  // namespace corvane::journal
