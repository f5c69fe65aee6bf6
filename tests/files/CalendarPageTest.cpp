#include <gtest/gtest.h>

#include "base/CalendarDate.h"
#include "files/CalendarPage.h"

using namespace corvane;
using files::PageBox;

namespace {

bool Inside(const PageBox& box, double width, double height) {
    constexpr double kSlack = 1e-9;
    return box.X >= -kSlack && box.Y >= -kSlack && box.Right() <= width + kSlack && box.Bottom() <= height + kSlack;
}

bool Overlap(const PageBox& a, const PageBox& b) {
    constexpr double kSlack = 1e-9;
    return a.X < b.Right() - kSlack && b.X < a.Right() - kSlack && a.Y < b.Bottom() - kSlack &&
           b.Y < a.Bottom() - kSlack;
}

}  // namespace

// Months of four, five and six rows on landscape and portrait areas: every
// day has a box of its own in its weekday's column, and everything lies
// inside the area given, which is the printable one.
TEST(CalendarPage, EveryDayHasItsOwnBoxInsideTheArea) {
    const struct {
        int year, month;
        double width, height;
        std::size_t rows;
    } cases[] = {
        {2015, 2, 267, 180, 4},   // February from a Sunday: four rows (A4 landscape, mm)
        {2006, 3, 249, 186, 5},   // Letter landscape
        {2026, 8, 267, 180, 6},   // 31 days from a Saturday: six rows
        {2026, 8, 180, 267, 6},   // the same upright
        {2024, 2, 1000, 50, 5},   // a strip: the boxes get low, never out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        const int firstWeekday = FirstWeekdayOfMonth(c.year, c.month);
        const int days = DaysInMonth(c.year, c.month);
        const files::CalendarPageLayout layout = files::LayOutCalendarPage(c.width, c.height, firstWeekday, days);
        ASSERT_EQ(layout.DayBoxes.size(), static_cast<std::size_t>(days));
        std::vector<PageBox> parts{layout.Title, layout.Subtitle, layout.Key};
        parts.insert(parts.end(), layout.WeekdayHeads.begin(), layout.WeekdayHeads.end());
        parts.insert(parts.end(), layout.DayBoxes.begin(), layout.DayBoxes.end());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(Inside(parts[i], c.width, c.height)) << "part " << i;
            EXPECT_GT(parts[i].Height, 0) << "part " << i;
            for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(Overlap(parts[i], parts[j])) << i << " " << j;
        }
        const double column = c.width / 7;
        for (int day = 1; day <= days; ++day) {
            const PageBox& box = layout.DayBoxes[static_cast<std::size_t>(day - 1)];
            const int weekday = (firstWeekday + day - 2) % 7;  // 0 Sunday
            EXPECT_NEAR(box.X, weekday * column, 1e-9) << day;
            EXPECT_GE(box.Height, 7 * layout.LineHeight) << "room for the day's lines";
        }
        EXPECT_NEAR(layout.DayBoxes.back().Bottom() - layout.DayBoxes.front().Y,
                    static_cast<double>(c.rows) * layout.DayBoxes.front().Height, 1e-6);
        EXPECT_GE(layout.Key.Y + 1e-9, layout.DayBoxes.back().Bottom());
    }
}

TEST(CalendarPage, WeekdayHeadsRunFromSunday) {
    EXPECT_EQ(files::WeekdayHead(1), "SUN");
    EXPECT_EQ(files::WeekdayHead(7), "SAT");
}
