#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/SettingKeys.h"
#include "core/UserSettings.h"

// The settings file is the user's to edit: fill the store's zone, location,
// phase and period keys with arbitrary texts (split at NUL bytes). Loading
// must never fail, and what it gives must save and load again unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane::settings;
    static const Key kKeys[] = {kTimeZoneHrs,        kTimeZoneMin,        kTimeZoneSgn,  kDayLightSaving,
                                kHemisphere,         kFullSetting,        kLongitude,    kLatitude,
                                kActivityMajorPeriod, kActivityTimeAdjustment, kSensitivity[2], kCategoryColor[0],
                                kPhaseTiming,        kTips,               kVantorWidth,  kLunitidalAdjustment};
    corvane::MemorySettingsStore store;
    std::string text;
    std::size_t key = 0;
    for (std::size_t i = 0; i <= size && key < std::size(kKeys); ++i) {
        if (i == size || data[i] == 0) {
            Write(store, kKeys[key++], text);
            text.clear();
        } else {
            text += static_cast<char>(data[i]);
        }
    }
    const corvane::UserSettings loaded = corvane::LoadUserSettings(store).settings;
    corvane::MemorySettingsStore saved;
    corvane::SaveUserSettings(loaded, saved);
    const corvane::LoadedSettings again = corvane::LoadUserSettings(saved);
    if (!again.report.empty() || !(again.settings == loaded)) std::abort();
    return 0;
}
