#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

#include "tests/ui/FixedZoneStore.h"
#include "core/SettingKeys.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/MainWindow.h"
#include "ui/WindowCoordinator.h"

namespace corvane::ui::testing {

// The main window with its coordinator, as the program runs them, on a
// private store with the place list fixtures, no install offer and no guide
// at start.
class CoordinatedWindows : public ::testing::Test {
protected:
    // Longer than the main window's deferred redraw.
    static constexpr int kRedrawWaitMs = 100;

    void SetUp() override {
        settings::Write(store, settings::kRemindWxtide, "N");
        settings::Write(store, settings::kTips, "N");
    }

    void Start(std::string weatherExecutable = {}) {
        settings = std::make_unique<SettingsModel>(store);
        main = std::make_unique<MainWindow>(*settings, desktop,
                                        MainWindowEnvironment{kDataFolder, std::move(weatherExecutable), "\"wxtide32\""});
        windows = new WindowCoordinator(*main, *settings, desktop, InstallFolders{kDataFolder, writableFolder.path().toStdString()});
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        QTest::qWait(kRedrawWaitMs);
    }

    // Windows closed by their own buttons are gone once this returns.
    static void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <typename Window>
    Window* Shown() const {
        for (Window* window : main->findChildren<Window*>()) {
            if (window->isVisible()) return window;
        }
        return nullptr;
    }

    inline static const std::filesystem::path kDataFolder = CORVANE_FILES_FIXTURES;

    QTemporaryDir writableFolder;
    MemorySettingsStore store = FixedZoneStore();
    // Made when the program starts, after a test has stored what it starts with.
    std::unique_ptr<SettingsModel> settings;
    ScriptedDesktop desktop;
    std::unique_ptr<MainWindow> main;
    WindowCoordinator* windows = nullptr;
};

}  // namespace corvane::ui::testing
