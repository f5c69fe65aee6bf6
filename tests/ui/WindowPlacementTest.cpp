/*
 * Tests window placement: the conversion between twips and pixels, FitOnScreen and BesideOwner on
 * fixed rectangles, and RestoreWindowPosition on real fixed-size windows. The frame's top-left is
 * stored in twips under "<name> Left" and "<name> Top" in the Window Positions settings. The
 * geometry tests use qWaitFor because the window system places frames after showing.
 */
#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

#include "core/SettingKeys.h"

namespace corvane::ui {
namespace {

// Two screens side by side: 1920x1080 at the origin, and 1280x1024 starting at x 1920, so the
// whole desk ends at x 3200.
const QList<QRect> kTwoScreens{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};

TEST(WindowPlacement, TwipsAreFifteenToThePixel) {
    // 1500 / 15 = 100 exactly, and 50 / 15 = 3.33 rounds to 3.
    EXPECT_EQ(PixelsOf(Twips{1500}), 100);
    EXPECT_EQ(PixelsOf(Twips{50}), 3);
    EXPECT_DOUBLE_EQ(TwipsOf(100).value, 1500);
}

TEST(WindowPlacement, AWindowIsFittedWhollyOnTheScreenThatHoldsMostOfIt) {
    struct Case {
        QRect frame;
        QPoint expected;
        const char* what;
    };
    // For example, 3000 + 400 passes 3200, so x becomes 2800. A frame over 1700..2100 has 220 px
    // on the first screen, so it stays there at 1920 - 400 = 1520. A frame over 1820..2220 has 300
    // px on the second screen, so it moves to x 1920.
    const std::vector<Case> cases{
        {QRect(100, 200, 400, 500), QPoint(100, 200), "inside the first screen: stays"},
        {QRect(2500, 100, 400, 500), QPoint(2500, 100), "inside the second screen: stays"},
        {QRect(3000, 100, 400, 500), QPoint(2800, 100), "partly off the right edge: all of it back"},
        {QRect(100, 700, 400, 500), QPoint(100, 580), "the status bar below the bottom edge"},
        {QRect(1700, 100, 400, 500), QPoint(1520, 100), "across both, mostly on the first"},
        {QRect(1820, 100, 400, 500), QPoint(1920, 100), "across both, mostly on the second"},
        {QRect(9000, 9000, 400, 500), QPoint(1520, 580), "off every screen: the first"},
        {QRect(-5000, 300, 400, 500), QPoint(0, 300), "off to the left"},
        {QRect(100, -400, 400, 500), QPoint(100, 0), "title strip above the screen"},
        {QRect(100, 100, 400, 1500), QPoint(100, 0), "taller than the screen: its top on it"},
    };
    for (const Case& c : cases) EXPECT_EQ(FitOnScreen(c.frame, kTwoScreens), c.expected) << c.what;
}

TEST(WindowPlacement, ANewWindowOpensBesideItsOwnerOrOverIt) {
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        QRect owner;
        QPoint expected;
    };
    // Owner 100..499 gives 499 + 1 + 8 = 508 on the right. Owner 900..1199 leaves no room on the
    // right, so the window goes left at 900 - 8 - 300 = 592. Owner 300..999 fits neither side, so
    // it is centred at QRect::center (649, 349) minus 150, which gives 499,199. Owner at y 800 is
    // pulled up to 1024 - 300 = 724.
    const std::vector<Case> cases{
        {QRect(100, 100, 400, 500), QPoint(508, 100)},   // room on the right
        {QRect(900, 100, 300, 500), QPoint(592, 100)},   // only on the left
        {QRect(300, 100, 700, 500), QPoint(499, 199)},   // neither: centred over it
        {QRect(100, 800, 400, 200), QPoint(508, 724)},   // kept above the screen's bottom
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BesideOwner(c.owner, QSize(300, 300), screen), c.expected) << c.owner.x() << "," << c.owner.y();
    }
}

// A window with a fixed-size layout, as every window of the program has.
std::unique_ptr<QWidget> Window(QWidget* owner = nullptr) {
    // The fixed-size constraint makes the window's size follow its content.
    auto window = std::make_unique<QWidget>(owner, Qt::Dialog);
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(QStringLiteral("Corvane"), window.get()));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return window;
}

