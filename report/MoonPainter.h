#pragma once

#include <QRectF>
#include <string_view>

#include "core/Phase.h"
#include "core/UserSettings.h"

class QPainter;

namespace corvane::report {

// The pictures the phase strip chooses from.
enum class MoonPicture { None, Full, New, HalfLitRight, HalfLitLeft };

// The picture of a principal phase. The quarters follow the hemisphere: the
// northern first quarter is lit on the right, the southern on the left.
MoonPicture PictureOfPhase(Phase phase, Hemisphere hemisphere);

// Vector drawings, so they stay sharp at any size and pixel ratio.
void PaintMoonPicture(QPainter& painter, const QRectF& bounds, MoonPicture picture);

// The moon as lit on day `ageIndex` (0..28) of its cycle: 0 new, 7 first
// quarter, 14 full, 22 last quarter. The northern hemisphere sees the waxing
// moon lit on the right, the southern on the left ("N" or anything else).
void PaintMoonIllumination(QPainter& painter, const QRectF& bounds, int ageIndex,
                           std::string_view hemisphere);

}  // namespace corvane::report
