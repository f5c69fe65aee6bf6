#pragma once

#include <QFont>

// The main window's two text sizes. Every distinct size and weight costs a
// font engine at start-up, so the calendar, the phase strip, the menus and
// the status bar all share the window font, a little larger than the
// desktop's for legible day numbers.
namespace corvane::ui {

inline QFont WindowFont(const QFont& desktopFont) {
    QFont font = desktopFont;
    font.setPointSizeF(desktopFont.pointSizeF() * 1.1);
    return font;
}

inline QFont HeaderFont(const QFont& windowFont) {
    QFont font = windowFont;
    font.setPointSizeF(windowFont.pointSizeF() * 1.5);
    font.setBold(true);
    return font;
}

}  // namespace corvane::ui
