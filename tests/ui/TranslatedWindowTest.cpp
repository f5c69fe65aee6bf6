/*
 * Checks the program's translations. For each of four languages, InstallTranslations loads
 * catalogues from the build's translations folder, and then the main window, the Location and
 * Setup Guide windows and the open-settings file dialog are built and their texts compared. Other
 * tests check TranslatedPhrase and the number and date helpers in German, how ChosenLocale picks a
 * locale from an option, a colon-separated language list and the system locale, and how
 * TakeLanguageOption strips --lang from argc and argv.
 */
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <vector>

#include "tests/support/TestFolder.h"
#include "tests/ui/CalendarWindow.h"
#include "ui/LocationWindow.h"
#include "ui/LogicTexts.h"
#include "ui/PredictionFiles.h"
#include "ui/SetupGuideWindow.h"
#include "ui/Translations.h"

namespace corvane::ui {
namespace {

using testing::CalendarWindowTest;

// Collects the top-level menu titles in menu-bar order, with their & accelerator marks.
QStringList MenuTitles(const MainWindow& window) {
    QStringList titles;
    for (const QAction* menu : window.menuBar()->actions()) titles << menu->text();
    return titles;
}

// Each language in turn, the last installed catalogue answering first.
TEST_F(CalendarWindowTest, TheWindowComesInEachLanguage) {
    struct Case {
        const char* code;
        QStringList menus;
        QString firstFileItem;
        QString march;
    };
    const std::vector<Case> cases{
        {"de", {"&Datei", "&Einrichten", "&Hilfe"}, "&Öffnen", "März"},
        {"es", {"&Archivo", "&Configuración", "A&yuda"}, "&Abrir", "Marzo"},
        {"fr", {"&Fichier", "&Configuration", "&Aide"}, "&Ouvrir", "Mars"},
        {"pt_BR", {"&Arquivo", "&Configurar", "A&juda"}, "A&brir", "Março"},
    };
    // Each language is installed in turn after the previous ones.
    for (const Case& c : cases) {
        const QLocale locale(QString::fromLatin1(c.code));
        ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), locale, CORVANE_TRANSLATIONS_FOLDER)) << c.code;
        // The main window is started after the install, so its texts come from the newly installed
        // catalogue.
        StartOn(QDate(2026, 3, 15));
        EXPECT_EQ(MenuTitles(*window), c.menus) << c.code;
        // This reads the first item of the first menu, the File menu's Open in each language.
        EXPECT_EQ(window->menuBar()->actions().front()->menu()->actions().front()->text(), c.firstFileItem) << c.code;
        EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("MonthDesc"))->text(), c.march) << c.code;
        // The window is ended before the next language is installed.
        window.reset();
    }
}

// The windows the menus open, and the file dialogs, in each language.
TEST_F(CalendarWindowTest, TheOtherWindowsComeInEachLanguage) {
    struct Case {
        const char* code;
        QString location;
        QString locationSetting;
        QString setup;
        QString setupHint;
        QString openSettingsTitle;
        QString east, west;
    };
    const std::vector<Case> cases{
        {"de", "Ort", "Ortseinstellung", "Einrichten", "Klicken Sie auf einen Schritt, um ihn einzurichten",
         "Vorhersageeinstellung öffnen", "O", "W"},
        {"es", "Ubicación", "Ajuste de ubicación", "Configuración",
         "Haga clic en el título de un paso para configurarlo", "Abrir ajuste de predicción", "E", "O"},
        {"fr", "Lieu", "Réglage du lieu", "Configuration", "Cliquez sur l’intitulé d’une étape pour la régler",
         "Ouvrir un réglage de prévision", "E", "O"},
        {"pt_BR", "Local", "Ajuste do local", "Configurar", "Clique no título de uma etapa para configurá-la",
         "Abrir ajuste de previsão", "L", "O"},
    };
    // All languages share one data folder.
    const std::filesystem::path folder = FreshTestFolder("translated-windows");
    for (const Case& c : cases) {
        const QLocale locale(QString::fromLatin1(c.code));
        ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), locale, CORVANE_TRANSLATIONS_FOLDER)) << c.code;
        StartOn(QDate(2026, 3, 15));

        // A QPointer is used because OK may delete the window; deleting through data() then does
        // nothing.
        const QPointer<LocationWindow> location = new LocationWindow(*model, std::string(), desktop, folder);
        EXPECT_EQ(location->windowTitle(), c.location) << c.code;
        EXPECT_EQ(location->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), c.locationSetting) << c.code;
        // The direction buttons flip between the language's letters, and OK reads them back.
        auto* longitudeDirection = location->findChild<QPushButton*>(QStringLiteral("LonSetDirCmd"));
        EXPECT_EQ(longitudeDirection->text(), c.east) << c.code;
        // The direction button is clicked twice to return to the east letter, so OK must read the
        // translated letter back for the longitude to stay at a positive 10.1.
        longitudeDirection->click();
        EXPECT_EQ(longitudeDirection->text(), c.west) << c.code;
        longitudeDirection->click();
        location->findChild<QLineEdit*>(QStringLiteral("LocationName"))->setText(QStringLiteral("Kiel"));
        location->findChild<QLineEdit*>(QStringLiteral("LatitudeSetting"))->setText(QStringLiteral("54.3"));
        location->findChild<QLineEdit*>(QStringLiteral("LongitudeSetting"))->setText(QStringLiteral("10.1"));
        location->findChild<QPushButton*>(QStringLiteral("OKCommand"))->click();
        EXPECT_DOUBLE_EQ(model->Values().Place.Longitude, 10.1) << c.code;
        delete location.data();

        const SetupGuideWindow guide(*model, desktop, folder, false);
        EXPECT_EQ(guide.windowTitle(), c.setup) << c.code;
        EXPECT_EQ(guide.Hint(), c.setupHint) << c.code;

        auto* files = new PredictionFiles(*window, *model, desktop, folder);  // the main window's to delete
        desktop.fileDialogs.clear();
        files->OpenSettings();  // no file chosen: the dialog is all there is
        ASSERT_EQ(desktop.fileDialogs.size(), 1) << c.code;
        // Each recorded dialog starts with its title followed by a '|' separator.
        EXPECT_TRUE(desktop.fileDialogs.front().startsWith(c.openSettingsTitle + QLatin1Char('|'))) << c.code;
        // Resetting the main window also ends the PredictionFiles parented to it.
        window.reset();
    }
}

