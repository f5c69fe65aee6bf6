#pragma once

#include <QStringList>
#include <deque>

#include "ui/Desktop.h"

namespace corvane::ui::testing {

// A desktop whose user answers from a script and whose clock is fixed.
// Every message shown and page opened is recorded.
class ScriptedDesktop final : public Desktop {
public:
    std::deque<Answer> answers;                      // next answers to message boxes
    std::deque<std::optional<QColor>> colorChoices;  // next colour dialog results
    QDateTime now{QDate(2006, 3, 15), QTime(12, 0)};

    QStringList messages;
    QList<QUrl> openedUrls;

    Answer ShowMessage(QWidget*, const QString&, const QString& text, Icon, Buttons) override {
        messages << text;
        if (answers.empty()) return Answer::Ok;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QColor> ChooseColor(QWidget*, const QColor&) override {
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
};

}  // namespace corvane::ui::testing
