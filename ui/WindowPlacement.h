#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <string>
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

// A window's top-left corner in twips under "Window Positions": "<Name> Top"
// and "<Name> Left".
struct WindowPosition {
    std::string top;
    std::string left;
};
WindowPosition WindowPositionKeys(std::string_view windowName);

// Where a window whose frame is `frame` should go to lie wholly on one of
// `screens` (available areas): the one that holds most of it, else the
// first; moved no further than needed.
QPoint FitOnScreen(const QRect& frame, const QList<QRect>& screens);

// Where a window of frame size `size` opens the first time: beside its
// owner's frame `owner` (right, else left) when it fits on `screen`, else
// centred over the owner.
QPoint BesideOwner(const QRect& owner, const QSize& size, const QRect& screen);

// Where a window goes when no position is stored for it. The setup guide
// opens centred on the screen and counts a stored 0, 0 as none.
enum class FirstPlacement { BesideOwner, ScreenCentre };

// Places `window` before it is first shown: its frame goes to the position
// stored as "<name> Top" and "<name> Left" under "Window Positions", fitted
// on the screen (again once the window manager has framed it); with none stored, beside the window that owns
// it, or centred on the screen. From then on every hide stores the frame's
// position, so the window reopens where it was left.
void RestoreWindowPosition(QWidget& window, SettingsStore& store, std::string_view name,
                           FirstPlacement first = FirstPlacement::BesideOwner);
void SaveWindowPosition(const QWidget& window, SettingsStore& store, std::string_view name);

// Moves `window` beside the window that owns it when its frame covers
// `area` (screen coordinates, for example the owner's buttons); with no room
// beside the owner, over it but beside the area.
void KeepClearOf(QWidget& window, const QRect& area);

// Shows a window, raised and active.
void BringUp(QWidget& window);

}  // namespace corvane::ui
