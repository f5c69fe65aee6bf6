/*
 * Starts the month window. Requests for help or the version, a missing display, an unusable home
 * variable and a --lang without a code are each answered before QApplication exists, so none of
 * them needs a window system. After that it names the application, sets its style, finds the
 * install folders, language, translations and companion programs, builds the single settings
 * model, the main window and its coordinator, and runs the event loop. Environment problems exit
 * with 1, a --lang without a code with 2; a missing translation or a passed-over tide program only
 * prints a warning.
 */
#include <QApplication>
#include <QStandardPaths>
#include <iostream>

#include <cstdio>

#include "core/CompanionPrograms.h"
#include "core/InstallFolders.h"
#include "core/ProgramInformation.h"
#include "core/Version.h"
#include "core/SettingsModel.h"
#include "core/qt/QSettingsStore.h"
#include "ui/Desktop.h"
#include "ui/CalendarGrid.h"
#include "ui/DisplayCheck.h"
#include "ui/FirstPaintExit.h"
#include "ui/MainWindow.h"
#include "ui/StoreProblemNotice.h"
#include "ui/Translations.h"
#include "ui/WindowCoordinator.h"
#include "ui/WindowStyle.h"

namespace {

// Printed for --help by AnswerInformationOption.
constexpr const char* kUsage =
    "usage: corvane [--help | --version] [--lang CODE] [Qt options such as -platform NAME]\n"
    "\n"
    "Opens Corvane's month window: how favourable each day is for fishing or\n"
    "another outdoor activity, with sun and moon times, solunar periods and\n"
    "tides. corvane-cli gives the same results without a window.\n"
    "\n"
    "Options:\n"
    "  --help           print this text and exit\n"
    "  --version        print the program's version and exit\n"
    "  --lang CODE      the window's language for this run: de, en, es, fr or pt_BR\n"
    "                   (files, stored settings and printed output stay English)\n"
    "  -platform NAME   this and the Qt toolkit's other options (-style NAME, ...) go\n"
    "                   to Qt\n"
    "\n"
    "Environment:\n"
    "  LANGUAGE                 the window's language when --lang is not given, as a\n"
    "                           colon-separated list of which the first is used\n"
    "                           (default: the system's language)\n"
    "  CORVANE_TIDE_PROGRAM     a tide program to run instead of corvane-tide; it must\n"
    "                           answer the same command line\n"
    "  CORVANE_WEATHER_PROGRAM  the weather program the Weather command starts, instead\n"
    "                           of corvane-weather beside corvane\n"
    "  CORVANE_TIDE_DATABASE    a harmonic constants database for corvane-tide to read\n"
    "                           instead of the installed one\n"
    "  XDG_CONFIG_HOME          where the settings are kept (default ~/.config)\n"
    "  XDG_DATA_HOME            where the program writes its own files (default\n"
    "                           ~/.local/share)\n"
    "  XDG_CACHE_HOME           where the journal keeps the moon's times of its days\n"
    "                           (default ~/.cache)\n"
    "  CORVANE_EXIT_AFTER_FIRST_PAINT  when set, quit once the month is first drawn\n"
    "                           (for timing the start)\n";

}  // namespace

