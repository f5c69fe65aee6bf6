#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <optional>

#include "files/PrintLayout.h"

class QPrinter;
class QWidget;

namespace corvane::ui {

// Everything a window asks of the user or the desktop beyond its own
// widgets: message boxes, the colour, file and printer dialogs, opening
// pages, the clock.
// Windows take it by reference so that tests script the answers.
class Desktop {
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Desktop() = default;

    virtual Answer ShowMessage(QWidget* parent, const QString& title, const QString& text,
                               Icon icon = Icon::None, Buttons buttons = Buttons::Ok) = 0;
    // The chosen colour, or nothing when the user cancels.
    virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) = 0;
    // A web address or a local file, in the user's default program.
    virtual bool OpenUrl(const QUrl& url) = 0;
    virtual QDateTime Now() const = 0;
    // Starts a program without waiting for it; false when it could not start.
    virtual bool StartProgram(const QString& program) {
        (void)program;
        return false;
    }
    // The file dialogs: the chosen file, or empty when the user cancels.
    // `filter` is in QFileDialog's form; `preset` is a path or a file name.
    virtual QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& preset,
                                   const QString& filter) {
        (void)parent, (void)title, (void)preset, (void)filter;
        return {};
    }
    virtual QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& filter) {
        (void)parent, (void)title, (void)filter;
        return {};
    }
    // The printer dialog, which sets up `printer` and the layout (offered
    // at `layout`); false when the user cancels.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer, files::PrintLayout& layout) {
        (void)parent, (void)printer, (void)layout;
        return false;
    }
};

// The real desktop: QMessageBox, QColorDialog, QFileDialog, QPrintDialog,
// QDesktopServices, the clock.
class QtDesktop final : public Desktop {
public:
    Answer ShowMessage(QWidget* parent, const QString& title, const QString& text, Icon icon,
                       Buttons buttons) override;
    std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
    bool OpenUrl(const QUrl& url) override;
    QDateTime Now() const override;
    bool StartProgram(const QString& program) override;
    QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& preset,
                           const QString& filter) override;
    QString ChooseOpenFile(QWidget* parent, const QString& title, const QString& filter) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer, files::PrintLayout& layout) override;
};

}  // namespace corvane::ui
