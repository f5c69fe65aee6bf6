/*
 * Writes plain text lines to PDF as a monospaced sheet, and supplies the page layouts such sheets
 * print on. DrawPrintedSheet paints the lines top to bottom in SheetFont and starts a new page
 * whenever the next line would not fit. WriteSheetPdf repeats that drawing once per copy through
 * WritePdf. WritePdf runs any drawing function on a QPdfWriter over an in-memory buffer, then
 * passes the finished bytes to WriteWholeFile.
 */
#include "files/qt/PrintedSheet.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <algorithm>

#include "core/FileWriter.h"

namespace corvane::files {

namespace {

constexpr int kSheetPointSize = 8;

}  // namespace

QFont SheetFont() {
    QFont font(QStringLiteral("Courier New"), kSheetPointSize);
    font.setItalic(false);
    font.setBold(false);
    // QFontInfo reports the family that was actually matched, so a substituted family fails this
    // test and the system fixed-pitch font is used instead, reset to the same size and to plain
    // style.
    if (QFontInfo(font).family().compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0) return font;
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(kSheetPointSize);
    font.setItalic(false);
    font.setBold(false);
    return font;
}

void DrawPrintedSheet(QPainter& painter, QPagedPaintDevice& device, const std::vector<std::string>& lines) {
    painter.setFont(SheetFont());
    const QFontMetrics metrics = painter.fontMetrics();
    const int pageHeight = device.height();
    int y = 0;
    for (const std::string& line : lines) {
        // The y > 0 test keeps at least one line on every page, so a line taller than the page is
        // still drawn rather than opening empty pages; the break comes before drawing, so the line
        // lands on the new page.
        if (y > 0 && y + metrics.height() > pageHeight) {
            device.newPage();
            y = 0;
        }
        // drawText takes a baseline, so adding the ascent puts the top of the line at y; with a
        // line spacing of 12 pixels, line tops fall at 0, 12 and 24.
        painter.drawText(0, y + metrics.ascent(), QString::fromStdString(line));
        y += metrics.lineSpacing();
    }
}

Result<void> WritePdf(const std::filesystem::path& file, const QPageLayout& layout,
                      const std::function<void(QPainter&, QPagedPaintDevice&)>& draw) {
    // Drawn into memory, then written by the one writer that checks every byte.
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in this block so both have finished with the buffer before
        // it is closed and its bytes are passed on.
        QPdfWriter writer(&out);
        writer.setPageLayout(layout);
        writer.setCreator(QStringLiteral("Corvane"));
        QPainter painter;
        // WriteWholeFile has not been reached when begin fails, so the target file is left
        // untouched.
        if (!painter.begin(&writer)) return Fail(ErrorCode::WriteFailed, "the PDF could not be started");
        draw(painter, writer);
        painter.end();
    }
    out.close();
    return WriteWholeFile(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

Result<void> WriteSheetPdf(const std::filesystem::path& file, const std::vector<std::string>& lines,
                          const QPageLayout& layout, int copies) {
    return WritePdf(file, layout, [&](QPainter& painter, QPagedPaintDevice& device) {
        for (int copy = 0; copy < copies; ++copy) {
            if (copy > 0) device.newPage();
            DrawPrintedSheet(painter, device, lines);
        }
    });
}

QPageLayout WithSheetMargins(QPageLayout layout) {
    constexpr double kSheetMarginMm = 15;
    // Units are set first so that minimumMargins and the margins below are in millimetres; with a
    // 4 mm minimum, a side gets 15 mm, and with an 18 mm minimum it keeps 18 mm.
    layout.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = layout.minimumMargins();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(QMarginsF(std::max(kSheetMarginMm, least.left()), std::max(kSheetMarginMm, least.top()),
                                std::max(kSheetMarginMm, least.right()), std::max(kSheetMarginMm, least.bottom())));
    return layout;
}

QPageLayout DefaultSheetLayout(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation) {
    return WithSheetMargins(QPageLayout(QPageSize(paper), orientation, QMarginsF(), QPageLayout::Millimeter));
}

}  // namespace corvane::files