int main(int argc, char* argv[]) {
    // Answered before any window system is needed.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Holds an exit code only when --help or --version was answered; otherwise startup goes on.
    if (const auto answered = corvane::AnswerInformationOption(arguments, "corvane", kUsage, std::cout)) {
        return *answered;
    }
    // Qt aborts when it finds no display; say so in words instead.
    if (!corvane::ui::DisplayNamedFor(argc, argv)) {
        std::fprintf(stderr, "%s\n", corvane::ui::kNoDisplayMessage);
        return 1;
    }
    if (const corvane::Result<void> home = corvane::SettleHomeVariable(); !home) {
        std::fprintf(stderr, "corvane: %s\n", home.error().message.c_str());
        return 1;
    }
    corvane::IgnoreRelativeXdgFolders();
    const corvane::ui::LanguageOption language = corvane::ui::TakeLanguageOption(argc, argv);
    // Exit code 2 marks a command-line mistake, unlike the 1 used for environment problems.
    if (language.missingValue) {
        std::fprintf(stderr, "corvane: --lang needs a language code, for example --lang de\n");
        return 2;
    }
    // The guard is held only while QApplication is constructed.
    corvane::ui::StartupMessageGuard startupMessages;
    QApplication app(argc, argv);
    startupMessages.Release();
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setApplicationVersion(QString::fromLatin1(corvane::kVersion));
    // Lets the desktop match the windows to the installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.corvane.Corvane"));
    // QApplication takes ownership of the style object.
    QApplication::setStyle(new corvane::ui::WindowStyle);

    const std::filesystem::path executableFolder = QApplication::applicationDirPath().toStdString();
    const corvane::InstallFolders folders = corvane::ResolveInstallFolders(
        executableFolder, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation).toStdString());
    const QLocale locale = corvane::ui::ChosenLocale(language.code, qEnvironmentVariable("LANGUAGE"), QLocale::system());
    // True when --lang was not given, when the code gave a real language, or when "C" was asked
    // for by name. For example --lang xx resolving to the C language with a code other than "C"
    // makes it false.
    const bool knownCode = !language.code || locale.language() != QLocale::C || *language.code == QLatin1String("C");
    if (!corvane::ui::InstallTranslations(app, locale, QString::fromStdString((folders.dataFolder / "translations").string())) ||
        !knownCode) {
        // Warns only for an explicit --lang; an untranslated LANGUAGE or system language stays
        // silent.
        if (language.code) {
            std::fprintf(stderr, "corvane: there is no translation for %s; the window stays in English\n",
                         language.code->toLocal8Bit().constData());
        }
    }
    const std::string dataFolder = folders.dataFolder.string();
    // The data folder's first character, or '/' when the folder is empty, is handed on to locating
    // the tide program.
    const char installDrive = dataFolder.empty() ? '/' : dataFolder.front();

    corvane::ui::MainWindowEnvironment environment;
    environment.dataFolder = folders.dataFolder;
    environment.wxtideExecutable = corvane::ResolveWxtideExecutable(
        corvane::kThisPlatform, executableFolder, qEnvironmentVariable(corvane::kTideProgramVariable).toStdString(),
        installDrive);
    // A non-empty answer is a message about the tide program variable; it is printed but startup
    // continues.
    if (const std::string passedOver = corvane::PassedOverCompanion(
            corvane::kTideProgramVariable, qEnvironmentVariable(corvane::kTideProgramVariable).toStdString());
        !passedOver.empty()) {
        std::fprintf(stderr, "corvane: %s\n", passedOver.c_str());
    }
    environment.weatherExecutable = corvane::ResolveWeatherExecutable(
        executableFolder, qEnvironmentVariable(corvane::kWeatherProgramVariable).toStdString());

    corvane::QSettingsStore store;
    // The one settings model of the run: every window reads and changes it.
    corvane::SettingsModel settings(store);
    corvane::ui::QtDesktop desktop;
    corvane::ui::MainWindow window(settings, desktop, environment);
    new corvane::ui::WindowCoordinator(window, settings, desktop, folders);  // owned by the window
    // The lambda reports the month as ready only once the prediction has days, and the calendar
    // grid is expected to exist as a child of the window.
    if (qEnvironmentVariableIsSet(corvane::ui::kExitAfterFirstPaintVariable)) {
        corvane::ui::ExitAfterFirstPaint(*window.findChild<corvane::ui::CalendarGrid*>(),
                                         [&window] { return window.Prediction().DaysInMonth > 0; });
    }
    window.show();
    // Watching starts only after the window is shown.
    corvane::ui::WatchStoreProblems(store, settings, desktop, window);
    // The event loop's exit code becomes the program's.
    return app.exec();
}
