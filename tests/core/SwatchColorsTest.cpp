/*
 * Checks how stored swatch colours are read: ColorValueOfSetting takes only a plain decimal 24-bit
 * value, and LoadSwatchColorValues lays stored colours over the first-run ones.
 */
#include "core/SwatchColors.h"

#include <gtest/gtest.h>

#include "core/SettingKeys.h"
#include "core/SettingsModel.h"

namespace corvane {
namespace {

TEST(ColorValueOfSetting, WholeNumbersOfTwentyFourBits) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},           {"16777215", 0xFFFFFF}, {" 255 ", 255},         {"16777216", std::nullopt},
        {"-1", std::nullopt}, {"+5", std::nullopt},   {"\t5", std::nullopt}, {"5.0", std::nullopt},
        {"", std::nullopt},   {"  ", std::nullopt},   {"0x10", std::nullopt},
    };
    // Only spaces may surround the digits; a sign, a tab, a decimal point, a hex prefix, blank
    // text or anything above 0xFFFFFF gives no value.
    for (const auto& [text, value] : cases) EXPECT_EQ(ColorValueOfSetting(text), value) << '"' << text << '"';
}

TEST(LoadSwatchColorValues, StoredColoursReplaceTheFirstRunOnesUntilOneIsNotAColour) {
    MemorySettingsStore store;
    settings::Write(store, settings::kCategoryColor[0], "255");
    settings::Write(store, settings::kCategoryColor[1], "red");
    settings::Write(store, settings::kCategoryColor[2], "65280");
    const SettingsModel settings(store);
    // The "red" in slot 1 stops the loading, so the valid 65280 in slot 2 is never used and slots
    // 1 to 3 keep 2, 3 and 4.
    EXPECT_EQ(LoadSwatchColorValues(settings, {1, 2, 3, 4}), (SwatchColorValues{255, 2, 3, 4}));
}

}  // namespace
}  // namespace corvane