// Reads the stored Left and Top twips back as pixels.
QPoint StoredFrame(const SettingsStore& store, const std::string& name) {
    return {PixelsOf(Twips{SettingToReal(store.ReadSetting(settings::kWindowPositions, name + " Left", ""))}),
            PixelsOf(Twips{SettingToReal(store.ReadSetting(settings::kWindowPositions, name + " Top", ""))})};
}

TEST(WindowPlacement, TheFramesPositionSurvivesReopeningAndEarlyResizes) {
    MemorySettingsStore store;
    // 300,200 pixels go into the store as twips.
    store.WriteSetting(settings::kWindowPositions, "Probe Left", RealToSetting(TwipsOf(300).value));
    store.WriteSetting(settings::kWindowPositions, "Probe Top", RealToSetting(TwipsOf(200).value));
    for (int opening = 0; opening < 3; ++opening) {
        auto window = Window();
        RestoreWindowPosition(*window, store, "Probe");
        window->show();
        // Grows before the window is framed, as a window filling in its fields does.
        window->findChild<QLabel*>()->setText(QStringLiteral("Corvane, a longer text"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The frame must land back on 300,200 even though the content grew after showing.
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == QPoint(300, 200); }));
        // The test makes sure a real frame exists, so storing the client geometry instead of the
        // frame would show up.
        EXPECT_NE(window->geometry().topLeft(), window->frameGeometry().topLeft()) << "no frame to tell apart";
        window->hide();
        // After hiding, the store must still hold 300,200, with no drift over three openings.
        EXPECT_EQ(StoredFrame(store, "Probe"), QPoint(300, 200)) << "opening " << opening;
    }
}

// At a larger scale the screen holds fewer logical pixels: a position
// stored at a smaller one put the main window's status bar off its bottom.
TEST(WindowPlacement, AStoredPositionNearTheScreensEdgeOpensWhollyOnIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    MemorySettingsStore store;
    // The stored position puts the top-left just 20 px from the right and 10 px from the bottom of
    // the available area.
    store.WriteSetting(settings::kWindowPositions, "Probe Left", RealToSetting(TwipsOf(screen.right() - 20).value));
    store.WriteSetting(settings::kWindowPositions, "Probe Top", RealToSetting(TwipsOf(screen.bottom() - 10).value));
    auto window = Window();
    RestoreWindowPosition(*window, store, "Probe");
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(window->frameGeometry()); }));
}

TEST(WindowPlacement, AMovedWindowIsStoredWhereItWasLeft) {
    MemorySettingsStore store;
    auto window = Window();
    RestoreWindowPosition(*window, store, "Probe");
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The test waits for the frame to arrive before closing, so close stores the moved position.
    window->move(120, 340);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == QPoint(120, 340); }));
    window->close();
    EXPECT_EQ(StoredFrame(store, "Probe"), QPoint(120, 340));
}

// With nothing stored, a window with an owner opens beside it at the same top.
TEST(WindowPlacement, FirstOpenedBesideTheOwnerNotOverIt) {
    MemorySettingsStore store;
    auto owner = Window();
    owner->move(100, 100);
    owner->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.get()));
    auto window = Window(owner.get());
    RestoreWindowPosition(*window, store, "Probe");
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(window->frameGeometry().intersects(owner->frameGeometry()));
    EXPECT_EQ(window->frameGeometry().top(), owner->frameGeometry().top());

    // A window with no owner and no stored position is placed before it is shown, centred on the
    // primary screen within 2 px.
    auto main = Window();
    RestoreWindowPosition(*main, store, "Main");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(main->frameGeometry().center().x() - screen.center().x()), 2) << "centred, not at 0,0";
}

}  // namespace
}  // namespace corvane::ui

// The key names are the window's name followed by " Top" or " Left".
TEST(WindowPlacement, PositionKeys) {
    EXPECT_EQ(corvane::ui::WindowPositionKeys("Vantor").top, "Vantor Top");
    EXPECT_EQ(corvane::ui::WindowPositionKeys("Zone").left, "Zone Left");
}
