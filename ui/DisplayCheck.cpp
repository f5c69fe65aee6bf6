/*
 * Decides, before Qt starts, whether a window system is named, and holds Qt's log messages back
 * during start-up. A single process-wide list keeps the held messages. The guard installs
 * HoldOrGiveUp as the message handler. Release, called once by hand or by the destructor, restores
 * the previous handler and replays the list through it.
 */
#include "ui/DisplayCheck.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace corvane::ui {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

std::vector<HeldMessage>& Held() {
    static std::vector<HeldMessage> held;
    return held;
}

// A fatal message ends the process at once with status 1 through _Exit, which runs no atexit
// handlers or static destructors. Any other message is copied, with a null category stored as
// empty.
void HoldOrGiveUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Held().push_back({type, context.category ? context.category : "", text});
}

}  // namespace

bool DisplayNamed(std::string_view platform, std::string_view display, std::string_view waylandDisplay) {
    if (platform.empty()) {
        return !display.empty() || !waylandDisplay.empty();
    }
    // Each ';'-separated choice is tried in turn, and the first that can run answers true. For
    // "wayland;xcb" with only DISPLAY set, wayland fails and xcb succeeds.
    while (!platform.empty()) {
        const std::size_t separator = platform.find(';');
        std::string_view choice = platform.substr(0, separator);
        platform.remove_prefix(separator == std::string_view::npos ? platform.size() : separator + 1);
        choice = choice.substr(0, choice.find(':'));  // plugin options follow a colon
        if (choice == "xcb") {
            if (!display.empty()) return true;
        } else if (choice.starts_with("wayland")) {
            if (!waylandDisplay.empty()) return true;
        } else if (!choice.empty()) {
            return true;
        }
    }
    return false;
}

bool DisplayNamedFor(int argc, char** argv) {
    const auto variable = [](const char* name) { return std::string_view(std::getenv(name) ? std::getenv(name) : ""); };
    std::string_view platform = variable("QT_QPA_PLATFORM");
    // Stopping at argc - 1 ignores a trailing "-platform" that has no name. A later "-platform"
    // overrides an earlier one.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) {
            platform = argv[i + 1];
        }
    }
    return DisplayNamed(platform, variable("DISPLAY"), variable("WAYLAND_DISPLAY"));
}

StartupMessageGuard::StartupMessageGuard() : previous_(qInstallMessageHandler(HoldOrGiveUp)) {}

StartupMessageGuard::~StartupMessageGuard() {
    Release();
}

void StartupMessageGuard::Release() {
    if (released_) return;
    released_ = true;
    qInstallMessageHandler(previous_);
    for (const HeldMessage& message : Held()) {
        // Only the category was kept, so the context carries no file, line or function.
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        if (previous_) {
            previous_(message.type, context, message.text);
        } else {
            // With no previous handler, the text goes straight to stderr.
            std::fprintf(stderr, "%s\n", qPrintable(message.text));
        }
    }
    Held().clear();
}

}  // namespace corvane::ui
