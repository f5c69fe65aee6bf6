#include "report/ReportPicture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "files/qt/SaveFile.h"
#include "report/MoonPainter.h"

namespace corvane::report {

namespace {
constexpr int kPictureSide = 192;  // twice the page's size, crisp when printed
}

Result<void> SaveReportPicture(const std::filesystem::path& file, int ageIndex) {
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
    if (!image.save(&buffer, "BMP")) {
        return Fail(ErrorCode::WriteFailed, "the picture could not be encoded", file.string());
    }
    return files::SaveFileAtomically(file,
                                     std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace corvane::report
