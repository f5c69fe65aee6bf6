#pragma once

// Printing the month: the print dialog and the printer (QtPrintSupport),
// in the module corvane-printing.so that the first print loads.

#include <QString>
#include <functional>

#include "base/Result.h"
#include "files/PrintLayout.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

namespace corvane::ui {

class Desktop;

// Draws one copy on a painter already begun on the device.
using DrawCopy = std::function<void(QPainter&, QPagedPaintDevice&)>;

// How a print ended.
struct PrintOutcome {
    enum class Kind { Cancelled, Printed, PrinterNotStarted, WrittenToFile };
    Kind kind = Kind::Cancelled;
    // The dialog's print to file: the PDF file and how writing it went.
    QString file;
    Result<void> written;
};

struct Printing {
    // The print dialog, with the layout as a tab of its options; false when
    // the user cancels.
    bool (*choosePrinter)(QWidget* parent, QPrinter& printer, files::PrintLayout& layout);
    // Asks `desktop` for the printer and the layout (offered at `layout`),
    // then prints what `drawFor` gives for the layout chosen.
    PrintOutcome (*print)(QWidget* parent, Desktop& desktop, files::PrintLayout& layout,
                          const std::function<DrawCopy(files::PrintLayout)>& drawFor);
};

inline constexpr const char* kPrintingModuleName = "corvane-printing.so";
inline constexpr const char* kPrintingEntryPoint = "corvane_printing";

}  // namespace corvane::ui
