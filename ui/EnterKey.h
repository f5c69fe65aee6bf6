#pragma once

class QPushButton;
class QWidget;

namespace corvane::ui {

// Enter and Return press the button that has the focus, else
// `defaultButton`, as they do in a dialog: a window that is not a QDialog
// does not do that by itself.
void PressDefaultOnEnter(QWidget& window, QPushButton& defaultButton);

}  // namespace corvane::ui
