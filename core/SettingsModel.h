#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SettingKeys.h"
#include "core/SettingsStore.h"
#include "core/UserSettings.h"

namespace corvane {

// The settings in force for a run: read from the store once, changed only
// through here, and each change stored as it is made, so that every window
// and command sees the same values. A program holds one; so does each
// command-line command.
class SettingsModel {
public:
    explicit SettingsModel(SettingsStore& store);

    const UserSettings& Values() const { return inForce_; }
    // The stored values that could not be used as they stood, from the last load.
    const SettingsLoadReport& LoadReport() const { return report_; }

    // Edits the values in force and stores what the edit changed.
    void Change(const std::function<void(UserSettings&)>& edit);
    // Edits the values in force without storing them: a window's Apply.
    void Apply(const std::function<void(UserSettings&)>& edit);
    // The values in force go back to the stored ones (a window's Cancel after Apply).
    void RevertToStored();
    // Reads the store again after something replaced it as a whole (a settings file opened).
    void Reload();

    // Whether the user has stored `key`: a few readers fall back to their own
    // text for a key nothing was stored under.
    bool Holds(const settings::Key& key) const;
    // The key's stored text as it stands, or `fallback`: for restoring it unchanged.
    std::string StoredText(const settings::Key& key, std::string_view fallback) const;
    // Writes one key's text as given and reloads: a window that keeps a value
    // the rules would refuse until the user confirms it.
    void StoreText(const settings::Key& key, std::string_view text);

    // Told after every change of the values in force.
    void OnChange(std::function<void()> listener);

    // The windows' own positions live beside the settings in the same store.
    SettingsStore& Store() { return store_; }

private:
    void Notify();

    SettingsStore& store_;
    UserSettings stored_;
    UserSettings inForce_;
    SettingsLoadReport report_;
    std::vector<std::function<void()>> listeners_;
};

// A category name as the editing windows show it: the stored name, else the
// editors' own default ("Best", "Good", "Fair", "Poor").
std::string EditorCategoryName(const SettingsModel& settings, std::size_t category);

}  // namespace corvane
