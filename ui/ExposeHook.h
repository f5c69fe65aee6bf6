#pragma once

#include <functional>

class QWidget;

namespace corvane::ui {

// Runs `refresh` each time the platform exposes the top-level `window`: when
// it is first shown, shown again, or uncovered. Repaints of its own widgets
// do not count, so values the user is editing stay as they are.
void CallOnExpose(QWidget& window, std::function<void()> refresh);

// Selects the whole text of a line edit or an editable combo box whenever
// it gets the focus.
void SelectAllOnFocus(QWidget& editor);

}  // namespace corvane::ui
