/*
 * One filter object installed on many widgets turns their raw events into hovered, left and
 * clicked signals. Widgets added with keys also take Tab focus and treat Space, Return and Enter
 * as a click. They share one focus frame, made on the first focus and moved from widget to widget.
 * byKeys_ tracks these widgets and forgets each one when it is destroyed.
 */
#include "ui/HoverClickFilter.h"

#include <QEvent>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace corvane::ui {

void HoverClickFilter::Watch(QWidget* widget) { widget->installEventFilter(this); }

void HoverClickFilter::WatchWithKeys(QWidget* widget) {
    Watch(widget);
    widget->setFocusPolicy(Qt::StrongFocus);
    byKeys_.insert(widget);
    // The pointer is dropped on destruction, so the set never keeps the address of a gone widget.
    connect(widget, &QObject::destroyed, this, [this](QObject* gone) { byKeys_.remove(gone); });
}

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
        // Only a left-button release that lands inside the widget's rect gets here, so pressing
        // and dragging off the widget is not a click.
        emit clicked(widget);
    } else if (byKeys_.contains(widget)) {
        return FilterKeys(widget, event);
    }
    return false;
}

bool HoverClickFilter::FilterKeys(QWidget* widget, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // The frame is parented to the first focused widget's window and reused afterwards.
        if (focusFrame_ == nullptr) focusFrame_ = new QFocusFrame(widget->window());
        focusFrame_->setWidget(widget);
        emit hovered(widget);
    } else if (event->type() == QEvent::FocusOut && focusFrame_ != nullptr) {
        focusFrame_->setWidget(nullptr);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit clicked(widget);
            // Returning true consumes the key, so the widget never sees it as well.
            return true;
        }
    }
    return false;
}

}  // namespace corvane::ui
