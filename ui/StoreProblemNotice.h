#pragma once

class QWidget;

namespace corvane {
class QSettingsStore;
class SettingsModel;
}

namespace corvane::ui {

class Desktop;

// Tells the user, once, when the store cannot read the settings or keep a
// change: at once if it already failed, else after the first change that
// could not be kept.
void WatchStoreProblems(const QSettingsStore& store, SettingsModel& settings, Desktop& desktop, QWidget& window);

}  // namespace corvane::ui
