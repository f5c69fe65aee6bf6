#pragma once

#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "core/SettingKeys.h"
#include "tests/ui/FixedZoneStore.h"
#include "tests/ui/ScriptedDesktop.h"
#include "ui/CalendarGrid.h"
#include "ui/MainWindow.h"

namespace corvane::ui::testing {

// The main window in English on a fixed date, with the day grid and the
// date each cell shows, for the calendar's keyboard and screen reader tests.
class CalendarWindowTest : public ::testing::Test {
protected:
    // Longer than the deferred redraw and the scroll timer.
    static constexpr int kRedrawWaitMs = 400;

    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        settings::Write(store, settings::kRemindWxtide, "N");
    }
    void TearDown() override {
        window.reset();
        QLocale::setDefault(QLocale::c());
    }

    MainWindow& StartOn(const QDate& today) {
        desktop.now = QDateTime(today, QTime(9, 0));
        model = std::make_unique<SettingsModel>(store);
        window = std::make_unique<MainWindow>(*model, desktop, MainWindowEnvironment{});
        window->show();
        QTest::qWait(kRedrawWaitMs);
        return *window;
    }
    CalendarGrid& Grid() { return *window->findChild<CalendarGrid*>(QStringLiteral("DayofMonth")); }
    int CellOf(int day) const { return window->Prediction().FirstWeekday + day - 1; }
    // The date of the day the keys are on, in the month drawn.
    QDate FocusedDate() {
        const MonthPrediction& month = window->Prediction();
        return QDate(month.Year, month.Month, Grid().FocusedCell() - month.FirstWeekday + 1);
    }

    MemorySettingsStore store = FixedZoneStore();
    std::unique_ptr<SettingsModel> model;
    ScriptedDesktop desktop;
    std::unique_ptr<MainWindow> window;
};

}  // namespace corvane::ui::testing
