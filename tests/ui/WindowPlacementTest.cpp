#include "ui/WindowPlacement.h"

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

const QList<QRect> kTwoScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};

TEST(WindowPlacement, TwipsAreFifteenToThePixel) {
    EXPECT_EQ(PixelsOf(Twips{1500}), 100);
    EXPECT_EQ(PixelsOf(Twips{50}), 3);
    EXPECT_DOUBLE_EQ(TwipsOf(100).value, 1500);
}

TEST(WindowPlacement, AWindowOnAnyScreenStaysWhereItIs) {
    EXPECT_EQ(KeepOnScreen(QRect(100, 200, 400, 500), kTwoScreens), QPoint(100, 200));
    EXPECT_EQ(KeepOnScreen(QRect(2500, 100, 400, 500), kTwoScreens), QPoint(2500, 100));
    // Partly off the right edge, title strip still reachable.
    EXPECT_EQ(KeepOnScreen(QRect(3000, 100, 400, 500), kTwoScreens), QPoint(3000, 100));
}

TEST(WindowPlacement, AWindowOffEveryScreenComesBackOnTheFirst) {
    EXPECT_EQ(KeepOnScreen(QRect(9000, 9000, 400, 500), kTwoScreens), QPoint(1520, 580));
    EXPECT_EQ(KeepOnScreen(QRect(-5000, 300, 400, 500), kTwoScreens), QPoint(0, 300));
    // A title strip above the screen cannot be grabbed.
    EXPECT_EQ(KeepOnScreen(QRect(100, -400, 400, 500), kTwoScreens), QPoint(100, 0));
}

}  // namespace
}  // namespace corvane::ui

TEST(WindowPlacement, PositionKeysAndFallbacks) {
    EXPECT_EQ(corvane::ui::WindowPositionKeys("Vantor").top, "Vantor Top");
    EXPECT_EQ(corvane::ui::WindowPositionKeys("Zone").left, "Zone Left");
    EXPECT_EQ(corvane::ui::WindowPositionKeys("Zone").fallback, "50");
    EXPECT_EQ(corvane::ui::WindowPositionKeys("Tips").fallback, "0");
}
