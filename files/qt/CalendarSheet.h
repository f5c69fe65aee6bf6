#pragma once

// The month as a calendar page to pin up, drawn on one page: a box a day in
// its category colour with the phase pictures, sun times, solunar periods
// and tides, a title and a key (files/CalendarPage.h lays it out).

#include <QPageLayout>
#include <QRectF>
#include <filesystem>

#include "base/Result.h"
#include "files/CalendarPage.h"

class QPainter;

namespace corvane::files {

// Paints the page into `area` of a painter already begun.
void DrawCalendarPage(QPainter& painter, const QRectF& area, const CalendarPage& page);

// The calendar page as a one-page PDF file, replaced in one step; each copy
// is a page of its own.
Result<void> WriteCalendarPdf(const std::filesystem::path& file, const CalendarPage& page,
                              const QPageLayout& layout, int copies = 1);

}  // namespace corvane::files
