#pragma once

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <deque>
#include <functional>

#include "ui/Desktop.h"

namespace corvane::ui::testing {

// A desktop whose user answers from a script and whose clock is fixed.
// Every message shown, page opened and program started is recorded. A user
// whose script has run out backs out: Cancel (or No) where offered, else OK.
// A reading of the clocks of the window tests' fixed +10:00 zone, the same
// instant whatever zone the computer keeps.
inline QDateTime OnPlaceClock(QDate date, QTime time) { return QDateTime(date, time, QTimeZone(10 * 3600)); }

class ScriptedDesktop final : public Desktop {
public:
    std::deque<Answer> answers;                      // next answers to message boxes
    std::deque<std::optional<QColor>> colorChoices;  // next colour dialog results
    QDateTime now = OnPlaceClock(QDate(2006, 3, 15), QTime(12, 0));
    std::deque<QString> fileChoices;                    // next file dialog results; empty cancels
    std::deque<std::function<bool(QPrinter&)>> printerChoices;  // set up the printer; false cancels
    files::PrintLayout printLayout = files::PrintLayout::Sheet;  // the layout the printer dialog chooses
    bool urlsOpen = true;                                       // false: no program shows pages

    QStringList messages;
    QStringList titles;
    QList<QUrl> openedUrls;
    QStringList startedPrograms;
    int colorDialogs = 0;
    QList<QColor> colorDialogStarts;  // the colour each colour dialog opened at
    QStringList fileDialogs;  // "title|preset|filter" of each file dialog shown
    int printerDialogs = 0;

    Answer ShowMessage(QWidget*, const QString& title, const QString& text, Icon, Buttons buttons) override {
        messages << text;
        titles << title;
        if (answers.empty()) return Unscripted(buttons);
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QColor> ChooseColor(QWidget*, const QColor& initial) override {
        ++colorDialogs;
        colorDialogStarts << initial;
        if (colorChoices.empty()) return std::nullopt;
        auto choice = colorChoices.front();
        colorChoices.pop_front();
        return choice;
    }
    bool OpenUrl(const QUrl& url) override {
        openedUrls << url;
        return urlsOpen;
    }
    QDateTime Now() const override { return now; }
    bool StartProgram(const QString& program) override {
        startedPrograms << program;
        return true;
    }

    QString ChooseSaveFile(QWidget*, const QString& title, const QString& preset, const QString& filter) override {
        fileDialogs << title + QLatin1Char('|') + preset + QLatin1Char('|') + filter;
        return NextFile();
    }
    QString ChooseOpenFile(QWidget*, const QString& title, const QString& filter) override {
        fileDialogs << title + QStringLiteral("||") + filter;
        return NextFile();
    }
    bool ChoosePrinter(QWidget*, QPrinter& printer, files::PrintLayout& layout) override {
        ++printerDialogs;
        layout = printLayout;
        if (printerChoices.empty()) return false;
        auto choice = printerChoices.front();
        printerChoices.pop_front();
        return choice(printer);
    }

private:
    QString NextFile() {
        if (fileChoices.empty()) return {};
        QString choice = fileChoices.front();
        fileChoices.pop_front();
        return choice;
    }
    static Answer Unscripted(Buttons buttons) {
        switch (buttons) {
            case Buttons::OkCancel:
            case Buttons::YesNoCancel: return Answer::Cancel;
            case Buttons::YesNo: return Answer::No;
            case Buttons::Ok: break;
        }
        return Answer::Ok;
    }
};

}  // namespace corvane::ui::testing
