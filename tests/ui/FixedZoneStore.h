#pragma once

#include "core/SettingKeys.h"
#include "core/SettingsStore.h"

namespace corvane {

// A store keeping the fixed +10:00 that the window tests' recorded times
// were taken with, where a new user's store follows Sydney's clocks.
inline MemorySettingsStore FixedZoneStore() {
    MemorySettingsStore store;
    settings::Write(store, settings::kTimeZoneName, "");
    return store;
}

}  // namespace corvane
