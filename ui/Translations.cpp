/*
 * Chooses and installs the window's language at start-up. TakeLanguageOption strips the language
 * option out of argv and compacts the rest in place. ChosenLocale turns its code, else the
 * LANGUAGE value, else the system locale, into a QLocale. InstallTranslations then loads the
 * catalogues for that locale and makes it the default.
 */
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <string_view>

namespace corvane::ui {

LanguageOption TakeLanguageOption(int& argc, char** argv) {
    LanguageOption option;
    static constexpr std::string_view kName = "--lang";
    // kept starts at 1, so argv[0] is always left in place; each argument that is not part of the
    // option is moved down to argv[kept].
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == kName) {
            // "prog --lang fr -x" leaves code "fr" and argv {prog, -x}; a "--lang" at the very end
            // sets missingValue instead.
            if (i + 1 < argc) {
                option.code = QString::fromLocal8Bit(argv[++i]);
            } else {
                option.missingValue = true;
            }
        } else if (argument.starts_with(kName) && argument.size() > kName.size() && argument[kName.size()] == '=') {
            const std::string_view code = argument.substr(kName.size() + 1);
            option.code = QString::fromLocal8Bit(code.data(), static_cast<qsizetype>(code.size()));
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    // Keeps argv null-terminated after the shortened list, as argv[argc] is at entry; kept never
    // exceeds the original argc.
    argv[argc] = nullptr;
    // An empty code, from "--lang=" or an empty next argument, counts as missing, so ChosenLocale
    // falls back as if no option were given.
    if (option.code && option.code->isEmpty()) {
        option.code.reset();
        option.missingValue = true;
    }
    return option;
}

QLocale ChosenLocale(const std::optional<QString>& option, const QString& languageVariable, const QLocale& system) {
    if (option) return QLocale(*option);
    // "de:fr" gives "de"; an empty value or one starting with ':' gives an empty first entry and
    // falls through to the system locale.
    const QString first = languageVariable.section(QLatin1Char(':'), 0, 0).trimmed();
    if (!first.isEmpty()) return QLocale(first);
    return system;
}

bool InstallTranslations(QCoreApplication& app, const QLocale& locale, const QString& folder) {
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) {
        QLocale::setDefault(locale);
        return true;
    }
    auto* program = new QTranslator(&app);
    // On failure nothing is installed and setDefault is never reached, so the default locale is
    // left unchanged as well.
    if (!program->load(locale, QStringLiteral("corvane"), QStringLiteral("_"), folder)) {
        delete program;
        return false;
    }
    QCoreApplication::installTranslator(program);
    // Qt's own texts: the buttons and the standard dialogs.
    auto* toolkit = new QTranslator(&app);
    // A missing Qt catalogue is not an error: the program's own stays installed and the result is
    // still true.
    if (toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit);
    } else {
        delete toolkit;
    }
    QLocale::setDefault(locale);
    return true;
}

}  // namespace corvane::ui
