/*
 * Checks case mapping, conversion between UTF-8 and UTF-16, length counted in characters, and
 * UTF-8 validation. Conversion never fails on damaged input but puts U+FFFD in its place, while
 * IsValidUtf8 reports the damage.
 */
#include "platform/core/Text.h"

#include <gtest/gtest.h>

namespace Text = Morvane::Platform::Text;

TEST(Text, UpperCasingIsOneToOne) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"straße", "STRAẞE"},       // capital sharp s, length kept
        {"ıi", "II"},               // dotless i
        {"éèçñøå", "ÉÈÇÑØÅ"},       // Latin-1 accents
        {"źżółćęśąń", "ŹŻÓŁĆĘŚĄŃ"}, // Polish
        {"abc123!", "ABC123!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::ToUpper(c.in), c.out) << c.in;
        // Compares characters, not bytes: the small sharp s takes two bytes and the capital one
        // three, yet both words have six characters.
        EXPECT_EQ(Text::Length(Text::ToUpper(c.in)), Text::Length(c.in)) << c.in;
        const auto wide = Text::ToUpper(Text::ToU16(c.in));
        EXPECT_EQ(wide.size(), Text::ToU16(c.in).size()) << c.in;
        EXPECT_EQ(Text::ToUtf8(wide), c.out) << c.in;
    }
    EXPECT_EQ(Text::ToLower("ÉCOLE Ünd"), "école ünd");
}

TEST(Text, RoundTripsOutsideTheBasicPlane) {
    const std::string emoji = "a\xF0\x9F\x98\x80z"; // U+1F600
    const auto wide = Text::ToU16(emoji);
    // U+1F600 needs a surrogate pair, so there are 1 + 2 + 1 = 4 UTF-16 units for 3 characters.
    EXPECT_EQ(wide.size(), 4u);
    EXPECT_EQ(Text::ToUtf8(wide), emoji);
    EXPECT_EQ(Text::Length(emoji), 3u);
}

TEST(Text, DamagedInputBecomesReplacementCharacters) {
    // The literal is split because a hex escape takes in all hex digits that follow, and "b" is
    // one.
    EXPECT_EQ(Text::ToU16("a\xFF"
                          "b"),
              u"a\uFFFDb");
    EXPECT_EQ(Text::Length("a\xFF"
                           "b"),
              3u);
    EXPECT_EQ(Text::ToUtf8(std::u16string(u"x") + char16_t(0xD800)), "x\xEF\xBF\xBD"); // lone surrogate
}

TEST(Text, ValidatesUtf8) {
    struct Case {
        // A std::string, not a pointer, so that the case with a zero byte inside keeps all three
        // bytes.
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"\xC3\xA9", true},
        {std::string("a\0b", 3), true},
        {"\xC3", false},             // cut short
        {"\xC0\xAF", false},         // overlong slash
        {"\xED\xA0\x80", false},     // encoded surrogate
        {"\xF4\x90\x80\x80", false}, // beyond U+10FFFF
        {"\x80", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text::IsValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}
