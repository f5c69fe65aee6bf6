#pragma once

#include <QWidget>
#include <string>

#include "report/MoonPainter.h"

namespace corvane::ui {

// A moon drawn at whatever size the layout gives it: one of the phase
// pictures, or the illumination of an age index 0..28.
class MoonPictureWidget final : public QWidget {
    Q_OBJECT
public:
    explicit MoonPictureWidget(QWidget* parent = nullptr, int side = 24);

    void SetPicture(report::MoonPicture picture);
    void SetIllumination(int ageIndex, std::string hemisphere);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    report::MoonPicture picture_ = report::MoonPicture::None;
    int ageIndex_ = -1;  // -1: show picture_
    std::string hemisphere_;
};

}  // namespace corvane::ui
