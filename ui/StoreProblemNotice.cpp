/*
 * Warns the user about the store's problem in a message box at most once. The check runs at once
 * and then after each settings change, and stays silent while the store reports no problem.
 */
#include "ui/StoreProblemNotice.h"

#include <QWidget>
#include <memory>

#include "core/SettingsModel.h"
#include "core/qt/QSettingsStore.h"
#include "ui/Desktop.h"

namespace corvane::ui {

void WatchStoreProblems(const QSettingsStore& store, SettingsModel& settings, Desktop& desktop, QWidget& window) {
    // Shared, so the copy of the check kept by OnChange and the one run now set and read the same
    // flag; store, desktop and window must outlive the settings' callbacks.
    auto told = std::make_shared<bool>(false);
    const auto check = [&store, &desktop, &window, told] {
        const std::string& problem = store.Problem();
        if (*told || problem.empty()) return;
        *told = true;
        desktop.ShowMessage(&window, QStringLiteral("Corvane Settings"),
                            QStringLiteral("The settings could not be used: %1.\n\n"
                                           "Changes to the settings cannot be kept.")
                                .arg(QString::fromStdString(problem)),
                            Desktop::Icon::Warning);
    };
    check();
    settings.OnChange(check);
}

}  // namespace corvane::ui
