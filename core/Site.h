#pragma once

#include <string>

#include "core/ZoneInForce.h"

namespace corvane {

// A place on the earth and the clock kept there: what the settings, the
// place lists, the journal's trips and every day request name.
struct Site {
    std::string Name;
    double Latitude = 0;   // degrees, north positive
    double Longitude = 0;  // degrees, east positive
    // Initialised here so that a site built from its first three fields need
    // not spell it (it then keeps the default zone).
    ZoneChoice Zone{};

    friend bool operator==(const Site&, const Site&) = default;
};

}  // namespace corvane
