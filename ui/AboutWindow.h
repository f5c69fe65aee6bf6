#pragma once

#include <QDialog>
#include <filesystem>

namespace corvane::ui {

// The program's name, what it does, its edition and version, and below them
// the data credits and the licence as installed in the data folder. A click
// on the upper part or any key closes it, except inside the credits and
// licence texts, which scroll and select as text does.
class AboutWindow final : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kEdition = "2006";

    // dataFolder holds CREDITS and LICENSE.
    explicit AboutWindow(const std::filesystem::path& dataFolder, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace corvane::ui
