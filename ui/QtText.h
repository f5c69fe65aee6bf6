#pragma once

#include <QString>
#include <string>

namespace corvane::ui {

// The logic speaks std::string (UTF-8); the widgets speak QString.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace corvane::ui
