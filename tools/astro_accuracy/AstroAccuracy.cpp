// Prints our rise, set and twilight texts for a fixed pseudo-random sample of
// days from 2001 to 2100 at places up to 65 degrees from the equator, one CSV
// line per place and day, for compare.py.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "base/CalendarDate.h"
#include "astro/MoonRiseSet.h"
#include "astro/Sun.h"
#include "format/SkyTexts.h"

namespace {

struct SamplePlace {
    const char* name;
    double latitude, longitude, zoneHours;
};

constexpr std::array<SamplePlace, 10> kPlaces{{
    {"Equator", 0, 0, 0},
    {"Sydney", -33.8667, 151.2167, 10},
    {"London", 51.5, 0, 0},
    {"Philadelphia", 40, -75, -5},
    {"Tokyo", 35.68, 139.77, 9},
    {"Singapore", 1.35, 103.82, 8},
    {"CapeTown", -33.92, 18.42, 2},
    {"Reykjavik", 64.15, -21.94, 0},
    {"Fairbanks", 64.84, -147.72, -9},
    {"Antarctic65S", -65, 140, 10},
}};

}  // namespace

int main(int argc, char** argv) {
    const int daysPerPlace = argc > 1 ? std::atoi(argv[1]) : 300;
    std::mt19937 random(20060315);  // fixed: the same sample on every run
    std::puts("place,year,month,day,lat,lon,zone,rise,set,civil_rise,civil_set,nautical_rise,nautical_set,"
              "astro_rise,astro_set,moon_rise,moon_set");
    for (const SamplePlace& p : kPlaces) {
        const corvane::astro::Observer place{p.latitude, p.longitude};
        for (int i = 0; i < daysPerPlace; ++i) {
            const int year = 2001 + static_cast<int>(random() % 100);
            const int month = 1 + static_cast<int>(random() % 12);
            const int day = 1 + static_cast<int>(random() % static_cast<unsigned>(corvane::DaysInMonth(year, month)));
            // From midnight on the place's standard clock.
            const corvane::astro::UtTime midnight{{year, month, day}, -p.zoneHours};
            const auto sun = corvane::astro::SunRiseSetTimes(place, midnight);
            const auto moon = corvane::astro::MoonRiseSet(place, midnight);
            std::printf("%s,%d,%d,%d,%.4f,%.4f,%.2f", p.name, year, month, day, p.latitude, p.longitude,
                        p.zoneHours);
            for (const auto& event : {sun.SunRise, sun.SunSet, sun.CivilRise, sun.CivilSet, sun.NauticalRise,
                                      sun.NauticalSet, sun.AstroRise, sun.AstroSet}) {
                std::printf(",%s", corvane::format::SunEventText(event).c_str());
            }
            for (const auto& event : {moon.MoonRise, moon.MoonSet}) {
                std::printf(",%s", corvane::format::MoonEventText(event).c_str());
            }
            std::putchar('\n');
        }
    }
    return 0;
}
