#include "base/CsvField.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(CsvField, TextASpreadsheetWouldRunIsGuardedNumbersAreNot) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1+2", "'+1+2"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tcod", "'\tcod"},
        {"\r=1", "\"'\r=1\""},
        {"-", "'-"},
        {"-12.5", "-12.5"},  // a negative number stays a number
        {"+3", "+3"},
        {"-05:00", "-05:00"},  // a clock offset
        {"06:12", "06:12"},
        {"cod = bass", "cod = bass"},  // only the first character counts
        {"'=1", "''=1"},  // so that the guard comes off exactly
        {"", ""},
        {"a,b", "\"a,b\""},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

TEST(CsvField, TheGuardComesOffAgain) {
    for (const char* text : {"=1", "-2+3", "\tcod", "@x", "'=1", "-12.5", "it's", "'plain", ""}) {
        EXPECT_EQ(WithoutSpreadsheetGuard(SpreadsheetSafe(text)), text) << text;
    }
}

}  // namespace
}  // namespace corvane
