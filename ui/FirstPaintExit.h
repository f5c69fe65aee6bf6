#pragma once

#include <functional>

class QWidget;

namespace corvane::ui {

// The environment variable that makes the program quit at its first settled
// paint, so that bench/ui/startup.sh can time the start as a whole process.
inline constexpr const char* kExitAfterFirstPaintVariable = "CORVANE_EXIT_AFTER_FIRST_PAINT";

// Ends the process once `watched` has painted while `shown` holds, after the
// events already queued then have been handled.
void ExitAfterFirstPaint(QWidget& watched, std::function<bool()> shown);

}  // namespace corvane::ui
