#pragma once

// The command line's drawing: the printed sheet or the calendar page as a
// PDF file (print) and a
// report's moon picture (report). Drawing needs QtGui, whose loading would
// cost every other command about half its start, so it lives in a module of
// its own that only the commands that draw load.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "files/CalendarPage.h"

namespace corvane::cli {

enum class Paper { A4, Letter };

struct Drawing {
    // The sheet's lines as a PDF file on the paper with the sheet's margins,
    // replaced in one step.
    Result<void> (*writeSheetPdf)(const std::filesystem::path& file, const std::vector<std::string>& lines,
                                  Paper paper);
    // The calendar page as a one-page PDF file, landscape on the paper.
    Result<void> (*writeCalendarPdf)(const std::filesystem::path& file, const files::CalendarPage& page, Paper paper);
    // A report page and its moon picture beside it (report/ReportFiles.h).
    Result<void> (*saveReportFiles)(const std::filesystem::path& page, std::string_view html, int ageIndex);
};

// The module's file name, and the function it exports that gives the above.
inline constexpr const char* kDrawingModuleName = "corvane-cli-drawing.so";
inline constexpr const char* kDrawingEntryPoint = "corvane_cli_drawing";

// The module beside the program (a build tree) or where it is installed,
// loaded (again loading it hands back the same); the error says why it
// cannot be used.
Result<const Drawing*> LoadDrawing();

}  // namespace corvane::cli
