#pragma once

#include <QStringList>
#include <deque>

#include "ui/Desktop.h"

namespace corvane::ui::testing {

// A desktop whose user answers from a script and whose clock is fixed.
// Every message shown, page opened and program started is recorded. A user
// whose script has run out backs out: Cancel (or No) where offered, else OK.
class ScriptedDesktop final : public Desktop {
public:
    std::deque<Answer> answers;                      // next answers to message boxes
    std::deque<std::optional<QColor>> colorChoices;  // next colour dialog results
    QDateTime now{QDate(2006, 3, 15), QTime(12, 0)};

    QStringList messages;
    QStringList titles;
    QList<QUrl> openedUrls;
    QStringList startedPrograms;
    int colorDialogs = 0;

    Answer ShowMessage(QWidget*, const QString& title, const QString& text, Icon, Buttons buttons) override {
        messages << text;
        titles << title;
        if (answers.empty()) return Unscripted(buttons);
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QColor> ChooseColor(QWidget*, const QColor&) override {
        ++colorDialogs;
        if (colorChoices.empty()) return std::nullopt;
        auto choice = colorChoices.front();
        colorChoices.pop_front();
        return choice;
    }
    bool OpenUrl(const QUrl& url) override {
        openedUrls << url;
        return true;
    }
    QDateTime Now() const override { return now; }
    bool StartProgram(const QString& program) override {
        startedPrograms << program;
        return true;
    }

private:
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
