#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/SettingKeys.h"
#include "core/UserSettings.h"

// Any text as any stored key (the first byte picks the key): the per-key
// check and the load agree, a value that fails its check is reported and
// replaced by one that passes, and nothing ever fails to load.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvane::settings;
    static const Key kKeys[] = {kTimeZoneHrs,  kTimeZoneMin,       kTimeZoneSgn,         kDayLightSaving,
                                kHemisphere,   kCategoryType,      kFullSetting,         kLongitude,
                                kLatitude,     kLocationDesc,      kTips,                kPhaseTiming,
                                kSensitivity[1], kCategoryColor[2], kActivityMajorPeriod, kActivityTimeAdjustment,
                                kRemindWxtide, kDisplayColor,      kVantorWidth,         kLunitidalAdjustment};
    if (size == 0) return 0;
    const Key& key = kKeys[data[0] % std::size(kKeys)];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    corvane::MemorySettingsStore store;
    Write(store, key, text);
    const corvane::LoadedSettings loaded = corvane::LoadUserSettings(store);
    const bool usable = static_cast<bool>(corvane::CheckSetting(key, text));
    if (usable == corvane::FellBack(loaded.report, key)) std::abort();
    for (const corvane::SettingProblem& problem : loaded.report) {
        if (problem.key != key.key || !corvane::CheckSetting(key, problem.used)) std::abort();
        if (corvane::DescribeProblem(problem).find('\n') != std::string::npos) std::abort();
    }
    return 0;
}
