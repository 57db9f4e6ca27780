/*
 * Pins down the text and number helpers by comparing results with fixed expectations, including
 * their limits and failures. Lenient parsing of text is driven by a parameter table that sends
 * each text through the int, long and float readers. The other tests call the helpers directly,
 * looping over small case tables where many inputs share one check. Apart from the clipboard,
 * which is shared and cleared before use, no state passes between tests.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "FoundationFixture.h"
#include "foundation/extensions/Numbers.h"
#include "foundation/extensions/Text.h"
#include "platform/device/clipboard/Clipboard.h"

namespace foundationtest {
namespace {

namespace EM = foundation::ExtensionMethods;

struct TextToNumber {
    const char* text;
    int asInt;
    std::int64_t asLong;
    float asFloat;
};

// The quotes keep the empty text visible in a failure message.
void PrintTo(const TextToNumber& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class TextToNumbers : public ::testing::TestWithParam<TextToNumber> {};

// The integer readers take the digits before the first comma or dot, so "1,234" gives 1. The float
// reader drops commas and keeps dots, so the same text gives 1234 and "1,5" gives 15. Other
// characters are skipped, the minus sign included: "-12" gives 12 and "12abc3" gives 123. What
// cannot be read gives 0, such as "1.2.3" as a float or 99999999999 as an int.
TEST_P(TextToNumbers, ParseLeniently) {
    const auto& c = GetParam();
    EXPECT_EQ(EM::ToInt(c.text), c.asInt);
    EXPECT_EQ(EM::ToLong(c.text), c.asLong);
    EXPECT_FLOAT_EQ(EM::ToFloat(c.text), c.asFloat);
}

INSTANTIATE_TEST_SUITE_P(
    Text, TextToNumbers,
    ::testing::Values(TextToNumber{"42", 42, 42, 42}, TextToNumber{"1,234", 1, 1, 1234},
                      TextToNumber{"1,5", 1, 1, 15}, TextToNumber{"-12", 12, 12, 12},
                      TextToNumber{"12abc3", 123, 123, 123},
                      TextToNumber{"99999999999", 0, 99999999999, 1e11f},
                      TextToNumber{"1.5", 1, 1, 1.5f}, TextToNumber{"1.2.3", 1, 1, 0},
                      TextToNumber{".5", 0, 0, 0.5f}, TextToNumber{".", 0, 0, 0},
                      TextToNumber{"abc", 0, 0, 0}, TextToNumber{"", 0, 0, 0}));

// Characters other than digits are skipped until a comma or dot ends the number: in "1 234,56
// chips" the blank goes and the comma cuts, leaving "1234". A text that starts with a separator
// gives an empty result, not "0".
TEST(TextTest, WildStringToNumberCutsAtTheFirstSeparator) {
    EXPECT_EQ(EM::WildStringToNumber("1 234,56 chips"), "1234");
    EXPECT_EQ(EM::WildStringToNumber("x9.9"), "9");
    EXPECT_EQ(EM::WildStringToNumber(",5"), "");
}

// An s directly after an apostrophe or quote is removed together with it, so "Joe's" becomes "Joe"
// and a quoted "Sup" becomes "up". Both bytes of the accented letter go, while blanks and digits
// stay.
TEST(TextTest, RemoveSpecialCharacters) {
    EXPECT_EQ(EM::RemoveSpecialCharacters("Joe's Bar!"), "Joe Bar");
    EXPECT_EQ(EM::RemoveSpecialCharacters("say \"Sup\""), "say up");
    EXPECT_EQ(EM::RemoveSpecialCharacters("Caf\xc3\xa9 42"), "Caf 42");
    EXPECT_EQ(EM::RemoveSpecialCharacters("it's, ok"), "it ok");
}

// Matches are taken from left to right without overlap: in "aaa" the first two letters become "b"
// and the last one stays. An empty search text leaves the input unchanged.
TEST(TextTest, ReplaceInsensitive) {
    EXPECT_EQ(EM::ReplaceInsensitive("Hello hello HELLO", "hello", "bye"), "bye bye bye");
    EXPECT_EQ(EM::ReplaceInsensitive("{NAME} won", "{name}", "Ann"), "Ann won");
    EXPECT_EQ(EM::ReplaceInsensitive("aaa", "aa", "b"), "ba");
    EXPECT_EQ(EM::ReplaceInsensitive("abc", "", "x"), "abc");
}

TEST(TextTest, CopyToClipboardReplacesTheDevicesText) {
    platform::device::Clipboard::Clear();
    EXPECT_EQ(platform::device::Clipboard::Text(), "");
    EM::CopyToClipboard("INVITE-42");
    EXPECT_EQ(platform::device::Clipboard::Text(), "INVITE-42");
    EM::CopyToClipboard("");
    EXPECT_EQ(platform::device::Clipboard::Text(), "") << "a copy replaces, even with nothing";
}

TEST(TextTest, FirstCharToLowerAndTruncate) {
    EXPECT_EQ(EM::FirstCharToLower("DailyBonus"), "dailyBonus");
    EXPECT_THROW(EM::FirstCharToLower(""), std::invalid_argument);
    EXPECT_EQ(EM::Truncate("abcdef", 3), "abc");
    EXPECT_EQ(EM::Truncate("ab", 5), "ab");
    EXPECT_EQ(EM::Truncate("", 2), "");
    // The literal is split because a hex escape takes in as many hex digits as follow, and "b" and
    // "c" are hex digits. The two escaped bytes form one UTF-8 character, so a limit of 1 keeps
    // both.
    EXPECT_EQ(EM::Truncate("\xc3\xa4"
                           "bc",
                           1),
              "\xc3\xa4")
        << "whole characters, not bytes";
}

TEST(TextTest, ToJsonIsIndented) {
    EXPECT_EQ(EM::ToJson(nlohmann::ordered_json{{"b", 1}, {"a", {1, 2}}}),
              "{\n  \"b\": 1,\n  \"a\": [\n    1,\n    2\n  ]\n}");
}

// The first three inputs are exact in binary, so they give true ties at 12.5, 37.5 and 62.5, which
// go to the even neighbour: 12, 38 and 62. Rounded and floored percentages are held to a limit of
// 100, and negative input to the floored one gives 0. ToFloatPercent goes the other way and keeps
// its result within 0 and 1.
TEST(NumbersTest, Percentages) {
    EXPECT_EQ(EM::ToPercentRound(0.125f), 12);
    EXPECT_EQ(EM::ToPercentRound(0.375f), 38);
    EXPECT_EQ(EM::ToPercentRound(0.625f), 62);
    EXPECT_EQ(EM::ToPercentRound(1.5f), 100);
    EXPECT_EQ(EM::ToPercentFloored(1.7f), 100);
    EXPECT_EQ(EM::ToPercentFloored(0.999f), 99);
    EXPECT_EQ(EM::ToPercentFloored(-0.5f), 0);
    EXPECT_FLOAT_EQ(EM::ToFloatPercent(150), 1.0f);
    EXPECT_FLOAT_EQ(EM::ToFloatPercent(-5), 0.0f);
    EXPECT_FLOAT_EQ(EM::ToFloatPercent(50), 0.5f);
    EXPECT_FLOAT_EQ(EM::ToPercent(0.25f), 25.0f);
}

TEST(NumbersTest, RangesAndRemap) {
    EXPECT_TRUE(EM::IsWithin(5, 5, 10));
    EXPECT_TRUE(EM::IsWithin(10, 5, 10));
    EXPECT_FALSE(EM::IsWithin(11, 5, 10));
    EXPECT_TRUE(EM::IsWithin(0.5f, 0, 1));
    EXPECT_FALSE(EM::IsWithin(-0.1f, 0, 1));
    EXPECT_FLOAT_EQ(EM::Remap(5, 0, 10, 0, 100), 50);
    // 20 lies two source widths above the start, so the result is 100 + 2 * 100.
    EXPECT_FLOAT_EQ(EM::Remap(20, 0, 10, 100, 200), 300) << "not clamped";
}

// Doubles are rounded down, not toward zero, so -1.1 gives -2. Unlike the text reader, which gives
// 0 for a number that is too large, these overloads throw; NaN counts as overflow as well. The
// smallest int is still accepted, and 2147483648 is the first value above the range.
TEST(NumbersTest, CheckedNarrowing) {
    EXPECT_EQ(EM::ToInt(1.9), 1);
    EXPECT_EQ(EM::ToInt(-1.1), -2);
    EXPECT_EQ(EM::ToInt(-2147483648.0), std::numeric_limits<int>::min());
    EXPECT_THROW(EM::ToInt(3e9), std::overflow_error);
    EXPECT_THROW(EM::ToInt(std::nan("")), std::overflow_error);
    EXPECT_EQ(EM::ToInt(std::int64_t{5}), 5);
    EXPECT_EQ(EM::ToInt(std::int64_t{-2147483648}), std::numeric_limits<int>::min());
    EXPECT_THROW(EM::ToInt(std::int64_t{2147483648}), std::overflow_error);
    EXPECT_EQ(EM::ToFloat(0.1), 0.1f);
    EXPECT_EQ(EM::ToTimeSpan(90), std::chrono::seconds(90));
}

// The fewest digits that identify the value are written, so 0.1f gives "0.1" and not its longer
// double form. Exponents start at 1e15 for double and 1e7 for float, and for small values the
// change lies between 0.0001 and 0.00001. An exponent has a sign and at least two digits.
TEST(NumbersTest, ToStringInvariant) {
    EXPECT_EQ(EM::ToStringInvariant(1.5), "1.5");
    EXPECT_EQ(EM::ToStringInvariant(0.1f), "0.1");
    EXPECT_EQ(EM::ToStringInvariant(100.0), "100");
    EXPECT_EQ(EM::ToStringInvariant(-2.5f), "-2.5");
    EXPECT_EQ(EM::ToStringInvariant(1234567.0), "1234567");
    EXPECT_EQ(EM::ToStringInvariant(123456789012345.0), "123456789012345");
    EXPECT_EQ(EM::ToStringInvariant(1e15), "1E+15");
    EXPECT_EQ(EM::ToStringInvariant(1.25e20), "1.25E+20");
    EXPECT_EQ(EM::ToStringInvariant(0.0001), "0.0001");
    EXPECT_EQ(EM::ToStringInvariant(0.00001), "1E-05");
    EXPECT_EQ(EM::ToStringInvariant(1234567.0f), "1234567");
    EXPECT_EQ(EM::ToStringInvariant(1e7f), "1E+07");
    EXPECT_EQ(EM::ToStringInvariant(0.0), "0");
}

struct RomanCase {
    int number;
    const char* roman;
};

// Subtractive pairs are written as units: 1994 is M, CM, XC and IV. Zero gives an empty text,
// while 4000 and -1 throw.
TEST(NumbersTest, ToRoman) {
    for (const auto& c : {RomanCase{1994, "MCMXCIV"}, RomanCase{0, ""}, RomanCase{1, "I"},
                          RomanCase{4, "IV"}, RomanCase{9, "IX"}, RomanCase{40, "XL"},
                          RomanCase{444, "CDXLIV"}, RomanCase{3999, "MMMCMXCIX"}}) {
        EXPECT_EQ(EM::ToRoman(c.number), c.roman) << c.number;
    }
    for (int outside : {4000, -1}) {
        try {
            EM::ToRoman(outside);
            ADD_FAILURE() << outside << " was accepted";
        } catch (const std::out_of_range& e) {
            // The message is compared character by character, so it and this literal must be
            // changed together.
            EXPECT_STREQ(e.what(), "Insert value betwheen 1 and 3999");
        }
    }
}

struct PlaceCase {
    int number;
    const char* locale;
    const char* place;
};

// In English 11, 12 and 13 take "th" although they end in 1, 2 and 3. The locale is compared with
// its case, so "EN" gets the dot form just as "de" does.
TEST(NumbersTest, ToPlace) {
    for (const auto& c :
         {PlaceCase{1, "en", "1st"}, PlaceCase{2, "en", "2nd"}, PlaceCase{3, "en", "3rd"},
          PlaceCase{4, "en", "4th"}, PlaceCase{11, "en", "11th"}, PlaceCase{12, "en", "12th"},
          PlaceCase{13, "en", "13th"}, PlaceCase{21, "en", "21st"}, PlaceCase{22, "en", "22nd"},
          PlaceCase{23, "en", "23rd"}, PlaceCase{31, "en", "31st"}, PlaceCase{32, "en", "32th"},
          PlaceCase{101, "en", "101th"}, PlaceCase{-1, "en", "-1th"}, PlaceCase{2, "de", "2."},
          PlaceCase{1, "EN", "1."}}) {
        EXPECT_EQ(EM::ToPlace(c.number, c.locale), c.place) << c.number << " " << c.locale;
    }
}

// Results lie from 0 up to but not including 360: -725 plus three turns is 355, and 720 becomes 0.
// For -1e-7f, adding 360 rounds to exactly 360 in float, so that result has to be brought back to
// 0.
TEST(NumbersTest, NormalizeAngle) {
    struct Case {
        float degrees;
        float normalized;
    };
    for (const auto& c : {Case{-30, 330}, Case{720, 0}, Case{-360, 0}, Case{45, 45},
                          Case{359.5f, 359.5f}, Case{-725, 355}, Case{-1e-7f, 0}}) {
        EXPECT_FLOAT_EQ(EM::NormalizeAngle(c.degrees), c.normalized) << c.degrees;
    }
}

}  // namespace
}  // namespace foundationtest
