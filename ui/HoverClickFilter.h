#pragma once

#include <QObject>
#include <QSet>

class QFocusFrame;
class QWidget;

namespace corvane::ui {

// Reports the pointer entering and leaving and the left button clicking any
// widget it watches, so that plain labels and frames serve as hint and click targets.
class HoverClickFilter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void Watch(QWidget* widget);
    // Also takes the focus in turn with Tab, shows the style's focus frame
    // and is clicked by Space or Enter, so that it works without a mouse.
    void WatchWithKeys(QWidget* widget);

signals:
    void hovered(QWidget* widget);
    void left(QWidget* widget);
    void clicked(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool FilterKeys(QWidget* widget, QEvent* event);

    QSet<QObject*> byKeys_;
    QFocusFrame* focusFrame_ = nullptr;
};

}  // namespace corvane::ui
