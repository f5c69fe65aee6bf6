#pragma once

#include <QString>
#include <QStringDecoder>
#include <string>

namespace corvane::ui {

// The logic speaks std::string (UTF-8); the widgets speak QString.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }

// Place and station names come from files that are UTF-8 or, when written on
// an older system, Latin-1.
inline QString FromFileText(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return utf8.hasError() ? QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())) : text;
}

}  // namespace corvane::ui
