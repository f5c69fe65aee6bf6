/*
 * A fixed-size square that paints either a phase picture or an age's illumination. The setter
 * called last decides, since SetPicture resets the age index to -1 and paintEvent checks it.
 */
#include "ui/MoonPictureWidget.h"

#include <QPainter>

namespace corvane::ui {

MoonPictureWidget::MoonPictureWidget(QWidget* parent, int side) : QWidget(parent) {
    setFixedSize(side, side);
}

void MoonPictureWidget::SetPicture(report::MoonPicture picture) {
    picture_ = picture;
    ageIndex_ = -1;
    update();
}

void MoonPictureWidget::SetIllumination(int ageIndex, std::string hemisphere) {
    ageIndex_ = ageIndex;
    hemisphere_ = std::move(hemisphere);
    update();
}

void MoonPictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (ageIndex_ >= 0) {
        report::PaintMoonIllumination(painter, rect(), ageIndex_, hemisphere_);
    } else {
        report::PaintMoonPicture(painter, rect(), picture_);
    }
}

}  // namespace corvane::ui
