#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <string_view>

#include "core/SettingsStore.h"

class QWidget;

namespace corvane::ui {

// Window positions are stored in twips: 1/1440 inch, 15 per logical pixel.
struct Twips {
    double value = 0;
};
inline constexpr double kTwipsPerPixel = 15.0;
inline int PixelsOf(Twips twips) { return static_cast<int>(twips.value / kTwipsPerPixel + 0.5); }
inline Twips TwipsOf(int pixels) { return {pixels * kTwipsPerPixel}; }

// Where a window whose frame is `frame` should go so that the user can reach
// it: unchanged when its title strip shows on one of `screens` (available
// areas), else moved inside the first screen.
QPoint KeepOnScreen(const QRect& frame, const QList<QRect>& screens);

// Reads "<name> Top" and "<name> Left" under "Window Positions" and moves the
// window there, brought back on screen if needed.
void RestoreWindowPosition(QWidget& window, const SettingsStore& store, std::string_view name);
void SaveWindowPosition(const QWidget& window, SettingsStore& store, std::string_view name);

// Shows a window, raised and active.
void BringUp(QWidget& window);

}  // namespace corvane::ui
