/*
 * Checks how colours are stored as numbers and loaded into the four category colours. The stored
 * integer keeps red in the low byte and blue in the high byte. Setting text is accepted only as a
 * whole number from 0 to 16777215, with surrounding spaces allowed. Loading fills the colours in
 * order and stops at the first unreadable one, leaving the rest as they were.
 */
#include "ui/CategoryColors.h"

#include <gtest/gtest.h>

#include "core/SettingKeys.h"
#include "ui/StoredColor.h"

namespace corvane::ui {
namespace {

TEST(StoredColor, RedIsInTheLowByte) {
    EXPECT_EQ(ColorFromStored(255), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromStored(0xFF0000), QColor(0, 0, 255));
    // Red 0x12 goes low and blue 0x56 goes high: 0x56 * 65536 + 0x34 * 256 + 0x12 = 0x563412.
    EXPECT_EQ(StoredFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(StoredFromColor(QColor(0x5F, 0x5F, 0x5F)), 6250335);
}

TEST(StoredColor, OnlyWholeNumbersOfTwentyFourBitsAreColours) {
    EXPECT_EQ(ColorFromSetting("16777215"), QColor(255, 255, 255));
    EXPECT_EQ(ColorFromSetting(" 0 "), QColor(0, 0, 0));
    // 16777216 is one past 0xFFFFFF, the largest 24-bit value; negative and fractional text are
    // refused as well.
    for (const char* bad : {"", "abc", "12abc", "1.5", "-1", "16777216", "99999999999"}) {
        EXPECT_EQ(ColorFromSetting(bad), std::nullopt) << bad;
    }
}

TEST(CategoryColors, LoadingStopsAtTheFirstStoredTextThatIsNotAColour) {
    MemorySettingsStore store;
    store.WriteSetting(settings::kPhaseCategory, "Best Color", "255");
    store.WriteSetting(settings::kPhaseCategory, "Good Color", "abc");
    store.WriteSetting(settings::kPhaseCategory, "Fair Color", "65280");
    CategoryColors colors = FirstRunColors();
    LoadStoredColors(SettingsModel(store), colors);
    EXPECT_EQ(colors[0], QColor(255, 0, 0));
    // Good Color fails to parse, so the valid 65280 for Fair Color after it is never read, and
    // index 2 keeps its first-run colour.
    EXPECT_EQ(colors[1], FirstRunColors()[1]);
    EXPECT_EQ(colors[2], FirstRunColors()[2]);
    EXPECT_EQ(colors[3], FirstRunColors()[3]);
}

TEST(CategoryColors, MissingKeysKeepTheSwatchColours) {
    MemorySettingsStore store;
    store.WriteSetting(settings::kPhaseCategory, "Poor Color", "65280");
    CategoryColors colors = FirstRunColors();
    LoadStoredColors(SettingsModel(store), colors);
    // Only Poor Color, index 3, is stored; index 0 keeps its first-run colour, which is black.
    EXPECT_EQ(colors[0], QColor(0, 0, 0));
    EXPECT_EQ(colors[3], QColor(0, 255, 0));
}

TEST(CategoryColors, AColourInUseIsOneOfTheFour) {
    EXPECT_TRUE(IsColorInUse(QColor(0xCF, 0xCF, 0xCF), FirstRunColors()));
    // A colour one unit off in blue is no match, so the comparison is exact.
    EXPECT_FALSE(IsColorInUse(QColor(0xCF, 0xCF, 0xCE), FirstRunColors()));
}

}  // namespace
}  // namespace corvane::ui
