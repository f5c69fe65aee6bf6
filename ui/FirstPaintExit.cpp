#include "ui/FirstPaintExit.h"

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
        if (event->type() == QEvent::Paint && !quitting_ && shown_()) {
            quitting_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return false;
    }

private:
    std::function<bool()> shown_;
    bool quitting_ = false;
};

}  // namespace

void QuitAfterFirstPaint(QWidget& watched, std::function<bool()> shown) {
    watched.installEventFilter(new FirstPaintWatch(watched, std::move(shown)));
}

}  // namespace corvane::ui
