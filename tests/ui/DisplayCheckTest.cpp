/*
 * Checks DisplayNamed against combinations of the platform name, DISPLAY and WAYLAND_DISPLAY. With
 * no platform either variable is enough. xcb needs DISPLAY, and wayland names need
 * WAYLAND_DISPLAY. A ';' list passes if any entry is met, and offscreen, minimal and vnc need
 * neither.
 */
#include "ui/DisplayCheck.h"

#include <gtest/gtest.h>

namespace corvane::ui {
namespace {

TEST(DisplayCheck, AWindowSystemThePlatformNeedsIsNamed) {
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        bool named;
    };
    const Case cases[] = {
        {"", "", "", false},
        {"", ":0", "", true},
        {"", "", "wayland-0", true},
        {"xcb", "", "wayland-0", false},
        {"xcb", ":1", "", true},
        {"wayland", ":1", "", false},
        {"wayland-egl", "", "wayland-1", true},
        {"wayland;xcb", ":1", "", true},
        {"wayland;xcb", "", "", false},
        {"offscreen", "", "", true},
        {"minimal", "", "", true},
        {"vnc:size=800x600", "", "", true},
        {";", "", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayNamed(c.platform, c.display, c.wayland), c.named)
            << '"' << c.platform << "\" DISPLAY=" << c.display << " WAYLAND_DISPLAY=" << c.wayland;
    }
}

}  // namespace
}  // namespace corvane::ui
