/*
 * Checks MoonDistance in Earth radii, then in kilometres at 6378 km per radius rounded to the
 * nearest: 63.4513 × 6378 is 404692.39, which +0.5 and truncation turn into 404692.
 */
#include "astro/MoonDistance.h"

#include <gtest/gtest.h>

namespace corvane::astro {
namespace {

TEST(MoonDistance, PublishedExamples) {
    EXPECT_NEAR(MoonDistance({2006, 3, 15}).distanceEarthRadii, 63.4513, 5e-5);
    EXPECT_NEAR(MoonDistance({2006, 1, 1}).distanceEarthRadii, 56.8142, 5e-5);
    EXPECT_EQ(static_cast<long>(MoonDistance({2006, 3, 15}).distanceEarthRadii * 6378 + 0.5), 404692);
    EXPECT_EQ(static_cast<long>(MoonDistance({2006, 1, 1}).distanceEarthRadii * 6378 + 0.5), 362361);
}

}  // namespace
}  // namespace corvane::astro
