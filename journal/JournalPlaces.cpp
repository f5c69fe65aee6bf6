#include "journal/JournalPlaces.h"

#include <memory>
#include <optional>

#include "core/ShortText.h"
#include "files/LocationCsv.h"
#include "files/TextEncoding.h"

namespace corvane::journal {

PlaceFinder KnownPlaces(const JournalStore& journal, const UserSettings& settings,
                                 std::filesystem::path locationCsv) {
    auto places = std::make_shared<std::optional<files::PlaceList>>();
    return [&journal, settings, places,
            locationCsv = std::move(locationCsv)](std::string_view name) -> std::optional<JournalPlace> {
        if (const auto logged = journal.PlaceNamed(name); logged && *logged) return **logged;
        const std::string wanted = files::UpperCase(TrimBlanks(name));
        if (files::UpperCase(TrimBlanks(settings.LocationDesc)) == wanted) {
            return JournalPlace{std::string(name), settings.Latitude, settings.Longitude};
        }
        if (!*places) *places = files::ReadLocationCsv(locationCsv);
        for (const files::PlaceEntry& place : **places) {
            if (files::UpperCase(TrimBlanks(place.name)) == wanted) {
                return JournalPlace{std::string(name), place.latitude, place.longitude};
            }
        }
        return std::nullopt;
    };
}

JournalPlace CurrentPlace(const UserSettings& settings) {
    return {settings.LocationDesc, settings.Latitude, settings.Longitude};
}

}  // namespace corvane::journal
