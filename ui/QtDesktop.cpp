/*
 * Implements the Desktop interface with Qt's stock dialogs and services: message boxes, the colour
 * picker, file choosers, opening a URL, starting a program and reading the clock. The two ToQt
 * overloads turn Desktop's own icon and button enums into QMessageBox values, and ShowMessage
 * turns the pressed button back into a Desktop answer. Choosing a printer is passed on to the
 * separately loaded printing module.
 */
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>

#include "ui/Desktop.h"
#include "ui/Printing.h"
#include "ui/WindowModules.h"

namespace corvane::ui {

namespace {

QMessageBox::Icon ToQt(Desktop::Icon icon) {
    switch (icon) {
        case Desktop::Icon::Information: return QMessageBox::Information;
        case Desktop::Icon::Warning: return QMessageBox::Warning;
        case Desktop::Icon::Error: return QMessageBox::Critical;
        case Desktop::Icon::Question: return QMessageBox::Question;
        // None breaks out to NoIcon below the switch, which is also the result for any value
        // outside the listed enumerators.
        case Desktop::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(Desktop::Buttons buttons) {
    switch (buttons) {
        case Desktop::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case Desktop::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case Desktop::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        // Ok breaks out to a lone Ok button below, as does any unlisted value.
        case Desktop::Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

}  // namespace

Desktop::Answer QtDesktop::ShowMessage(QWidget* parent, const QString& title, const QString& text,
                                       Icon icon, Buttons buttons) {
    QMessageBox box(ToQt(icon), title, text, ToQt(buttons), parent);
    // Any result other than Cancel, Yes or No comes back as Answer::Ok.
    switch (box.exec()) {
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Ok;
    }
}

std::optional<QColor> QtDesktop::ChooseColor(QWidget* parent, const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, parent);
    // getColor gives an invalid colour when the dialog is cancelled, so that case returns no
    // colour.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

bool QtDesktop::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

QDateTime QtDesktop::Now() const { return QDateTime::currentDateTime(); }

// Detached, with no arguments, so the program outlives this process; true only says it started.
bool QtDesktop::StartProgram(const QString& program) { return QProcess::startDetached(program, {}); }

QString QtDesktop::ChooseSaveFile(QWidget* parent, const QString& title, const QString& preset,
                                  const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, preset, filter);
}

QString QtDesktop::ChooseOpenFile(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, {}, filter);
}

bool QtDesktop::ChoosePrinter(QWidget* parent, QPrinter& printer, files::PrintLayout& layout) {
    // Asked only by the printing module, which is loaded by then.
    const Result<const Printing*> printing = LoadWindowModule<Printing>(kPrintingModuleName, kPrintingEntryPoint);
    // A module that fails to load gives false, the same as a cancelled dialog.
    return printing && (*printing)->choosePrinter(parent, printer, layout);
}

}  // namespace corvane::ui