// The logic's English phrases, numbers and dates as the Sun and Moon, Solunar
// Effect, Time Zone and Location windows show them in German; other texts pass as they are.
TEST(Translations, TheLogicsTextsAreShownInTheLanguage) {
    ASSERT_TRUE(InstallTranslations(*QCoreApplication::instance(), QLocale(QStringLiteral("de")),
                                    CORVANE_TRANSLATIONS_FOLDER));
    EXPECT_EQ(TranslatedPhrase("Waxing Crescent"), QStringLiteral("Zunehmende Sichel"));
    EXPECT_EQ(TranslatedPhrase("Maximum Tidal Range"), QStringLiteral("Größter Tidenhub"));
    EXPECT_EQ(TranslatedPhrase("Southern Hemisphere"), QStringLiteral("Südhalbkugel"));
    EXPECT_EQ(TranslatedPhrase("Not a valid Latitude"), QStringLiteral("Keine gültige Breite"));
    // A phrase the catalogue does not hold comes back unchanged.
    EXPECT_EQ(TranslatedPhrase("Somewhere, Nowhere"), QStringLiteral("Somewhere, Nowhere"));
    // German singular and plural differ: 1 Tag, 2 Tage.
    EXPECT_EQ(MoonAgeText(1), QStringLiteral("Alter: 1 Tag"));
    EXPECT_EQ(MoonAgeText(2), QStringLiteral("Alter: 2 Tage"));
    // German groups thousands with a dot and the distance is rounded to whole kilometres: 404691.6
    // shows as 404.692.
    EXPECT_EQ(MoonDistanceText(404691.6), QStringLiteral("404.692 km"));
    EXPECT_EQ(DayDateText(2026, 12, 10), QStringLiteral("10 Dez. 2026"));
    // Resetting the default locale to C keeps German number and date formats from carrying over
    // into later tests.
    QLocale::setDefault(QLocale::c());
}

// The option wins; otherwise the first entry of the language list is used ("es_ES:es" gives
// Spanish, and pt_BR keeps Brazil); an empty list or a bare ":" falls back to the system locale.
TEST(Translations, TheLanguageComesFromTheOptionThenLanguageThenTheSystem) {
    const QLocale system(QLocale::French, QLocale::Canada);
    EXPECT_EQ(ChosenLocale(QStringLiteral("de"), QStringLiteral("es_ES:es"), system).language(), QLocale::German);
    EXPECT_EQ(ChosenLocale(std::nullopt, QStringLiteral("es_ES:es"), system).language(), QLocale::Spanish);
    EXPECT_EQ(ChosenLocale(std::nullopt, QStringLiteral("pt_BR"), system).territory(), QLocale::Brazil);
    EXPECT_EQ(ChosenLocale(std::nullopt, QString(), system), system);
    EXPECT_EQ(ChosenLocale(std::nullopt, QStringLiteral(":"), system), system);
}

TEST(Translations, TheLanguageOptionIsTakenOutOfTheArguments) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<QString> code;
        bool missing;
        std::vector<std::string> left;
    };
    // The cases are: a separate value, an =value, no option, a missing value in both forms, and an
    // unrecognised --language that is left in place.
    const std::vector<Case> cases{
        {{"corvane", "--lang", "fr", "-platform", "xcb"}, QStringLiteral("fr"), false, {"corvane", "-platform", "xcb"}},
        {{"corvane", "--lang=pt_BR"}, QStringLiteral("pt_BR"), false, {"corvane"}},
        {{"corvane", "-platform", "offscreen"}, std::nullopt, false, {"corvane", "-platform", "offscreen"}},
        {{"corvane", "--lang"}, std::nullopt, true, {"corvane"}},
        {{"corvane", "--lang="}, std::nullopt, true, {"corvane"}},
        {{"corvane", "--language", "de"}, std::nullopt, false, {"corvane", "--language", "de"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> storage = c.arguments;
        std::vector<char*> argv;
        // The argv pointers point into the storage strings and end with a null, as main receives
        // them.
        for (std::string& argument : storage) argv.push_back(argument.data());
        argv.push_back(nullptr);
        // The count excludes the terminating null.
        int argc = static_cast<int>(storage.size());
        const LanguageOption option = TakeLanguageOption(argc, argv.data());
        // The last argument is printed to name the failing case.
        EXPECT_EQ(option.code, c.code) << c.arguments.back();
        EXPECT_EQ(option.missingValue, c.missing) << c.arguments.back();
        // After the option is taken out, argc shrinks and the first argc entries are exactly the
        // remaining arguments.
        EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.begin() + argc), c.left) << c.arguments.back();
        // The null terminator must sit right after the remaining arguments.
        EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
    }
}

}  // namespace
}  // namespace corvane::ui
