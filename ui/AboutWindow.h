#pragma once

#include <QDialog>

namespace corvane::ui {

// The program's name, what it does, its edition and version. Any click or
// key closes it.
class AboutWindow final : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kVersion = "3.1.0";
    static constexpr const char* kEdition = "2006";

    explicit AboutWindow(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace corvane::ui
