#pragma once

#include <QFont>
#include <QPageLayout>
#include <filesystem>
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

// The page layout a sheet without a printer gets: A4 with 15 mm margins.
QPageLayout DefaultSheetLayout();

}  // namespace corvane::files
