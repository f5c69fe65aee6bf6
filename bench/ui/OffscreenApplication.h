#pragma once

#include <QApplication>

namespace corvane::ui {

// One application object for a benchmark program, on the offscreen platform
// unless another is asked for.
inline QApplication& OffscreenApplication() {
    static int argc = 1;
    static char name[] = "ui_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

}  // namespace corvane::ui
