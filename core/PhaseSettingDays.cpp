/*
 * Turns a setting's first seven characters into categories 1..4, leaving 0 elsewhere: "12x" gives
 * 1, 2, 0, 0, 0, 0, 0.
 */
#include "core/PhaseSettingDays.h"

namespace corvane {

std::array<int, 7> CategoriesOfSetting(std::string_view setting) {
    std::array<int, 7> categories{};
    for (std::size_t d = 0; d < categories.size() && d < setting.size(); ++d) {
        if (setting[d] >= '1' && setting[d] <= '4') categories[d] = setting[d] - '0';
    }
    return categories;
}

}  // namespace corvane
