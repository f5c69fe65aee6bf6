#include "ui/WindowStyle.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

QImage Drawn(const QIcon& icon, const QSize& size, qreal ratio = 1.0) {
    return icon.pixmap(size, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

int InkedPixels(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) inked += qAlpha(image.pixel(x, y)) > 0x80 ? 1 : 0;
    }
    return inked;
}

// The menu bar lays out and centres the sign by the size the icon gives, so
// it keeps the toolkit's picture's 16 by 10 at every size and pixel ratio.
TEST(WindowStyleTest, OverflowSignKeepsThePictureProportionsAndIsDrawnAtThePixelRatio) {
    const QIcon icon = WindowStyle().standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
    struct Case {
        QSize asked;
        qreal ratio;
        QSize pixels;
    };
    for (const Case& c :
         {Case{{16, 16}, 1.0, {16, 10}}, Case{{32, 32}, 1.0, {32, 20}}, Case{{16, 16}, 2.0, {32, 20}}}) {
        const QPixmap pixmap = icon.pixmap(c.asked, c.ratio);
        EXPECT_EQ(pixmap.size(), c.pixels) << c.asked.width() << " at " << c.ratio;
        EXPECT_EQ(pixmap.devicePixelRatio(), c.ratio);
        // Two strokes, not a blank or a filled box.
        const int inked = InkedPixels(Drawn(icon, c.asked, c.ratio));
        EXPECT_GT(inked, pixmap.width() * pixmap.height() / 8);
        EXPECT_LT(inked, pixmap.width() * pixmap.height() / 2);
    }
}

TEST(WindowStyleTest, OverflowSignPointsTheWayTheItemsRun) {
    const QImage right = Drawn(OverflowIcon(Qt::LeftToRight), {16, 16});
    const QImage left = Drawn(OverflowIcon(Qt::RightToLeft), {16, 16});
    // The tips, mid-height, lie towards the hidden items; the arms end on the other side.
    const int middle = right.height() / 2;
    EXPECT_GT(qAlpha(right.pixel(13, middle)), 0x80);
    EXPECT_LT(qAlpha(right.pixel(13, 0)), 0x40);
    EXPECT_GT(qAlpha(right.pixel(3, 0)), 0x40);
    // The same strokes, mirrored: antialiasing may differ by a shade.
    const QImage mirrored = right.mirrored(true, false);
    int largestDifference = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            largestDifference =
                std::max(largestDifference, std::abs(qAlpha(mirrored.pixel(x, y)) - qAlpha(left.pixel(x, y))));
        }
    }
    EXPECT_LE(largestDifference, 0x30);
}

TEST(WindowStyleTest, OtherIconsAreTheToolkitsOwn) {
    const QIcon question = WindowStyle().standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, nullptr);
    const QIcon toolkits = QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion);
    EXPECT_EQ(Drawn(question, {32, 32}), Drawn(toolkits, {32, 32}));
}

}  // namespace
}  // namespace corvane::ui
