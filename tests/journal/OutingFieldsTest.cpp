/*
 * Checks the parsers for hours, catch, start time and date at the edges of what each accepts, and
 * the exact message of each refusal.
 */
#include <gtest/gtest.h>

#include "journal/Outing.h"

namespace corvane::journal {
namespace {

// Each field's limits and the message of each refusal; empty when accepted.
template <class T>
void ExpectFields(Result<T> (*parse)(std::string_view), std::initializer_list<std::pair<const char*, const char*>> cases) {
    for (const auto& [text, message] : cases) {
        const Result<T> parsed = parse(text);
        // An empty message marks text that must parse, and any other message must be the refusal's
        // exact text.
        if (*message == '\0') {
            EXPECT_TRUE(parsed) << text << ": " << parsed.error().message;
        } else {
            ASSERT_FALSE(parsed) << text;
            EXPECT_EQ(parsed.error().message, message);
        }
    }
}

TEST(OutingFields, HoursCatchStartAndDateAtTheirLimits) {
    // Spaces around the number are accepted, but an exponent, a plus sign or a decimal comma is a
    // format error, not a range error.
    ExpectFields<double>(ParseHours, {
        {"0.01", ""}, {" 24 ", ""}, {"2.5", ""},
        {"0.009", "hours must be 0.01..24, not \"0.009\""},
        {"24.01", "hours must be 0.01..24, not \"24.01\""},
        {"-1", "hours must be 0.01..24, not \"-1\""},
        {"2e1", "hours must be a number such as 2.5, not \"2e1\""},
        {"+2", "hours must be a number such as 2.5, not \"+2\""},
        {"2,5", "hours must be a number such as 2.5, not \"2,5\""},
        {"", "hours must be a number such as 2.5, not \"\""},
    });
    // 100001 gets the range message, while 1000000, a minus sign and a decimal point are refused
    // as not a whole number.
    ExpectFields<int>(ParseCatch, {
        {"0", ""}, {" 100000 ", ""},
        {"100001", "catch must be at most 100000, not \"100001\""},
        {"1000000", "catch must be a whole number, not \"1000000\""},
        {"-1", "catch must be a whole number, not \"-1\""},
        {"1.0", "catch must be a whole number, not \"1.0\""},
    });
    // Hours and minutes need two digits each, and 24:00 and minute 60 are refused as times that do
    // not exist.
    ExpectFields<int>(ParseStartTime, {
        {"00:00", ""}, {"23:59", ""},
        {"24:00", "no such time \"24:00\""},
        {"12:60", "no such time \"12:60\""},
        {"1:00", "start must be HH:MM, not \"1:00\""},
        {"+1:00", "start must be HH:MM, not \"+1:00\""},
    });
    // Years outside 2001..2100, a day missing from its month and a sign inside the date each get
    // their own message.
    ExpectFields<LocalDate>(ParseOutingDate, {
        {"2001-01-01", ""}, {"2100-12-31", ""},
        {"2000-12-31", "dates must be within 2001..2100, not \"2000-12-31\""},
        {"2006-02-29", "no such day \"2006-02-29\""},
        {"2006-03-+1", "date must be YYYY-MM-DD, not \"2006-03-+1\""},
    });
}

}  // namespace
}  // namespace corvane::journal
