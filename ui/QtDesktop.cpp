#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/Desktop.h"

namespace corvane::ui {

namespace {

QMessageBox::Icon ToQt(Desktop::Icon icon) {
    switch (icon) {
        case Desktop::Icon::Information: return QMessageBox::Information;
        case Desktop::Icon::Warning: return QMessageBox::Warning;
        case Desktop::Icon::Error: return QMessageBox::Critical;
        case Desktop::Icon::Question: return QMessageBox::Question;
        case Desktop::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQt(Desktop::Buttons buttons) {
    switch (buttons) {
        case Desktop::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case Desktop::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case Desktop::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case Desktop::Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

}  // namespace

Desktop::Answer QtDesktop::ShowMessage(QWidget* parent, const QString& title, const QString& text,
                                       Icon icon, Buttons buttons) {
    QMessageBox box(ToQt(icon), title, text, ToQt(buttons), parent);
    switch (box.exec()) {
        case QMessageBox::Cancel: return Answer::Cancel;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Ok;
    }
}

std::optional<QColor> QtDesktop::ChooseColor(QWidget* parent, const QColor& initial) {
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

bool QtDesktop::OpenUrl(const QUrl& url) { return QDesktopServices::openUrl(url); }

QDateTime QtDesktop::Now() const { return QDateTime::currentDateTime(); }

bool QtDesktop::StartProgram(const QString& program) { return QProcess::startDetached(program, {}); }

QString QtDesktop::ChooseSaveFile(QWidget* parent, const QString& title, const QString& preset,
                                  const QString& filter) {
    return QFileDialog::getSaveFileName(parent, title, preset, filter);
}

QString QtDesktop::ChooseOpenFile(QWidget* parent, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, {}, filter);
}

bool QtDesktop::ChoosePrinter(QWidget* parent, QPrinter& printer, files::PrintLayout& layout) {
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
    if (dialog.exec() != QDialog::Accepted) return false;
    layout = calendar->isChecked() ? files::PrintLayout::Calendar : files::PrintLayout::Sheet;
    return true;
}

}  // namespace corvane::ui
