/*
 * Draws pictures of the moon with Qt: a dark disc, its lit part filled with a radial gradient,
 * then a rim. PictureOfPhase picks a picture from a principal phase and the hemisphere.
 * PaintMoonPicture turns that picture into a fixed elongation, and PaintMoonIllumination turns an
 * age index into one through ElongationOf. Both then go through PaintPhase, which draws LitRegion
 * scaled to the disc and mirrored left to right when asked.
 */
#include "report/MoonPainter.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace corvane::report {

namespace {

const QColor kShadow(0x2b, 0x31, 0x40);
const QColor kRim(0x8a, 0x93, 0xa6);
const QColor kLitCentre(0xff, 0xfb, 0xec);
const QColor kLitEdge(0xe8, 0xdf, 0xc0);

// Degrees of the sun-moon elongation for an age index: the quarters fall on
// 7 and 22, so the scale is piecewise between the four principal phases.
double ElongationOf(int ageIndex) {
    struct Anchor { double index, degrees; };
    constexpr std::array<Anchor, 5> anchors{{{0, 0}, {7, 90}, {14, 180}, {22, 270}, {29, 360}}};
    // For example, index 10 lies between the anchors at 7 and 14, giving 90 + 3/7 × 90 ≈ 128.6
    // degrees. The clamp at 28 gives 270 + 6/7 × 90 ≈ 347 degrees, so the full 360 is never
    // reached.
    const double index = std::clamp(ageIndex, 0, 28);
    for (std::size_t i = 1; i < anchors.size(); ++i) {
        if (index <= anchors[i].index) {
            const Anchor& a = anchors[i - 1];
            const Anchor& b = anchors[i];
            return a.degrees + (index - a.index) / (b.index - a.index) * (b.degrees - a.degrees);
        }
    }
    return 0;
}

// The lit part of a unit disc seen from the north: the limb on the lit side
// from top to bottom, then back along the terminator, a half ellipse.
QPainterPath LitRegion(double elongationDegrees) {
    const double angle = elongationDegrees * std::numbers::pi / 180.0;
    const bool waxing = elongationDegrees <= 180.0;
    const double limbSide = waxing ? 1.0 : -1.0;
    // The terminator is a half ellipse whose x-radius is this value. At 90 degrees it is 0, a
    // straight line, with the right half lit. At 0 degrees it is 1, on the limb, so nothing is
    // lit; at 180 it is -1, so the whole disc is lit. At 225 the limb is on the left and the
    // terminator is at +0.71, so more than half the disc is lit.
    const double terminator = limbSide * std::cos(angle);
    constexpr int kSteps = 48;
    QPainterPath path;
    // Qt's y grows downward, so -cos(t) runs from the top (t = 0) to the bottom (t = π).
    path.moveTo(0, -1);
    for (int i = 1; i <= kSteps; ++i) {
        const double t = std::numbers::pi * i / kSteps;
        path.lineTo(limbSide * std::sin(t), -std::cos(t));
    }
    // The terminator is walked back from bottom to top so that the outline closes on itself
    // without crossing.
    for (int i = kSteps - 1; i >= 0; --i) {
        const double t = std::numbers::pi * i / kSteps;
        path.lineTo(terminator * std::sin(t), -std::cos(t));
    }
    path.closeSubpath();
    return path;
}

void PaintPhase(QPainter& painter, const QRectF& bounds, double elongationDegrees, bool mirrored) {
    const double side = std::min(bounds.width(), bounds.height());
    // The margin, at least 0.75 or a fortieth of the side, keeps most of the rim's stroke inside
    // the bounds. For a side of 40 the radius is 19.
    const double radius = side / 2.0 - std::max(0.75, side / 40.0);
    if (radius <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(bounds.center());

    painter.setPen(Qt::NoPen);
    painter.setBrush(kShadow);
    painter.drawEllipse(QPointF(0, 0), radius, radius);

    const bool dark = std::fmod(elongationDegrees, 360.0) == 0.0;
    if (!dark) {
        painter.save();
        // A negative x scale mirrors the lit side, and the unit path becomes the disc's size.
        painter.scale(mirrored ? -radius : radius, radius);
        // Drawn on the unit disc, so the gradient is in unit coordinates too.
        QRadialGradient glow(QPointF(0, 0), 1.0);
        glow.setColorAt(0.0, kLitCentre);
        glow.setColorAt(1.0, kLitEdge);
        painter.setBrush(glow);
        painter.drawPath(LitRegion(elongationDegrees));
        painter.restore();
    }

    // The rim is drawn after the lit part so it lies over the edge of the lit polygon.
    QPen rim(kRim);
    rim.setWidthF(std::max(1.0, side / 28.0));
    painter.setPen(rim);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.restore();
}

}  // namespace

MoonPicture PictureOfPhase(Phase phase, Hemisphere hemisphere) {
    const bool north = hemisphere == Hemisphere::North;
    switch (phase) {
        case Phase::New: return MoonPicture::New;
        case Phase::Full: return MoonPicture::Full;
        // Seen from the south the moon appears turned over, so the lit side of each quarter swaps.
        case Phase::Last: return north ? MoonPicture::HalfLitLeft : MoonPicture::HalfLitRight;
        case Phase::First: return north ? MoonPicture::HalfLitRight : MoonPicture::HalfLitLeft;
    }
    return MoonPicture::None;
}

void PaintMoonPicture(QPainter& painter, const QRectF& bounds, MoonPicture picture) {
    switch (picture) {
        case MoonPicture::Full: PaintPhase(painter, bounds, 180, false); break;
        case MoonPicture::New: PaintPhase(painter, bounds, 0, false); break;
        case MoonPicture::HalfLitRight: PaintPhase(painter, bounds, 90, false); break;
        case MoonPicture::HalfLitLeft: PaintPhase(painter, bounds, 270, false); break;
        case MoonPicture::None: break;
    }
}

void PaintMoonIllumination(QPainter& painter, const QRectF& bounds, int ageIndex,
                           std::string_view hemisphere) {
    // Any hemisphere text other than "N" draws mirrored.
    PaintPhase(painter, bounds, ElongationOf(ageIndex), hemisphere != "N");
}

}  // namespace corvane::report
