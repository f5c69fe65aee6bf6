#include <QApplication>
#include <QStandardPaths>

#include <cstdio>

#include "core/CompanionPrograms.h"
#include "core/InstallFolders.h"
#include "core/qt/QSettingsStore.h"
#include "ui/Desktop.h"
#include "ui/DisplayCheck.h"
#include "ui/Vantor.h"
#include "ui/WindowCoordinator.h"

int main(int argc, char* argv[]) {
    // Qt aborts when it finds no display; say so in words instead.
    if (!corvane::ui::DisplayNamedFor(argc, argv)) {
        std::fprintf(stderr, "%s\n", corvane::ui::kNoDisplayMessage);
        return 1;
    }
    corvane::ui::StartupMessageGuard startupMessages;
    QApplication app(argc, argv);
    startupMessages.Release();
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setApplicationVersion(QStringLiteral("3.1.0"));

    const std::filesystem::path executableFolder = QApplication::applicationDirPath().toStdString();
    const corvane::InstallFolders folders = corvane::ResolveInstallFolders(
        executableFolder, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString());
    const std::string dataFolder = folders.dataFolder.string();
    const char installDrive = dataFolder.empty() ? '/' : dataFolder.front();

    corvane::ui::VantorEnvironment environment;
    environment.dataFolder = folders.dataFolder;
    environment.wxtideExecutable = corvane::ResolveWxtideExecutable(
        corvane::kThisPlatform, executableFolder, qEnvironmentVariable(corvane::kTideProgramVariable).toStdString(),
        installDrive);
    // The companion weather program has no install place on this platform
    // yet, so it counts as not installed.

    corvane::QSettingsStore store;
    corvane::ui::QtDesktop desktop;
    corvane::ui::Vantor window(store, desktop, environment);
    new corvane::ui::WindowCoordinator(window, store, desktop, folders.dataFolder);  // owned by the window
    window.show();
    return app.exec();
}
