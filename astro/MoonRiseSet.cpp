// Montenbruck and Pfleger, Astronomy on the Personal Computer (via HorizonSearch).

#include "astro/MoonRiseSet.h"

#include <cmath>

#include "astro/HorizonSearch.h"
#include "astro/TimeAngle.h"
#include "astro/TimeText.h"

namespace corvane::astro {
namespace {

// A moon text stays within the day it describes.
std::string MoonTimeText(double hours) {
    std::string text = FormatHoursMinutes(hours);
    return text == "24:00" ? "23:59" : text;
}

}  // namespace

MoonRiseSetTexts MoonRiseSet(int year, int month, int day, const Place& place) {
    // The moon's centre 8 minutes of arc above the horizon.
    const double threshold = std::sin((8.0 / 60) * kRiseSetDegree);
    const HorizonCrossings found =
        HorizonCrossingSearch(HorizonObject::Moon, threshold, year, month, day, place);
    if (!found.RiseFound && !found.SetFound) {
        const char* code = found.AboveAtStart ? "****" : "____";
        return {code, code};
    }
    return {found.RiseFound ? MoonTimeText(found.RiseHours) : "- - - -",
            found.SetFound ? MoonTimeText(found.SetHours) : "- - - -"};
}

}  // namespace corvane::astro
