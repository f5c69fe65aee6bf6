/*
 * Adds two window-wide shortcuts, for Return and Enter, that click the focused push button inside
 * the window, else the given default button, but only when that button is enabled. The lambda
 * holds references, so the button must outlive the window's shortcuts.
 */
#include "ui/EnterKey.h"

#include <QApplication>
#include <QPushButton>
#include <QShortcut>

namespace corvane::ui {

void PressDefaultOnEnter(QWidget& window, QPushButton& defaultButton) {
    defaultButton.setDefault(true);
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        QObject::connect(shortcut, &QShortcut::activated, &window, [&window, &defaultButton] {
            auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
            QPushButton* pressed = focused && window.isAncestorOf(focused) ? focused : &defaultButton;
            if (pressed->isEnabled()) pressed->click();
        });
    }
}

}  // namespace corvane::ui
