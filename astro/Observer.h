#pragma once

namespace corvane::astro {

// Where the sun and moon are seen from. No clock: the astronomy works in UT.
struct Observer {
    double LatitudeDeg = 0;   // north positive
    double LongitudeDeg = 0;  // east positive
};

}  // namespace corvane::astro
