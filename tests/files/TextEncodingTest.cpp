#include <gtest/gtest.h>

#include "files/TextEncoding.h"

using namespace corvane::files;

TEST(TextEncoding, Utf8StaysAndOtherBytesReadAsWindows1252) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xEF\xBB\xBF" "Caf\xC3\xA9", "Caf\xC3\xA9"},                  // byte order mark dropped
        {"Caf\xE9", "Caf\xC3\xA9"},                                       // é in the old code page
        {"\x93quoted\x94 \x80", "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC"},
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                                 // overlong UTF-8 is not UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},                 // nor is a surrogate
        {"\xC3", "\xC3\x83"},                                             // nor a cut sequence
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUserText(c.bytes), c.text) << c.bytes;
}

TEST(TextEncoding, WidthsCountCharactersNotBytes) {
    EXPECT_EQ(CharacterCount("Caf\xC3\xA9"), 4u);
    EXPECT_EQ(FitToWidth("Caf\xC3\xA9", 6), "Caf\xC3\xA9  ");
    EXPECT_EQ(FitToWidth("Caf\xC3\xA9s", 4), "Caf\xC3\xA9");
    EXPECT_EQ(FitToWidth("", 3), "   ");
}

TEST(TextEncoding, CapitalsOfLatinLetters) {
    EXPECT_EQ(UpperCase("Best 1a"), "BEST 1A");
    EXPECT_EQ(UpperCase("tr\xC3\xA8s \xC3\xBF \xC5\x93 \xC5\xBE \xC3\xB7"), "TR\xC3\x88S \xC5\xB8 \xC5\x92 \xC5\xBD \xC3\xB7");
    EXPECT_EQ(UpperCase("\xE2\x82\xAC"), "\xE2\x82\xAC");
}
