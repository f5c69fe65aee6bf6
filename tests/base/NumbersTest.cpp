/*
 * Pins down the whole-text parsers ParseDecimal, ParseInteger and ParseIntegerWithin, and the
 * prefix reader LeadingDecimal. The NumberForm passed in decides which signs are allowed, whether
 * surrounding whitespace is trimmed and whether exponent notation passes. The default form takes a
 * leading minus and nothing around the number.
 */
#include "base/Numbers.h"

#include <gtest/gtest.h>

#include <optional>

namespace corvane {
namespace {

// kHandWritten trims spaces and tabs and admits one plus or minus. It still refuses infinities,
// NaN, hex, and an exponent whose value overflows a double.
TEST(ParseDecimal, WholeTextInTheCallersForm) {
    const struct {
        const char* text;
        NumberForm form;
        // An empty optional means the text must be refused in that form.
        std::optional<double> value;
    } cases[] = {
        {"1.5", {}, 1.5},
        {"-.5", {}, -0.5},
        {"5.", {}, 5},
        {"2e3", {}, 2000},
        {"1,5", {}, std::nullopt},  // a point whatever the locale
        {"1.5x", {}, std::nullopt},
        {"", {}, std::nullopt},
        {"-", {}, std::nullopt},
        {" 1", {}, std::nullopt},
        {" \t1.25\t ", kHandWritten, 1.25},
        {"  ", kHandWritten, std::nullopt},
        {"+2", {}, std::nullopt},
        {"+2", kHandWritten, 2},
        {"+", kHandWritten, std::nullopt},
        {"+-1", kHandWritten, std::nullopt},  // one sign at most
        {"-+1", kHandWritten, std::nullopt},
        {"--1", kHandWritten, std::nullopt},
        {"-1", kDigitsOnly, std::nullopt},
        {"inf", kHandWritten, std::nullopt},
        {"-infinity", kHandWritten, std::nullopt},
        {"nan", kHandWritten, std::nullopt},
        {"1e999", kHandWritten, std::nullopt},
        {"0x10", kHandWritten, std::nullopt},
        {"2.5", {Sign::Minus, false, false}, 2.5},
        {"2e3", {Sign::Minus, false, false}, std::nullopt},  // fixed notation only
        {"inf", {Sign::Minus, false, false}, std::nullopt},
    };
    // The last three rows use a form with both flags off, which reads fixed notation only: "2.5"
    // passes, but "2e3" is refused.
    for (const auto& c : cases) EXPECT_EQ(ParseDecimal(c.text, c.form), c.value) << '"' << c.text << '"';
}

// An integer refuses a point or an exponent even where the decimal reader would give the same
// value. The largest long long parses, and one more gives an empty result instead of wrapping.
TEST(ParseInteger, WholeTextInTheCallersForm) {
    const struct {
        const char* text;
        NumberForm form;
        std::optional<long long> value;
    } cases[] = {
        {"07", kDigitsOnly, 7},
        {"-7", kDigitsOnly, std::nullopt},
        {"+7", kDigitsOnly, std::nullopt},
        {"-7", {}, -7},
        {" 7 ", {}, std::nullopt},
        {" +7 ", kHandWritten, 7},
        {"+-7", kHandWritten, std::nullopt},
        {"7.0", kHandWritten, std::nullopt},
        {"1e3", kHandWritten, std::nullopt},
        {"9223372036854775807", {}, 9223372036854775807LL},
        {"9223372036854775808", {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text, c.form), c.value) << '"' << c.text << '"';
}

// Both bounds are inclusive. 4294967306 is 2^32 + 10, whose low 32 bits would be 10, inside the
// bounds, so the last row needs the range check made on the full value.
TEST(ParseIntegerWithin, BoundsAreInclusive) {
    EXPECT_EQ(ParseIntegerWithin("10", 10, 19), 10);
    EXPECT_EQ(ParseIntegerWithin("19", 10, 19), 19);
    EXPECT_EQ(ParseIntegerWithin("9", 10, 19), std::nullopt);
    EXPECT_EQ(ParseIntegerWithin("20", 10, 19), std::nullopt);
    // Beyond an int, still no number within the bounds.
    EXPECT_EQ(ParseIntegerWithin("4294967306", 0, 100), std::nullopt);
}

// LeadingDecimal skips leading spaces and tabs, then takes one optional sign, digits and at most
// one point. It stops at the first other character and gives 0 when no digit was read. It reads no
// exponent, so "2e3" gives 2 and "+-1" gives 0.
TEST(LeadingDecimal, ReadsTheNumberAtTheStart) {
    const std::pair<const char*, double> cases[] = {
        {"10", 10},    {"-3.5", -3.5}, {" 9.5 h", 9.5}, {"+5.75", 5.75}, {"1.2.3", 1.2},
        {".5", 0.5},   {"5.", 5},      {"2e3", 2},      {"-", 0},        {".", 0},
        {"abc", 0},    {"", 0},        {"+-1", 0},      {"\t-0.25", -0.25},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(LeadingDecimal(text), value) << '"' << text << '"';
}

}  // namespace
}  // namespace corvane
