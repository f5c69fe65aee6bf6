#pragma once

#include <QDateTime>
#include <QStringList>
#include <QUrl>

#include "ui/Desktop.h"

namespace corvane::tools {

// A desktop whose clock stands still and whose user never answers: pages
// the windows open are kept instead of shown, and every message box counts
// as a fault, since a picture should never have one in front of it.
class StillDesktop final : public ui::Desktop {
public:
    explicit StillDesktop(QDateTime now) : now_(std::move(now)) {}

    Answer ShowMessage(QWidget*, const QString& title, const QString& text, Icon, Buttons) override {
        messages_ << title + QStringLiteral(": ") + text;
        return Answer::Cancel;
    }
    std::optional<QColor> ChooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    bool OpenUrl(const QUrl& url) override {
        openedUrl_ = url;
        return true;
    }
    QDateTime Now() const override { return now_; }

    const QStringList& Messages() const { return messages_; }
    const QUrl& OpenedUrl() const { return openedUrl_; }

private:
    QDateTime now_;
    QStringList messages_;
    QUrl openedUrl_;
};

}  // namespace corvane::tools
