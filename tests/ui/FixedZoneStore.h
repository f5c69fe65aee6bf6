#pragma once

#include "core/SettingKeys.h"
#include "core/SettingsStore.h"

namespace corvane {

// A store keeping the fixed +10:00 that the window tests' recorded times
// were taken with, where a new user's store follows Sydney's clocks.
struct FixedZoneStore : MemorySettingsStore {
    FixedZoneStore() { settings::Write(*this, settings::kTimeZoneName, ""); }
};

}  // namespace corvane
