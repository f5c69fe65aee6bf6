#include "core/MoonCycle.h"

#include <cmath>

#include "core/CalendarDate.h"
#include "core/CivilTime.h"

namespace corvane {

namespace {

double FracPart(double x) {
    const double fraction = x - std::floor(x);
    return fraction < 0 ? fraction + 1 : fraction;
}

int TwoDigits(const PhaseEvent& event, std::size_t at) { return (event[at] - '0') * 10 + (event[at + 1] - '0'); }

}  // namespace

int MoonAgeAtMonthStart(const PhaseTable& table, int year, int month, double zoneHours, int dayLightSaving) {
    if (year <= 0) return 0;
    const int previousMonth = month > 1 ? month - 1 : 12;
    const int previousYear = month > 1 ? year : year - 1;
    if (previousYear < PhaseTable::kFirstYear || previousYear > PhaseTable::kLastYear) return 0;

    const double shiftHours = zoneHours + dayLightSaving;
    for (int slot = PhaseTable::kSlots; slot >= 1; --slot) {
        const PhaseEvent& event = table.Event(slot, previousMonth, previousYear);
        if (event[0] != 'N') continue;
        const DateTime ut{previousYear, previousMonth, TwoDigits(event, 1), TwoDigits(event, 3),
                             TwoDigits(event, 5)};
        const DateTime local = Shifted(ut, std::chrono::seconds{std::llround(shiftHours * 3600)});
        return DaysInGregorianMonth(previousYear, previousMonth) - local.Day + 1;
    }
    return 0;
}

MoonDistanceRadii MoonDistance(int year, int month, int day) {
    // 2 pi as the formula's source prints it.
    constexpr double kTwoPi = 6.28318530717958;
    const double yy = year - std::floor((12 - month) / 10.0);
    double mm = month + 9;
    if (mm >= 12) mm -= 12;
    const double k1 = std::floor(365.25 * (yy + 4712));
    const double k2 = std::floor(30.6 * mm + 0.5);
    const double k3 = std::floor(std::floor(yy / 100 + 49) * 0.75) - 38;
    double julianDay = k1 + k2 + day + 59;
    if (julianDay > 2299160) julianDay -= k3;

    const double phase = kTwoPi * FracPart((julianDay - 2451550.1) / 29.530588853);
    const double anomaly = kTwoPi * FracPart((julianDay - 2451562.2) / 27.55454988);
    return {60.4 - 3.3 * std::cos(anomaly) - 0.6 * std::cos(2 * phase - anomaly) - 0.5 * std::cos(2 * phase)};
}

}  // namespace corvane
