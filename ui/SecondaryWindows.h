#pragma once

class QWidget;

namespace corvane::ui {

// Unloads every window the main window has open but `keep`: each closes as
// its own Close would, and is gone on return, so that one opened next is new.
void CloseSecondaryWindows(QWidget& main, const QWidget* keep = nullptr);

}  // namespace corvane::ui
