/*
 * Paints a month's calendar page with QPainter and writes it into a PDF, once per copy.
 * DrawCalendarPage gets every box, relative to its area, from LayOutCalendarPage. It then draws
 * the title, the subtitle, the weekday heads, each day's box through DrawDay and the colour key
 * through DrawKey. All sizes derive from the layout's LineHeight. The painter's state is saved on
 * entry and restored at the end, so callers keep their pen and font.
 */
#include "files/qt/CalendarSheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "core/FileWriter.h"
#include "files/qt/PrintedSheet.h"
#include "report/MoonPainter.h"

namespace corvane::files {

namespace {

// The stored value holds red in its low byte, then green, then blue: 0x0000FF gives red.
QColor ColorOf(int stored) { return QColor(stored & 0xff, (stored >> 8) & 0xff, (stored >> 16) & 0xff); }

// Black on light colours, white on dark ones.
QColor TextOn(const QColor& fill) { return fill.lightnessF() < 0.5 ? Qt::white : Qt::black; }

QFont FontOfHeight(double pixels, bool bold = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // The pixel size is truncated and kept at least 1, as setPixelSize needs a positive size.
    font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    font.setBold(bold);
    return font;
}

// One line of text inside `box`, made smaller when it would not fit across.
void FittedText(QPainter& painter, const QRectF& box, const QString& text, int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    if (text.isEmpty()) return;
    QFont font = painter.font();
    const double wide = QFontMetricsF(font).horizontalAdvance(text);
    // The size shrinks by box width over text width. Text 200 pixels wide in a 100-pixel box is
    // drawn at half size, and the save/restore keeps the caller's font. The wide > 0 test keeps
    // the division off zero.
    if (wide > box.width() && wide > 0) {
        painter.save();
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * box.width() / wide)));
        painter.setFont(font);
        painter.drawText(box, flags, text);
        painter.restore();
        return;
    }
    painter.drawText(box, flags, text);
}

QRectF Box(const PageBox& box, const QPointF& origin) {
    return QRectF(origin.x() + box.X, origin.y() + box.Y, box.Width, box.Height);
}

void DrawDay(QPainter& painter, const QRectF& box, const CalendarPageDay& day, Hemisphere hemisphere,
             double line) {
    // Padding is a quarter line, and the day's bar is 1.4 lines tall.
    const double pad = line * 0.25;
    const QColor fill = ColorOf(day.Color);
    // The day's bar in its category colour, as the calendar shows it.
    const QRectF bar(box.left(), box.top(), box.width(), line * 1.4);
    painter.fillRect(bar, fill);
    painter.setPen(QPen(Qt::black, std::max(1.0, line * 0.04)));
    painter.drawLine(bar.bottomLeft(), bar.bottomRight());
    painter.setPen(TextOn(fill));
    painter.setFont(FontOfHeight(line * 1.05, true));
    const QString number = QString::number(day.Day);
    painter.drawText(bar.adjusted(pad, 0, -pad, 0), Qt::AlignLeft | Qt::AlignVCenter, number);
    const double textWidth = box.width() - 2 * pad;
    // One size for every box's lines: the widest a period line can be fits across.
    QFont font = FontOfHeight(line * 0.72);
    // Measuring this sample string sets one font size for the phase, sun, period and tide lines of
    // every box.
    const double widest = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Maj 00:00-00:00 00:00-00:00"));
    if (widest > textWidth) font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * textWidth / widest)));
    if (day.PhaseOfDay) {
        // The phase rides on the day's bar, so that it takes no line of the
        // box from the sun, the periods or the tides.
        const double side = bar.height() - pad;
        const QRectF picture(bar.right() - pad - side, bar.top() + pad * 0.5, side, side);
        report::PaintMoonPicture(painter, picture, report::PictureOfPhase(*day.PhaseOfDay, hemisphere));
        // painter.font() is still the bold number font here, so the phase text starts just past
        // the day number. The text is right-aligned against the moon picture.
        const double textLeft = bar.left() + 2 * pad + QFontMetricsF(painter.font()).horizontalAdvance(number);
        painter.setFont(font);
        FittedText(painter, QRectF(textLeft, bar.top(), picture.left() - pad - textLeft, bar.height()),
                   QString::fromStdString(day.PhaseLine), Qt::AlignRight | Qt::AlignVCenter);
    }
    painter.setPen(Qt::black);
    painter.setFont(font);
    // The text lines start half a pad below the bar.
    double y = bar.bottom() + pad * 0.5;
    const auto next = [&](const std::string& text, double width) {
        FittedText(painter, QRectF(box.left() + pad, y, width, line), QString::fromStdString(text));
        y += line;
    };
    // The sun and both period lines are always drawn; tide lines follow only while a whole line
    // still fits above the box's bottom.
    next(day.SunLine, textWidth);
    next(day.MajorLine, textWidth);
    next(day.MinorLine, textWidth);
    for (const std::string& tides : day.TideLines) {
        if (y + line > box.bottom()) break;
        next(tides, textWidth);
    }
    painter.setPen(QPen(Qt::black, std::max(1.0, line * 0.06)));
    // With no brush, the border does not cover the box's contents.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

