#include "report/ReportPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "report/MoonPainter.h"

namespace corvane::report {

namespace {
constexpr int kPictureSide = 192;  // twice the page's size, crisp when printed
}

std::string ReportPictureBytes(int ageIndex) {
    QImage image(kPictureSide, kPictureSide, QImage::Format_RGB32);
    image.fill(Qt::white);  // BMP has no transparency; the page is white
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        PaintMoonIllumination(painter, QRectF(4, 4, kPictureSide - 8, kPictureSide - 8), ageIndex, "N");
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding into memory cannot fail for a valid RGB32 image.
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}

}  // namespace corvane::report
