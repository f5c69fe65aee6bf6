#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/UserSettings.h"
#include "journal/JournalStore.h"
#include "journal/OutingCsv.h"

namespace corvane::journal {

// Places by name, without regard to case: one the journal has logged (none
// when there is no journal yet), else the place in the settings, else the one
// place of the place or station lists of `dataFolder` (read when first
// needed) that the name is found as (see files::FindPlace), each with its own
// position and zone. `journal` must outlive the finder.
PlaceFinder KnownPlaces(const JournalStore* journal, const UserSettings& settings, std::filesystem::path dataFolder);

// The zone of the nearest town of the place list within kZoneGuessKm that
// has one on record, else the settings' zone: the clock given to places
// logged before places kept their own.
inline constexpr double kZoneGuessKm = 200;
ZoneOfPosition ZoneOfNearestTown(const UserSettings& settings, std::filesystem::path dataFolder);

}  // namespace corvane::journal