void DrawKey(QPainter& painter, const QRectF& key, const CalendarPage& page, double line) {
    painter.setFont(FontOfHeight(line * 0.72));
    double x = key.left();
    const double top = key.top() + line * 0.4;
    // Swatches run left to right; each next one starts 1.5 lines past the previous swatch's right
    // edge, plus the width of its name.
    for (const auto& [name, color] : page.Key) {
        const QRectF swatch(x, top, line * 1.6, line * 0.9);
        painter.fillRect(swatch, ColorOf(color));
        painter.setPen(Qt::black);
        painter.drawRect(swatch);
        const QString text = QString::fromStdString(name);
        const double wide = QFontMetricsF(painter.font()).horizontalAdvance(text);
        painter.drawText(QRectF(swatch.right() + line * 0.3, top - line * 0.2, wide + line, line * 1.3),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        x = swatch.right() + line * 1.5 + wide;
    }
    // The legend goes one line below the swatches, shrunk to the key's width when needed.
    FittedText(painter, QRectF(key.left(), top + line, key.width(), line), QString::fromStdString(page.Legend));
}

}  // namespace

void DrawCalendarPage(QPainter& painter, const QRectF& area, const CalendarPage& page) {
    // The layout depends on the area's size, the first weekday and the number of days.
    const CalendarPageLayout layout = LayOutCalendarPage(
        area.width(), area.height(), page.FirstWeekday, static_cast<int>(page.Days.size()));
    const QPointF origin = area.topLeft();
    const double line = layout.LineHeight;
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(FontOfHeight(line * 1.8, true));
    FittedText(painter, Box(layout.Title, origin), QString::fromStdString(page.Title), Qt::AlignHCenter | Qt::AlignVCenter);
    painter.setFont(FontOfHeight(line * 0.95));
    FittedText(painter, Box(layout.Subtitle, origin), QString::fromStdString(page.Subtitle),
               Qt::AlignHCenter | Qt::AlignVCenter);
    painter.setFont(FontOfHeight(line * 0.8, true));
    for (int d = 0; d < 7; ++d) {
        painter.drawText(Box(layout.WeekdayHeads[static_cast<std::size_t>(d)], origin), Qt::AlignCenter,
                         QString::fromLatin1(WeekdayHead(d + 1).data(), 3));
    }
    // Both bounds are checked, so surplus days or surplus boxes are left undrawn.
    for (std::size_t i = 0; i < page.Days.size() && i < layout.DayBoxes.size(); ++i) {
        DrawDay(painter, Box(layout.DayBoxes[i], origin), page.Days[i], page.Hemisphere, line);
    }
    DrawKey(painter, Box(layout.Key, origin), page, line);
    painter.restore();
}

Result<void> WriteCalendarPdf(const std::filesystem::path& file, const CalendarPage& page,
                              const QPageLayout& layout, int copies) {
    return WritePdf(file, layout, [&](QPainter& painter, QPagedPaintDevice& device) {
        // Each copy after the first starts a new page, and all copies are drawn at the device's
        // full size. With copies at 0 or below, no page is drawn.
        for (int copy = 0; copy < copies; ++copy) {
            if (copy > 0) device.newPage();
            DrawCalendarPage(painter, QRectF(0, 0, device.width(), device.height()), page);
        }
    });
}

}  // namespace corvane::files
