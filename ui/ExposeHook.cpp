#include "ui/ExposeHook.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace corvane::ui {

namespace {

class ExposeFilter final : public QObject {
public:
    ExposeFilter(QWidget& window, std::function<void()> refresh)
        : QObject(&window), window_(window), refresh_(std::move(refresh)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The platform window exists from the first show on.
        if (watched == &window_ && event->type() == QEvent::Show && window_.windowHandle() &&
            watched_ != window_.windowHandle()) {
            watched_ = window_.windowHandle();
            watched_->installEventFilter(this);
        }
        // Only a window that comes back into view counts: the part uncovered
        // when a message box closes over it does not.
        if (watched == watched_ && event->type() == QEvent::Expose) {
            const bool exposed = watched_->isExposed();
            if (exposed && !exposed_) refresh_();
            exposed_ = exposed;
        }
        return false;
    }

private:
    QWidget& window_;
    QWindow* watched_ = nullptr;
    bool exposed_ = false;
    std::function<void()> refresh_;
};

class SelectAllFilter final : public QObject {
public:
    explicit SelectAllFilter(QWidget& editor) : QObject(&editor) { editor.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The focus coming back from the completer's list is no new visit:
        // selecting then would let the next key replace what was typed.
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            // After the focus change settles, or a mouse press would undo it.
            QTimer::singleShot(0, watched, [watched] {
                if (auto* line = qobject_cast<QLineEdit*>(watched)) line->selectAll();
                if (auto* combo = qobject_cast<QComboBox*>(watched); combo && combo->lineEdit()) {
                    combo->lineEdit()->selectAll();
                }
            });
        }
        return false;
    }
};

}  // namespace

void CallOnExpose(QWidget& window, std::function<void()> refresh) {
    new ExposeFilter(window, std::move(refresh));
}

void SelectAllOnFocus(QWidget& editor) { new SelectAllFilter(editor); }

}  // namespace corvane::ui
