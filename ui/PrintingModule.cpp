// The module behind ui/Printing.h, built as a shared module linked to
// QtPrintSupport.

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "files/qt/PrintedSheet.h"
#include "ui/BusyPointer.h"
#include "ui/Desktop.h"
#include "ui/Printing.h"

namespace corvane::ui {

namespace {

bool ChoosePrinter(QWidget* parent, QPrinter& printer, files::PrintLayout& layout) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // The layout is a tab of the dialog's own options, so the dialog stays as it is.
    auto* choice = new QWidget;
    choice->setWindowTitle(QObject::tr("Layout"));
    auto* sheet = new QRadioButton(QObject::tr("&Sheet: the days as a list with room for comments"), choice);
    auto* calendar = new QRadioButton(
        QObject::tr("&Calendar page: the month on one landscape page with sun, moon, periods and tides"), choice);
    sheet->setObjectName(QStringLiteral("sheetLayout"));
    calendar->setObjectName(QStringLiteral("calendarLayout"));
    (layout == files::PrintLayout::Calendar ? calendar : sheet)->setChecked(true);
    auto* column = new QVBoxLayout(choice);
    column->addWidget(sheet);
    column->addWidget(calendar);
    column->addStretch();
    dialog.setOptionTabs({choice});
    // The dialog opens with its options folded away behind "Options >>"; the
    // layout is a choice every print needs, so they open unfolded...
    // The button is found by its caption in Qt's own translation.
    static constexpr const char* kFoldedOptions = "&Options >>";
    const QString folded = QCoreApplication::translate("QPrintDialog", kFoldedOptions);
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (button->text() == folded) button->click();
    }
    // ... and on the layout's tab.
    for (QWidget* holder = choice->parentWidget(); holder; holder = holder->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(holder)) {
            tabs->setCurrentWidget(choice);
            break;
        }
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    layout = calendar->isChecked() ? files::PrintLayout::Calendar : files::PrintLayout::Sheet;
    return true;
}

PrintOutcome Print(QWidget* parent, Desktop& desktop, files::PrintLayout& layout,
                   const std::function<DrawCopy(files::PrintLayout)>& drawFor) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Corvane"));
    if (!desktop.ChoosePrinter(parent, printer, layout)) return {};
    const BusyPointer busy;
    if (layout == files::PrintLayout::Calendar) printer.setPageOrientation(QPageLayout::Landscape);
    const DrawCopy draw = drawFor(layout);
    // Within what the printer can print, by the rule the command line's PDF follows.
    printer.setPageLayout(files::WithSheetMargins(printer.pageLayout()));
    const int copies = std::max(1, printer.copyCount());
    // The dialog's print to file writes a PDF file, replaced in one step.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        PrintOutcome outcome{PrintOutcome::Kind::WrittenToFile, printer.outputFileName(), {}};
        outcome.written = files::WritePdf(outcome.file.toStdString(), printer.pageLayout(),
                                          [&](QPainter& painter, QPagedPaintDevice& device) {
                                              for (int copy = 0; copy < copies; ++copy) {
                                                  if (copy > 0) device.newPage();
                                                  draw(painter, device);
                                              }
                                          });
        return outcome;
    }
    // Each copy is a print document of its own, so the printer must not repeat it.
    printer.setCopyCount(1);
    for (int copy = 0; copy < copies; ++copy) {
        QPainter painter;
        if (!painter.begin(&printer)) return {PrintOutcome::Kind::PrinterNotStarted, {}, {}};
        draw(painter, printer);
        painter.end();
    }
    return {PrintOutcome::Kind::Printed, {}, {}};
}

constexpr Printing kPrinting{ChoosePrinter, Print};

}  // namespace

}  // namespace corvane::ui

extern "C" __attribute__((visibility("default"))) const corvane::ui::Printing* corvane_printing() {
    return &corvane::ui::kPrinting;
}
