#include "ui/HoverClickFilter.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace corvane::ui {

void HoverClickFilter::Watch(QWidget* widget) { widget->installEventFilter(this); }

bool HoverClickFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) return false;
    if (event->type() == QEvent::Enter) {
        emit hovered(widget);
    } else if (event->type() == QEvent::Leave) {
        emit left(widget);
    } else if (event->type() == QEvent::MouseButtonRelease &&
               static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
               widget->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        emit clicked(widget);
    }
    return false;
}

}  // namespace corvane::ui
