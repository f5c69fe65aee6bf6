#include "ui/StoreProblemNotice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include "core/SettingsModel.h"
#include "core/qt/QSettingsStore.h"
#include "tests/ui/ScriptedDesktop.h"

using namespace corvane;
using namespace corvane::ui;

namespace {

void ChangeLocation(SettingsModel& settings, const char* name) {
    settings.Change([name](UserSettings& values) { values.Place.Name = name; });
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
    EXPECT_TRUE(desktop.messages[0].contains(QStringLiteral("it is a folder")));
    EXPECT_TRUE(desktop.messages[0].contains(QStringLiteral("Changes to the settings cannot be kept.")));
    ChangeLocation(settings, "Elsewhere");
    EXPECT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("settings.ini"))).isDir());
}

// A folder that can no longer hold the file (a file now stands in its place,
// which stops root too): the first change that cannot be kept is said, with
// the system's reason, and only the first.
TEST(StoreProblemNotice, AChangeThatCannotBeKeptIsSaidOnce) {
    QTemporaryDir folder;
    const QString sub = folder.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(sub));
    QSettingsStore store(sub + QStringLiteral("/settings.ini"));
    SettingsModel settings(store);
    ui::testing::ScriptedDesktop desktop;
    QWidget window;
    WatchStoreProblems(store, settings, desktop, window);
    ChangeLocation(settings, "Kept");
    EXPECT_TRUE(desktop.messages.isEmpty());

    ASSERT_TRUE(QDir(sub).removeRecursively());
    {
        QFile blocker(sub);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    ChangeLocation(settings, "Lost");
    ChangeLocation(settings, "Lost again");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains(QStringLiteral("Not a directory"))) << desktop.messages[0].toStdString();
}

}  // namespace
