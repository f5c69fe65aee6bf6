#include <gtest/gtest.h>

#include "tools/tide_worldwide/ConstituentMapping.h"
#include "tools/tide_worldwide/HarmonicSource.h"

namespace corvane::tide::worldwide {
namespace {

// A small constituent set over two years, with made-up arguments.
ConstituentSet FixtureSet() {
    ConstituentSet set;
    set.firstYear = 2020;
    set.names = {"M2", "SA", "SIG1", "K1"};
    set.speedsDegPerHour = {28.9841042, 0.0410686, 12.9271398, 15.0410686};
    set.equilibriumDeg = {{10.0f, 350.0f}, {300.0f, 20.0f}, {1.0f, 2.0f}, {5.0f, 6.0f}};
    set.nodeFactors = {{0.97f, 1.01f}, {1.0f, 1.0f}, {1.1f, 1.2f}, {1.05f, 1.1f}};
    return set;
}

const char* kFortLine =
    "R\tFort, Testland\t-33.85\t151.23\tTestland\tCC BY 4.0\tTICON-4\tHarbour\tLAT\t1.01\t0.09\t"
    "M2:0.5:307.5 sgm:0.01:68.1 K1_KV:0.15:-30 3L2:0.006:354.1 M2:0.2:10";

TEST(HarmonicSource, MapsKnownSpellingsAndLeavesOutTheRest) {
    const ConstituentSet set = FixtureSet();
    const Result<SourceStation> parsed = ParseSourceLine(kFortLine);
    ASSERT_TRUE(parsed) << parsed.error().message;
    const MappedTerms mapped = MapTerms(set, parsed->terms);

    EXPECT_FLOAT_EQ(mapped.amplitude[0], 0.5f);  // M2 by its own name
    EXPECT_FLOAT_EQ(mapped.phaseDeg[0], 307.5f);
    EXPECT_FLOAT_EQ(mapped.amplitude[2], 0.01f);  // "sgm" is sigma1
    EXPECT_FLOAT_EQ(mapped.amplitude[3], 0.15f);  // K1 under a source suffix
    EXPECT_FLOAT_EQ(mapped.phaseDeg[3], 330.0f);  // phases kept in 0..360
    EXPECT_FLOAT_EQ(mapped.amplitude[1], 0.0f);
    // Unknown to the set, and a second M2 that must not overwrite the first.
    EXPECT_EQ(mapped.leftOut, (std::vector<std::string>{"3L2", "M2"}));
}

TEST(HarmonicSource, ComposesSatellitesFromTheSetsOwnArguments) {
    ConstituentSet set = FixtureSet();
    AddComposedConstituents(set);
    const auto ma2 = set.Find("MA2");
    const auto mb2 = set.Find("MB2");
    ASSERT_TRUE(ma2 && mb2);
    EXPECT_NEAR(set.speedsDegPerHour[*ma2], 28.9841042 - 0.0410686, 1e-9);
    EXPECT_NEAR(set.speedsDegPerHour[*mb2], 28.9841042 + 0.0410686, 1e-9);
    // (10 - 300) and (350 - 20), reduced to 0..360.
    EXPECT_EQ(set.equilibriumDeg[*ma2], (std::vector<float>{70.0f, 330.0f}));
    EXPECT_EQ(set.equilibriumDeg[*mb2], (std::vector<float>{310.0f, 10.0f}));
    EXPECT_EQ(set.nodeFactors[*ma2], set.nodeFactors[0]);  // modulated like M2
    // Members the set lacks: nothing composed.
    EXPECT_FALSE(set.Find("MTM"));
    EXPECT_EQ(MapConstituent(set, "ma2"), ma2);
}

TEST(HarmonicSource, HeightsAboveChartDatumElseMeanSeaLevel) {
    const auto fort = ParseSourceLine(kFortLine);
    ASSERT_TRUE(fort);
    const StationDatum chart = DatumOf(*fort);
    EXPECT_EQ(chart.name, "LAT");
    EXPECT_NEAR(chart.meanSeaLevelAboveDatumM, 0.92, 1e-9);

    const auto bare = ParseSourceLine("R\tBare, Testland\t1\t2\tTestland\tMIT\tX\t\t\t\t\tM2:0.1:0");
    ASSERT_TRUE(bare) << bare.error().message;
    EXPECT_EQ(DatumOf(*bare).name, "Mean Sea Level");
    EXPECT_EQ(DatumOf(*bare).meanSeaLevelAboveDatumM, 0.0);

    // A chart datum named without its level is no use either.
    const auto unlevelled = ParseSourceLine("R\tHalf, Testland\t1\t2\tTestland\tMIT\tX\t\tLAT\t1.2\t\tM2:0.1:0");
    ASSERT_TRUE(unlevelled);
    EXPECT_EQ(DatumOf(*unlevelled).name, "Mean Sea Level");
}

TEST(HarmonicSource, ReadsSubordinatesAndRejectsDamagedLines) {
    const auto sub = ParseSourceLine("S\tCove, Testland\t1\t2\tTestland\tPublic domain\tNOAA\t\tFort, Testland\t49\t-39\tratio\t0.9\t1.1");
    ASSERT_TRUE(sub) << sub.error().message;
    ASSERT_TRUE(sub->offsets);
    EXPECT_EQ(sub->offsets->referenceName, "Fort, Testland");
    EXPECT_EQ(sub->offsets->lowMinutes, -39);
    EXPECT_TRUE(sub->offsets->ratio);

    const char* damaged[] = {
        "X\tname",                                                                  // unknown kind
        "R\tFort\t-33.85\t151.23\tT\tL\tS\tH\tLAT\t1\t0",                           // field missing
        "R\tFort\t-95\t151.23\tT\tL\tS\tH\tLAT\t1\t0\tM2:0.5:1",                    // latitude
        "R\tFort\t-33\t151\tT\tL\tS\tH\tLAT\tone\t0\tM2:0.5:1",                     // datum level
        "R\tFort\t-33\t151\tT\tL\tS\tH\tLAT\t1\t0\tM2:-0.5:1",                      // negative amplitude
        "R\tFort\tnan\t151\tT\tL\tS\tH\tLAT\t1\t0\tM2:0.5:1",                      // not a number
        "R\tFort\t-33\t151\tT\tL\tS\tH\tLAT\t1\t0\tM2:inf:1",                      // infinite
        "R\tFort\t-33\t151\tT\tL\tS\tH\tLAT\t1\t0\t",                               // no constituents
        "S\tCove\t1\t2\tT\tL\tS\t\tFort\t49\t39\tscaled\t0.9\t1.1",                 // height kind
        "S\tCove\t1\t2\tT\tL\tS\t\t\t49\t39\tfixed\t0.9\t1.1",                      // no reference
    };
    for (const char* line : damaged) {
        const auto parsed = ParseSourceLine(line);
        ASSERT_FALSE(parsed) << line;
        EXPECT_FALSE(parsed.error().message.empty()) << line;
    }
}

}  // namespace
}  // namespace corvane::tide::worldwide
