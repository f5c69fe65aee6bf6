#pragma once

#include <initializer_list>

class QPushButton;
class QWidget;

namespace corvane::ui {

// A dialog's keys for a window that is not a QDialog: Esc presses the
// cancelling button and Enter the default one, or the button that has the
// focus. Each list is tried in order and its first button shown and enabled
// is pressed, so a window with two modes names the button of each. Keys a
// child uses itself (a text box of the tide grid takes Enter) never reach
// the window.
void GiveDialogKeys(QWidget& window, std::initializer_list<QPushButton*> defaults,
                    std::initializer_list<QPushButton*> cancels);

}  // namespace corvane::ui
