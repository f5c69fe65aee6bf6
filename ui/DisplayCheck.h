#pragma once

#include <QtGlobal>

#include <string_view>

namespace corvane::ui {

// What the program says, alone on its line, when it cannot show a window.
inline constexpr const char* kNoDisplayMessage =
    "corvane: no display was found (set DISPLAY, or use corvane-cli without a display)";

// Whether the window system the Qt platform needs is named: "xcb" needs
// DISPLAY, "wayland" needs WAYLAND_DISPLAY, the default either; a platform
// that draws without one (offscreen, minimal, vnc ...) always counts.
// platform may be a ';'-separated list of choices, as Qt takes it.
bool DisplayNamed(std::string_view platform, std::string_view display, std::string_view waylandDisplay);

// DisplayNamed for this process: "-platform NAME" among the arguments, else
// QT_QPA_PLATFORM, and the environment.
bool DisplayNamedFor(int argc, char** argv);

// While it lives, Qt's start-up messages are held back; if Qt gives up (a
// named display that does not answer) the program says kNoDisplayMessage
// instead and ends with status 1 rather than aborting. Release passes the
// held messages on once the application exists.
class StartupMessageGuard {
public:
    StartupMessageGuard();
    ~StartupMessageGuard();
    StartupMessageGuard(const StartupMessageGuard&) = delete;
    StartupMessageGuard& operator=(const StartupMessageGuard&) = delete;

    void Release();

private:
    QtMessageHandler previous_ = nullptr;
    bool released_ = false;
};

}  // namespace corvane::ui
