#include "ui/StoreProblemNotice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/SettingsModel.h"
#include "core/qt/QSettingsStore.h"
#include "tests/ui/ScriptedDesktop.h"

using namespace corvane;
using namespace corvane::ui;

namespace {

void ChangeLocation(SettingsModel& settings, const char* name) {
    settings.Change([name](UserSettings& values) { values.LocationDesc = name; });
}

// A folder in the settings file's place: the user hears of it as the
// program starts, once, and is told changes cannot be kept.
TEST(StoreProblemNotice, AStoreThatCannotBeReadIsSaidAtOnceAndOnce) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("settings.ini")));
    QSettingsStore store(folder.filePath(QStringLiteral("settings.ini")));
    SettingsModel settings(store);
    ui::testing::ScriptedDesktop desktop;
    QWidget window;
    WatchStoreProblems(store, settings, desktop, window);
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains(QStringLiteral("it is not a regular file")));
    EXPECT_TRUE(desktop.messages[0].contains(QStringLiteral("Changes to the settings cannot be kept.")));
    ChangeLocation(settings, "Elsewhere");
    EXPECT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("settings.ini"))).isDir());
}

// A folder that became read-only: the first change that cannot be kept is
// said, with the system's reason, and only the first.
TEST(StoreProblemNotice, AChangeThatCannotBeKeptIsSaidOnce) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder; not tried as root";
    QTemporaryDir folder;
    const QString ini = folder.filePath(QStringLiteral("settings.ini"));
    QSettingsStore store(ini);
    SettingsModel settings(store);
    ui::testing::ScriptedDesktop desktop;
    QWidget window;
    WatchStoreProblems(store, settings, desktop, window);
    ChangeLocation(settings, "Kept");
    EXPECT_TRUE(desktop.messages.isEmpty());

    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    ChangeLocation(settings, "Lost");
    ChangeLocation(settings, "Lost again");
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains(QStringLiteral("Permission denied"))) << desktop.messages[0].toStdString();
}

}  // namespace
