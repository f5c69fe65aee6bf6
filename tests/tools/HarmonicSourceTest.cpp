#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "tools/tide_worldwide/ConstituentMapping.h"
#include "tools/tide_worldwide/HarmonicSource.h"

namespace corvane::tide::worldwide {
namespace {

// A small constituent set over two years, with made-up arguments.
ConstituentSet FixtureSet() {
    ConstituentSet set;
    set.firstYear = 2020;
    set.names = {"M2", "SA", "SIGMA1", "K1"};
    set.carried = set.names;
    set.speedsDegPerHour = {28.9841042, 0.0410686, 12.9271398, 15.0410686};
    set.equilibriumDeg = {{10.0f, 350.0f}, {300.0f, 20.0f}, {1.0f, 2.0f}, {5.0f, 6.0f}};
    set.nodeFactors = {{0.97f, 1.01f}, {1.0f, 1.0f}, {1.1f, 1.2f}, {1.05f, 1.1f}};
    return set;
}

const char* kFortLine =
    "R\tFort, Testland\t-33.85\t151.23\tTestland\tCC BY 4.0\tTICON-4\tHarbour\tAustralia/Sydney\tLAT\t1.01\t0.09\t"
    "M2:0.5:307.5 sgm:0.01:68.1 K1_KV:0.15:-30 3L2:0.006:354.1 M2:0.2:10";

TEST(HarmonicSource, MapsKnownSpellingsAndAddsTermsOfOneConstituent) {
    const ConstituentSet set = FixtureSet();
    const Result<SourceStation> parsed = ParseSourceLine(kFortLine);
    ASSERT_TRUE(parsed) << parsed.error().message;
    const MappedTerms mapped = MapTerms(set, parsed->terms);

    // M2 by its own name, with a second M2 term added as a vector:
    // 0.5 at 307.5 and 0.2 at 10 degrees.
    EXPECT_NEAR(mapped.amplitude[0], 0.61834, 1e-5);
    EXPECT_NEAR(mapped.phaseDeg[0], 324.172, 1e-3);
    EXPECT_FLOAT_EQ(mapped.amplitude[2], 0.01f);  // "sgm" is sigma1
    EXPECT_FLOAT_EQ(mapped.amplitude[3], 0.15f);  // K1 under a source suffix
    EXPECT_FLOAT_EQ(mapped.phaseDeg[3], 330.0f);  // phases kept in 0..360
    EXPECT_FLOAT_EQ(mapped.amplitude[1], 0.0f);
    EXPECT_EQ(mapped.leftOut, (std::vector<std::string>{"3L2"}));  // unknown to the set
}

// f e^i(V0 + u) at the middle of 2026 of a constituent: the sum over the set's
// lines that carry it, each advanced from the start of the year at its speed.
std::complex<double> AtMiddleOf2026(const ConstituentSet& set, const std::string& sourceName, double speedDegPerHour) {
    constexpr double kDegToRad = std::numbers::pi / 180.0;
    constexpr double kHoursToMiddle = 182.5 * 24;
    std::complex<double> sum;
    for (const std::size_t line : MapConstituent(set, sourceName)) {
        const double argument = set.equilibriumDeg[line][1] + (set.speedsDegPerHour[line] - speedDegPerHour) * kHoursToMiddle;
        sum += std::polar(double{set.nodeFactors[line][1]}, argument * kDegToRad);
    }
    return sum;
}

// V0 at 2026-01-01 00:00 UTC plus u, and f, for the middle of 2026, as an
// independent predictor that follows the IHO list (@neaps/tide-predictor
// 0.11) gives them.
TEST(HarmonicSource, IhoSetFollowsThePublishedConvention) {
    const ConstituentSet set = IhoConstituentSet(2025, 3);
    ASSERT_EQ(set.firstYear, 2025);
    struct Expected {
        const char* sourceName;
        double speedDegPerHour;
        double equilibriumDeg;
        double nodeFactor;
    };
    const Expected table[] = {
        {"M2", 28.9841042, 66.390, 0.9677},   {"K1", 15.0410686, 14.269, 1.1030},
        {"O1", 13.9430356, 50.659, 1.1751},   {"M3", 43.4761563, 279.585, 0.9520},  // half a turn from Schureman's
        {"L2", 29.5284789, 250.998, 1.3278},  {"M1", 14.4966939, 86.255, 1.1891},   // each two lines
        {"3L2", 29.5331208, 132.294, 1.3278}, {"T3", 44.9589314, 259.333, 1.0},
        {"3N2", 29.0662415, 275.396, 1.2417}, {"alpha2", 28.9430376, 247.210, 1.0416},
        {"MSQM", 2.1139287, 69.541, 0.9677},  {"MTM", 1.6424078, 142.600, 0.8120},
        {"OO1", 16.1391017, 158.347, 1.5078}, {"J1", 15.5854433, 22.401, 1.2420},
        {"Mf", 1.098033, 145.058, 1.4745},    {"S3", 45.0, 0.0, 1.0},
    };
    constexpr double kDegToRad = std::numbers::pi / 180.0;
    for (const Expected& e : table) {
        const auto lines = MapConstituent(set, e.sourceName);
        ASSERT_FALSE(lines.empty()) << e.sourceName;
        if (lines.size() == 1) {
            EXPECT_NEAR(set.speedsDegPerHour[lines[0]], e.speedDegPerHour, 2e-7) << e.sourceName;
        }
        const std::complex<double> expected = std::polar(e.nodeFactor, e.equilibriumDeg * kDegToRad);
        EXPECT_LT(std::abs(AtMiddleOf2026(set, e.sourceName, e.speedDegPerHour) - expected), 2e-4) << e.sourceName;
    }
    for (std::size_t i = 0; i < set.names.size(); ++i) {
        EXPECT_EQ(set.equilibriumDeg[i].size(), 3u) << set.names[i];
        EXPECT_EQ(set.nodeFactors[i].size(), 3u) << set.names[i];
    }
}

TEST(HarmonicSource, HeightsAboveChartDatumElseMeanSeaLevel) {
    const auto fort = ParseSourceLine(kFortLine);
    ASSERT_TRUE(fort);
    const StationDatum chart = DatumOf(*fort);
    EXPECT_EQ(chart.name, "LAT");
    EXPECT_NEAR(chart.meanSeaLevelAboveDatumM, 0.92, 1e-9);

    const auto bare = ParseSourceLine("R\tBare, Testland\t1\t2\tTestland\tMIT\tX\t\t\t\t\t\tM2:0.1:0");
    ASSERT_TRUE(bare) << bare.error().message;
    EXPECT_EQ(DatumOf(*bare).name, "Mean Sea Level");
    EXPECT_EQ(DatumOf(*bare).meanSeaLevelAboveDatumM, 0.0);

    // A chart datum named without its level is no use either.
    const auto unlevelled = ParseSourceLine("R\tHalf, Testland\t1\t2\tTestland\tMIT\tX\t\tEtc/GMT-12\tLAT\t1.2\t\tM2:0.1:0");
    ASSERT_TRUE(unlevelled);
    EXPECT_EQ(DatumOf(*unlevelled).name, "Mean Sea Level");
}

TEST(HarmonicSource, ReadsSubordinatesAndRejectsDamagedLines) {
    const auto sub = ParseSourceLine("S\tCove, Testland\t1\t2\tTestland\tPublic domain\tNOAA\t\tAmerica/Port-au-Prince\tFort, Testland\t49\t-39\tratio\t0.9\t1.1");
    ASSERT_TRUE(sub) << sub.error().message;
    ASSERT_TRUE(sub->offsets);
    EXPECT_EQ(sub->offsets->referenceName, "Fort, Testland");
    EXPECT_EQ(sub->offsets->lowMinutes, -39);
    EXPECT_TRUE(sub->offsets->ratio);
    EXPECT_EQ(sub->zoneName, "America/Port-au-Prince");

    const char* damaged[] = {
        "X\tname",                                                                  // unknown kind
        "R\tFort\t-33.85\t151.23\tT\tL\tS\tH\tZ\tLAT\t1\t0",                        // field missing
        "R\tFort\t-95\t151.23\tT\tL\tS\tH\tZ\tLAT\t1\t0\tM2:0.5:1",                 // latitude
        "R\tFort\t-33\t151\tT\tL\tS\tH\tZ\tLAT\tone\t0\tM2:0.5:1",                  // datum level
        "R\tFort\t-33\t151\tT\tL\tS\tH\tZ\tLAT\t1\t0\tM2:-0.5:1",                   // negative amplitude
        "R\tFort\tnan\t151\tT\tL\tS\tH\tZ\tLAT\t1\t0\tM2:0.5:1",                   // not a number
        "R\tFort\t-33\t151\tT\tL\tS\tH\tZ\tLAT\t1\t0\tM2:inf:1",                   // infinite
        "R\tFort\t-33\t151\tT\tL\tS\tH\tZ\tLAT\t1\t0\t",                            // no constituents
        "R\tFort\t-33\t151\tT\tL\tS\tH\tEurope/Os lo\tLAT\t1\t0\tM2:0.5:1",        // zone with a blank
        "R\tFort\t-33\t151\tT\tL\tS\tH\t../../etc/passwd\tLAT\t1\t0\tM2:0.5:1",    // zone with dots
        "S\tCove\t1\t2\tT\tL\tS\t\tZ\tFort\t49\t39\tscaled\t0.9\t1.1",              // height kind
        "S\tCove\t1\t2\tT\tL\tS\t\tZ\t\t49\t39\tfixed\t0.9\t1.1",                   // no reference
        "S\tCove\t1\t2\tT\tL\tS\t\tFort\t49\t39\tfixed\t0.9\t1.1",                   // zone missing
    };
    for (const char* line : damaged) {
        const auto parsed = ParseSourceLine(line);
        ASSERT_FALSE(parsed) << line;
        EXPECT_FALSE(parsed.error().message.empty()) << line;
    }
}

}  // namespace
}  // namespace corvane::tide::worldwide
