#pragma once

// The logic's English texts as the window shows them, in the window's
// language: its fixed phrases through the catalogue, its numbers and dates
// through QLocale. The command line and the files keep the logic's English.

#include <QString>
#include <string>

namespace corvane::ui {

// A fixed phrase of the logic (a moon phase, a tidal range, a zone's
// clock note, a hemisphere, a refused entry) translated; any other text as it is.
QString TranslatedPhrase(const std::string& english);

// "Age 15 days": the days on which the moon's age is shown.
QString MoonAgeText(int days);
// "404,692 kms": grouped as the language groups.
QString MoonDistanceText(double kilometres);
// "10 Dec 2026": with the language's month name.
QString DayDateText(int year, int month, int day);

}  // namespace corvane::ui
