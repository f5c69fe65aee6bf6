#pragma once

#include <QObject>

class QWidget;

namespace corvane::ui {

// Reports the pointer entering and leaving and the left button clicking any
// widget it watches, so that plain labels and frames serve as hint and click targets.
class HoverClickFilter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void Watch(QWidget* widget);

signals:
    void hovered(QWidget* widget);
    void left(QWidget* widget);
    void clicked(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace corvane::ui
