#include <QApplication>
#include <QStandardPaths>

#include "core/InstallFolders.h"
#include "core/qt/QSettingsStore.h"
#include "ui/Desktop.h"
#include "ui/PlaceWindows.h"
#include "ui/Vantor.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setApplicationVersion(QStringLiteral("3.1.0"));

    const corvane::InstallFolders folders = corvane::ResolveInstallFolders(
        QApplication::applicationDirPath().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString());

    corvane::QSettingsStore store;
    corvane::ui::QtDesktop desktop;
    // The companion programs are looked for once their finder is in place;
    // until then both count as not installed.
    corvane::ui::Vantor window(store, desktop, {folders.dataFolder, {}, {}});
    new corvane::ui::PlaceWindows(window, store, desktop, folders.dataFolder);  // owned by the window
    window.show();
    return app.exec();
}
