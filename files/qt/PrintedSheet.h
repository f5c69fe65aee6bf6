#pragma once

#include <QFont>
#include <QPageLayout>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/Result.h"

class QPagedPaintDevice;
class QPainter;

namespace corvane::files {

// Courier New at 8 points when it is installed, else the system's
// fixed-pitch font at that size.
QFont SheetFont();

// Draws the lines top to bottom on a painter already begun on `device`,
// starting a new page whenever the next line would not fit.
void DrawPrintedSheet(QPainter& painter, QPagedPaintDevice& device, const std::vector<std::string>& lines);

// The sheet as a PDF file, replaced in one step; each copy starts on a new
// page.
Result<void> WriteSheetPdf(const std::filesystem::path& file, const std::vector<std::string>& lines,
                          const QPageLayout& layout, int copies = 1);

// A PDF file of what `draw` paints on the writer, drawn in memory and then
// replaced in one step.
Result<void> WritePdf(const std::filesystem::path& file, const QPageLayout& layout,
                      const std::function<void(QPainter&, QPagedPaintDevice&)>& draw);

// Every printed page's margins: 15 mm, or the printer's own least margin
// where that is wider, so that nothing lands where the printer cannot print.
QPageLayout WithSheetMargins(QPageLayout layout);

// The page layout a sheet without a printer gets: the paper (A4 unless
// said) with the margins above.
QPageLayout DefaultSheetLayout(QPageSize::PageSizeId paper = QPageSize::A4,
                               QPageLayout::Orientation orientation = QPageLayout::Portrait);

}  // namespace corvane::files
