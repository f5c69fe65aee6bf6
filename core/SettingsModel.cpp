/*
 * Keeps two copies of the user settings: stored_, as last loaded or saved, and inForce_, what
 * windows read. Change saves an edit and makes it both; Apply alters only inForce_ until
 * RevertToStored or Reload replaces it with stored_. Each path that alters inForce_ tells every
 * listener afterwards.
 */
#include "core/SettingsModel.h"

#include <utility>

namespace corvane {

SettingsModel::SettingsModel(SettingsStore& store) : store_(store) {
    LoadedSettings loaded = LoadUserSettings(store_);
    stored_ = std::move(loaded.settings);
    inForce_ = stored_;
    report_ = std::move(loaded.report);
}

void SettingsModel::Change(const std::function<void(UserSettings&)>& edit) {
    // The edit runs on a copy taken from inForce_, so values applied but not yet saved are saved
    // along with it.
    UserSettings changed = inForce_;
    edit(changed);
    // Called before stored_ is replaced so the save can compare the edit with what the store last
    // held.
    SaveChangedSettings(stored_, changed, store_);
    stored_ = changed;
    inForce_ = std::move(changed);
    Notify();
}

void SettingsModel::Apply(const std::function<void(UserSettings&)>& edit) {
    edit(inForce_);
    Notify();
}

void SettingsModel::RevertToStored() {
    inForce_ = stored_;
    Notify();
}

void SettingsModel::Reload() {
    LoadedSettings loaded = LoadUserSettings(store_);
    stored_ = std::move(loaded.settings);
    inForce_ = stored_;
    report_ = std::move(loaded.report);
    Notify();
}

bool SettingsModel::Holds(const settings::Key& key) const {
    // A stored text never holds a NUL, so this fallback can only mean "absent".
    constexpr std::string_view kAbsent{"\0", 1};
    return store_.ReadSetting(key.section, key.key, kAbsent) != kAbsent;
}

std::string SettingsModel::StoredText(const settings::Key& key, std::string_view fallback) const {
    return store_.ReadSetting(key.section, key.key, fallback);
}

void SettingsModel::StoreText(const settings::Key& key, std::string_view text) {
    settings::Write(store_, key, text);
    // Reloading puts the written text through the loader, drops any applied but unsaved values and
    // notifies listeners.
    Reload();
}

void SettingsModel::OnChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

void SettingsModel::Notify() {
    for (const auto& listener : listeners_) listener();
}

std::string EditorCategoryName(const SettingsModel& settings, std::size_t category) {
    if (settings.Holds(settings::kCategoryName.at(category))) return settings.Values().CategoryNames.at(category);
    return std::string(settings::kCategoryEditorNames.at(category));
}

}  // namespace corvane
