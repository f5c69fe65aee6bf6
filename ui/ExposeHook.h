#pragma once

#include <functional>

class QWidget;

namespace corvane::ui {

// Runs `refresh` each time the top-level `window` comes into view: when it is
// first shown, shown again, or restored after it was out of sight. Repaints
// of its own widgets and partial uncovering (a message box closing over it)
// do not count, so values the user is editing stay as they are.
void CallOnExpose(QWidget& window, std::function<void()> refresh);

// Selects the whole text of a line edit or an editable combo box whenever
// it gets the focus.
void SelectAllOnFocus(QWidget& editor);

}  // namespace corvane::ui
