/*
 * Gives a window that is not a QDialog the Esc and Enter keys of a dialog through an event filter
 * owned by that window, so the filter lives exactly as long as the window. Only plain key presses
 * sent to the window itself are handled. Enter goes first to a focused, enabled push button inside
 * the window. Otherwise each key clicks the first shown and enabled button of its list.
 */
#include "ui/DialogKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <vector>

namespace corvane::ui {

namespace {

class DialogKeyFilter final : public QObject {
public:
    DialogKeyFilter(QWidget& window, std::initializer_list<QPushButton*> defaults,
                    std::initializer_list<QPushButton*> cancels)
        : QObject(&window), window_(window), defaults_(defaults.begin(), defaults.end()),
          cancels_(cancels.begin(), cancels.end()) {
        // Marks each default button as Qt's default button, as a dialog would.
        for (QPushButton* button : defaults_) button->setDefault(true);
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out so the numeric keypad's Enter still counts. Any other
        // modifier, such as Ctrl+Enter, lets the key pass on untouched.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        switch (key->key()) {
            case Qt::Key_Escape: return Press(cancels_);
            case Qt::Key_Return:
            case Qt::Key_Enter: {
                // The focus widget may belong to another window, so it is clicked only when this
                // window contains it.
                auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
                if (focused != nullptr && window_.isAncestorOf(focused) && focused->isEnabled()) {
                    focused->click();
                    return true;
                }
                return Press(defaults_);
            }
            default: return false;
        }
    }

private:
    // QPointer turns a button deleted after setup into null, so it is skipped. isVisibleTo judges
    // visibility relative to the window. False lets the key go on to the window.
    bool Press(const std::vector<QPointer<QPushButton>>& buttons) {
        for (const QPointer<QPushButton>& button : buttons) {
            if (button && button->isVisibleTo(&window_) && button->isEnabled()) {
                button->click();
                return true;
            }
        }
        return false;
    }

    QWidget& window_;
    std::vector<QPointer<QPushButton>> defaults_;
    std::vector<QPointer<QPushButton>> cancels_;
};

}  // namespace

void GiveDialogKeys(QWidget& window, std::initializer_list<QPushButton*> defaults,
                    std::initializer_list<QPushButton*> cancels) {
    // Not leaked: the window is the filter's parent and deletes it.
    new DialogKeyFilter(window, defaults, cancels);
}

}  // namespace corvane::ui
