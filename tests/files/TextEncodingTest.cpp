#include <gtest/gtest.h>

#include "files/TextEncoding.h"

using namespace corvane::files;

TEST(TextEncoding, UserTextMustBeUtf8AndTheFirstBadLineIsNamed) {
    struct Case {
        std::string bytes;
        std::string text;  // or the line the error names
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"\xEF\xBB\xBF" "Caf\xC3\xA9", "Caf\xC3\xA9"},                 // byte order mark dropped
        {"", ""},
        {"Caf\xE9", "line 1"},                             // Latin-1 is not guessed at
        {"Caf\xC3\xA9\nBod\xC3\xB8\r\nBod\xF8\n\xFF", "line 3"},  // the first bad line
        {"a\n\xC0\xAF", "line 2"},                          // overlong UTF-8 is not UTF-8
        {"\xED\xA0\x80", "line 1"},                         // nor is a surrogate
        {"\xF4\x90\x80\x80", "line 1"},                    // nor beyond U+10FFFF
        {"x\n\n\xC3", "line 3"},                            // nor a cut sequence
    };
    for (const Case& c : cases) {
        const auto text = UserText(c.bytes);
        EXPECT_EQ(text ? std::string(*text) : text.error().subject, c.text) << c.bytes;
        EXPECT_EQ(IsValidUtf8(c.bytes), text.ok()) << c.bytes;
    }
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
