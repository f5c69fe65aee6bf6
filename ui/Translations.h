#pragma once

#include <QLocale>
#include <QString>
#include <optional>

class QCoreApplication;

// The window's language: chosen for a run by `--lang CODE`, else by the
// LANGUAGE variable, else the system's; the program's catalogue and Qt's own
// (for the standard dialogs) loaded for it. Files, stored keys and the
// command line's output stay English whatever the choice.
namespace corvane::ui {

// `--lang CODE` or `--lang=CODE` taken out of the arguments so that Qt
// never sees them; `missingValue` when `--lang` ends the line.
struct LanguageOption {
    std::optional<QString> code;
    bool missingValue = false;
};
LanguageOption TakeLanguageOption(int& argc, char** argv);

// The option's code when given, else the first entry of LANGUAGE (a
// colon-separated list, as gettext reads it), else the system's locale.
QLocale ChosenLocale(const std::optional<QString>& option, const QString& languageVariable, const QLocale& system);

// Loads the program's catalogue for `locale` from `folder`, and Qt's, and
// makes `locale` the window's for dates and numbers. English needs no
// catalogue; false when another language has none (the window stays English).
bool InstallTranslations(QCoreApplication& app, const QLocale& locale, const QString& folder);

}  // namespace corvane::ui
