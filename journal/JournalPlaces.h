#pragma once

#include <filesystem>

#include "core/UserSettings.h"
#include "journal/JournalStore.h"
#include "journal/OutingCsv.h"

namespace corvane::journal {

// Places by name, without regard to case: one the journal has logged, else
// the place in the settings, else one of the place list `locationCsv`
// (read when first needed). `journal` must outlive the finder.
PlaceFinder KnownPlaces(const JournalStore& journal, const UserSettings& settings,
                                 std::filesystem::path locationCsv);

// The place in the settings.
JournalPlace CurrentPlace(const UserSettings& settings);

}  // namespace corvane::journal
