/*
 * Checks the moon painters by drawing into a transparent 101-pixel square and sampling the middle
 * row, where a pixel counts as lit when its grey level exceeds 160. The illumination test pairs
 * moon ages with a hemisphere letter and checks which side is lit a quarter of the way in from
 * each edge. The picture test checks that the left-half picture lights only its left side and that
 * the None picture leaves the centre transparent.
 */
#include "report/MoonPainter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace corvane::report {
namespace {

constexpr int kSide = 101;

// Each call starts from a transparent image, so no case sees another's paint.
QImage Draw(int ageIndex, std::string_view hemisphere) {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintMoonIllumination(painter, QRectF(0, 0, kSide, kSide), ageIndex, hemisphere);
    return image;
}

// Transparent pixels have grey 0, so anything left unpainted reads as unlit.
bool Lit(const QImage& image, int x) { return qGray(image.pixel(x, kSide / 2)) > 160; }

// Left and right of the disc's centre line, a quarter of the way in.
constexpr int kLeft = kSide / 4;
// These are columns 25 and 76, either side of centre column 50.
constexpr int kRight = kSide - kSide / 4;

TEST(MoonPainter, PrincipalPhasesAreLitOnTheExpectedSide) {
    struct Case { int age; const char* hemisphere; bool left, right; };
    // Northern ages 7 and 22 light opposite sides, and "S" mirrors them; ages 3 and 25 light
    // neither sample column.
    for (const Case c : {Case{0, "N", false, false}, Case{7, "N", false, true}, Case{14, "N", true, true},
                         Case{22, "N", true, false}, Case{7, "S", true, false}, Case{22, "S", false, true},
                         Case{3, "N", false, false}, Case{12, "N", true, true}, Case{25, "N", false, false}}) {
        const QImage image = Draw(c.age, c.hemisphere);
        EXPECT_EQ(Lit(image, kLeft), c.left) << c.age << c.hemisphere;
        EXPECT_EQ(Lit(image, kRight), c.right) << c.age << c.hemisphere;
    }
}

TEST(MoonPainter, AWaxingCrescentLightsOnlyTheLimb) {
    const QImage image = Draw(3, "N");
    // Column 95 lies on the right limb, while centre column 50 stays dark.
    EXPECT_TRUE(Lit(image, kSide - 6));
    EXPECT_FALSE(Lit(image, kSide / 2));
}

TEST(MoonPainter, PicturesDrawTheirHalves) {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The braces end each painter before its pixels are read.
        QPainter painter(&image);
        PaintMoonPicture(painter, QRectF(0, 0, kSide, kSide), MoonPicture::HalfLitLeft);
    }
    EXPECT_TRUE(Lit(image, kLeft));
    EXPECT_FALSE(Lit(image, kRight));

    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        PaintMoonPicture(painter, QRectF(0, 0, kSide, kSide), MoonPicture::None);
    }
    EXPECT_EQ(image.pixel(kSide / 2, kSide / 2), QColor(Qt::transparent).rgba());
}

}  // namespace
}  // namespace corvane::report
