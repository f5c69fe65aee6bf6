/*
 * Ends the process after the watched widget paints while a caller's predicate holds, through an
 * event filter parented to that widget. The exit is queued on a zero-delay timer rather than taken
 * inside the paint.
 */
#include "ui/FirstPaintExit.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace corvane::ui {

namespace {

class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QWidget& watched, std::function<bool()> shown) : QObject(&watched), shown_(std::move(shown)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // quitting_ stops later paints from queueing a second exit.
        if (event->type() == QEvent::Paint && !quitting_ && shown_()) {
            quitting_ = true;
            // Ended at once: closing is not part of the start.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { std::_Exit(0); });
        }
        return false;
    }

private:
    std::function<bool()> shown_;
    bool quitting_ = false;
};

}  // namespace

void ExitAfterFirstPaint(QWidget& watched, std::function<bool()> shown) {
    watched.installEventFilter(new FirstPaintWatch(watched, std::move(shown)));
}

}  // namespace corvane::ui
