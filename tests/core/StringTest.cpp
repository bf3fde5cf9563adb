/*
 * Checks FString's printf-style formatting, its conversion between UTF-16 and UTF-8, and its
 * comparison with and without regard to letter case. Formatted results are converted to UTF-8
 * before they are compared, so those tests rely on ToUtf8 as well. The literals hold characters
 * beyond ASCII, so the file has to be saved and compiled as UTF-8 for the expected bytes to be
 * right.
 */
#include "core/String.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace
{
struct FPrintfCase
{
    const char* What;
    // Filled while the table is being built, so every conversion has run before the first
    // comparison is made.
    FString Actual;
    const char* Expected; // UTF-8
};

TEST(StringPrintf, Conversions)
{
    // With "%5.2s" the precision acts first: "abcdef" is cut to "ab", then padded with three
    // spaces to a width of five. "%*d" takes two arguments, 4 as the width and 7 as the value. The
    // lowest 64-bit value is written as a subtraction because 9223372036854775808 does not fit a
    // signed literal.
    const FPrintfCase Cases[] = {
        {"%s takes UTF-16", FString::Printf(TEXT("[%s]"), TEXT("Grüße, €")), "[Grüße, €]"},
        {"%s outside the BMP", FString::Printf(TEXT("%s!"), TEXT("\U0001F600")), "\U0001F600!"},
        {"%s of null", FString::Printf(TEXT("%s"), static_cast<const TCHAR*>(nullptr)), "(null)"},
        {"width pads on the left", FString::Printf(TEXT("[%6s]"), TEXT("ab")), "[    ab]"},
        {"'-' pads on the right", FString::Printf(TEXT("[%-6s]"), TEXT("ab")), "[ab    ]"},
        {"width counts characters, not bytes", FString::Printf(TEXT("[%4s]"), TEXT("ü")), "[   ü]"},
        {"precision cuts text", FString::Printf(TEXT("[%.3s]"), TEXT("abcdef")), "[abc]"},
        {"width and precision", FString::Printf(TEXT("[%5.2s]"), TEXT("abcdef")), "[   ab]"},
        {"width from an argument", FString::Printf(TEXT("[%*d]"), 4, 7), "[   7]"},
        {"%d", FString::Printf(TEXT("%d %i"), -42, INT_MIN), "-42 -2147483648"},
        {"%05d", FString::Printf(TEXT("%05d|%-4d|"), 42, 7), "00042|7   |"},
        {"%u", FString::Printf(TEXT("%u"), 4294967295u), "4294967295"},
        {"%llu", FString::Printf(TEXT("%llu"), 18446744073709551615ull), "18446744073709551615"},
        {"%lld", FString::Printf(TEXT("%lld"), -9223372036854775807ll - 1), "-9223372036854775808"},
        {"%zu", FString::Printf(TEXT("%zu"), SIZE_T(123456789012)), "123456789012"},
        {"%x %X", FString::Printf(TEXT("%x %X %08x"), 255u, 255u, 0xBEEFu), "ff FF 0000beef"},
        {"%f", FString::Printf(TEXT("%.2f %g"), 3.14159, 0.5), "3.14 0.5"},
        {"%c", FString::Printf(TEXT("%c%c"), u'é', u'x'), "éx"},
        {"%%", FString::Printf(TEXT("100%%")), "100%"},
        {"the allocator's message",
         FString::Printf(TEXT("Ran out of memory allocating %llu bytes with alignment %u"), 18446744073709551615ull,
                         4096u),
         "Ran out of memory allocating 18446744073709551615 bytes with alignment 4096"},
    };
    for (const FPrintfCase& Case : Cases)
    {
        EXPECT_EQ(Case.Actual.ToUtf8(), Case.Expected) << Case.What;
    }
}

// Outside text goes in as an argument: whatever it holds is not read as format.
TEST(StringPrintf, PercentInsideAnArgumentStandsAsItIs)
{
    // Formatting this text a second time would look for arguments that were never passed and would
    // shrink "%%" to "%".
    const FString Path(TEXT("/home/a%s b%d/100%/%n%%"));
    EXPECT_EQ(FString::Printf(TEXT("Open %s now"), *Path).ToUtf8(), "Open /home/a%s b%d/100%/%n%% now");
    // If the first argument were read as format, its "%d" would take up the second.
    EXPECT_EQ(FString::Printf(TEXT("%s|%s"), TEXT("%d"), TEXT("x")).ToUtf8(), "%d|x");
}

TEST(StringUtf8, RoundTrips)
{
    struct FCase
    {
        const char* Utf8;
        // Counts UTF-16 code units, not characters.
        size_t Utf16Length;
    };
    // A character above U+FFFF takes two units, so "a\U00010348z" has 1 + 2 + 1 = 4.
    const FCase Cases[] = {
        {"", 0},
        {"Veshtar", 7},
        {"é", 1},          // two bytes
        {"€中", 2},        // three bytes each
        {"\U0001F600", 2}, // four bytes, a surrogate pair
        {"a\U00010348z", 4},
        {"Program Files/Vendor Inc/EN_4.23/", 33},
    };
    for (const FCase& Case : Cases)
    {
        const std::u16string Wide = FString::FromUtf8(Case.Utf8);
        EXPECT_EQ(Wide.size(), Case.Utf16Length) << Case.Utf8;
        EXPECT_EQ(FString::ToUtf8(Wide), Case.Utf8);
    }
}

TEST(StringUtf8, MalformedInputBecomesReplacementCharacters)
{
    struct FCase
    {
        std::string Utf8;
        std::u16string Expected;
    };
    // The first literal is split because "\xFFb" would take the b as another hex digit. In the
    // sequence cut short, each of the two stray bytes gives its own U+FFFD. In the last case the
    // bracket is not swallowed with the broken lead byte but stands after the replacement.
    const FCase Cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},
        {"\xE2\x82", u"\uFFFD\uFFFD"}, // cut short
        {"\xC3(", u"\uFFFD("},         // a continuation byte missing
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(FString::FromUtf8(Case.Utf8), Case.Expected);
    }
    // EF BF BD is U+FFFD in UTF-8. D800 is the first half of a surrogate pair and encodes nothing
    // by itself.
    EXPECT_EQ(FString::ToUtf8(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD") << "a lone surrogate";
}

TEST(String, ComparesIgnoringCase)
{
    // The second argument chooses whether letter case is ignored.
    EXPECT_TRUE(FString(TEXT("Veshtar")).Equals(FString(TEXT("vESHTAR")), true));
    EXPECT_FALSE(FString(TEXT("Veshtar")).Equals(FString(TEXT("vESHTAR")), false));
    EXPECT_FALSE(FString(TEXT("Veshtar")).Equals(FString(TEXT("Veshta")), true));
    // Ignoring case must reach beyond ASCII: Ä and ä are U+00C4 and U+00E4.
    EXPECT_TRUE(FString(TEXT("ÄRGER")).Equals(FString(TEXT("ärger")), true));
}
} // namespace
