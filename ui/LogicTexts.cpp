/*
 * Puts the logic's English output into the window's language. QT_TRANSLATE_NOOP only marks the
 * fixed phrases for extraction into the catalogues. At run time, TranslatedPhrase finds a phrase
 * in that list and translates it under one context. The moon's age, the moon's distance and a
 * day's date take their wording from the catalogue, and their numbers, grouping and month names
 * from the default QLocale.
 */
#include "ui/LogicTexts.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <array>
#include <cmath>

#include "ui/QtText.h"

namespace corvane::ui {

namespace {

// Must equal the context written in every QT_TRANSLATE_NOOP and translate call here, or a lookup
// never finds its catalogue entry.
constexpr const char* kContext = "corvane::ui::LogicTexts";

// The English the logic makes (format/DayTexts.cpp, format/ZoneTexts.cpp,
// files/LocationEntry.cpp, files/PredictionSettingsFile.h),
// listed here so that the catalogues carry them.
constexpr std::array kPhrases{
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "New"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Waxing Crescent"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "First Quarter"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Waxing Gibbous"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Full"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Waning Gibbous"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Last Quarter"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Waning Crescent"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Maximum Tidal Range"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Minimum Tidal Range"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Decreasing Tidal Range"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Increasing Tidal Range"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Northern Hemisphere"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Southern Hemisphere"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", " Select or Enter a location"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Longitude must be numeric"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Not a valid Longitude"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Latitude must be numeric"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "Not a valid Latitude"),
    QT_TRANSLATE_NOOP("corvane::ui::LogicTexts", "This is not a valid Prediction Setting File"),
};

}  // namespace

QString TranslatedPhrase(const std::string& english) {
    // A linear scan with exact comparison. A phrase that differs by case or spacing, such as one
    // without the leading space of " Select or Enter a location", falls through untranslated.
    for (const char* phrase : kPhrases) {
        if (english == phrase) return QCoreApplication::translate(kContext, phrase);
    }
    return Q(english);
}

// Negative days also take the singular: -1 gives "Age -1 day", while 2 gives "Age 2 days".
QString MoonAgeText(int days) {
    // English says "day" for 0 and 1 as the logic does.
    //: The moon's age in days; this one for 0 and 1
    return days < 2 ? QCoreApplication::translate("corvane::ui::LogicTexts", "Age %1 day").arg(days)
                    : QCoreApplication::translate("corvane::ui::LogicTexts", "Age %1 days").arg(days);
}

QString MoonDistanceText(double kilometres) {
    QLocale locale;
    // Clears only the omit-group-separator option, so grouping is on even where the default locale
    // turns it off. llround rounds halves away from zero, so 404691.5 becomes 404692 before
    // formatting.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    //: %1 is the moon's distance in kilometres, e.g. "404,692"
    return QCoreApplication::translate("corvane::ui::LogicTexts", "%1 kms")
        .arg(locale.toString(std::llround(kilometres)));
}

QString DayDateText(int year, int month, int day) {
    // The pattern fixes the day, month, year order for every language; only the abbreviated month
    // name comes from the locale.
    return QLocale().toString(QDate(year, month, day), QStringLiteral("dd MMM yyyy"));
}

}  // namespace corvane::ui
