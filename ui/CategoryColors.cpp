/*
 * Converts the four category colours to and from their stored integer form, tests a colour against
 * those in use, gives each category a distinct letter taken from its name, and picks readable ink
 * for a fill. Colours are compared by their stored form, so two QColors that store alike count as
 * the same.
 */
#include "ui/CategoryColors.h"

#include "core/SettingKeys.h"
#include "core/SwatchColors.h"
#include "ui/StoredColor.h"

namespace corvane::ui {

namespace {

bool SameColor(const QColor& a, const QColor& b) { return StoredFromColor(a) == StoredFromColor(b); }

}  // namespace

CategoryColors FirstRunColors() {
    CategoryColors colors;
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = ColorFromStored(settings::kFirstRunColor[i]);
    return colors;
}

void LoadStoredColors(const SettingsModel& settings, CategoryColors& colors) {
    SwatchColorValues values{};
    for (std::size_t i = 0; i < colors.size(); ++i) values[i] = StoredFromColor(colors[i]);
    // The current colours are passed in as the fallbacks the loader returns where nothing is
    // stored.
    values = LoadSwatchColorValues(settings, values);
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = ColorFromStored(values[i]);
}

bool IsColorInUse(const QColor& color, const CategoryColors& colors) {
    for (const QColor& used : colors) {
        if (SameColor(color, used)) return true;
    }
    return false;
}


}  // namespace corvane::ui

namespace corvane::ui {

CategoryLetters LettersOf(const std::array<QString, 4>& names) {
    CategoryLetters letters;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QString name = names[i].trimmed();
        letters[i] = name.isEmpty() ? QString() : name.left(1).toUpper();
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        for (std::size_t k = 0; k < letters.size(); ++k) {
            // One empty name or two alike initials turns all four letters into numbers: "Bass" and
            // "Bream" both give B, so the result is "1", "2", "3", "4".
            if (letters[i].isEmpty() || (k != i && letters[i] == letters[k])) {
                for (std::size_t n = 0; n < letters.size(); ++n) letters[n] = QString::number(n + 1);
                return letters;
            }
        }
    }
    return letters;
}

// Fills lighter than 0.55 take white ink and lighter fills take black; pure white, at lightness
// 1.0, gets black.
QColor InkOn(const QColor& fill) { return fill.lightnessF() > 0.55 ? QColor(Qt::black) : QColor(Qt::white); }

}  // namespace corvane::ui
