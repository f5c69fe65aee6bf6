#include "ui/SecondaryWindows.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace corvane::ui {

void CloseSecondaryWindows(QWidget& main, const QWidget* keep) {
    QList<QPointer<QWidget>> windows;
    for (QWidget* child : main.findChildren<QWidget*>()) {
        if (child != keep && child->isWindow() && child->isVisible() && qobject_cast<QMenu*>(child) == nullptr) {
            windows << child;
        }
    }
    for (const QPointer<QWidget>& window : windows) {
        if (!window) continue;  // went with a window closed before it
        const bool unloads = window->testAttribute(Qt::WA_DeleteOnClose);
        window->close();
        // Its deferred deletion would otherwise take a window reopened now.
        if (unloads && window && !window->isVisible()) delete window.data();
    }
}

}  // namespace corvane::ui
