#include "platform/device/locale/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/device/locale/CultureInfo.h"

namespace platform::device {
namespace {

NumberFormatInfo Blanks() {
    NumberFormatInfo nfi = NumberFormatInfo::Invariant();
    nfi.groupSeparator = " ";
    return nfi;
}

struct IntegerCase {
    std::int64_t value;
    const char* expected;
};

void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << c.value;
}

class GroupedInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(GroupedInteger, GroupsByThreesWithBlanks) {
    EXPECT_EQ(NumberFormatter::FormatInteger(GetParam().value, Blanks()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Locale, GroupedInteger,
                         ::testing::Values(IntegerCase{0, "0"}, IntegerCase{999, "999"},
                                           IntegerCase{10000, "10 000"},
                                           IntegerCase{1234567890, "1 234 567 890"},
                                           IntegerCase{-1234, "-1 234"},
                                           IntegerCase{std::numeric_limits<std::int64_t>::max(),
                                                       "9 223 372 036 854 775 807"},
                                           IntegerCase{std::numeric_limits<std::int64_t>::min(),
                                                       "-9 223 372 036 854 775 808"}));

TEST(NumberFormatterTest, FollowsTheGroupSizes) {
    NumberFormatInfo nfi = NumberFormatInfo::Invariant();
    nfi.groupSizes = {3, 2};
    EXPECT_EQ(NumberFormatter::FormatInteger(1234567, nfi), "12,34,567");
    nfi.groupSizes = {3, 0};
    EXPECT_EQ(NumberFormatter::FormatInteger(1234567, nfi), "1234,567");
    nfi.groupSizes = {};
    EXPECT_EQ(NumberFormatter::FormatInteger(1234567, nfi), "1234567");
    EXPECT_EQ(NumberFormatter::FormatInteger(1234567, Blanks(), false), "1234567");
}

struct DecimalCase {
    double value;
    int decimals;
    const char* culture;
    const char* optional;  // "0.##"-style with `decimals` at most
    const char* fixed;     // "N<decimals>"
};

void PrintTo(const DecimalCase& c, std::ostream* os) {
    *os << c.value << " to " << c.decimals << " decimals in " << c.culture;
}

class DecimalTable : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTable, RoundsHalfAwayFromZeroOnTheExactValue) {
    const auto& c = GetParam();
    const auto& nfi = CultureInfo::Get(c.culture)->NumberFormat();
    EXPECT_EQ(NumberFormatter::FormatOptionalDecimals(c.value, c.decimals, nfi), c.optional);
    EXPECT_EQ(NumberFormatter::FormatFixed(c.value, c.decimals, nfi), c.fixed);
}

INSTANTIATE_TEST_SUITE_P(Locale, DecimalTable,
                         ::testing::Values(DecimalCase{999.99f, 2, "en-GB", "999.99", "999.99"},
                                           DecimalCase{999.99f, 2, "de-DE", "999,99", "999,99"},
                                           DecimalCase{4.1f, 2, "en-GB", "4.1", "4.10"},
                                           DecimalCase{9.22f, 2, "pt-BR", "9,22", "9,22"},
                                           DecimalCase{1234.5, 2, "de-DE", "1234,5", "1.234,50"},
                                           DecimalCase{0.125, 2, "en-GB", "0.13", "0.13"},
                                           DecimalCase{1.005, 2, "en-GB", "1", "1.00"},
                                           DecimalCase{-0.001, 2, "en-GB", "0", "0.00"},
                                           DecimalCase{-2.5, 0, "en-GB", "-3", "-3"},
                                           DecimalCase{999.999, 2, "en-GB", "1000", "1,000.00"}));

TEST(NumberFormatterTest, WritesInvariantRoundTripText) {
    EXPECT_EQ(NumberFormatter::ToInvariantString(0.5), "0.5");
    EXPECT_EQ(NumberFormatter::ToInvariantString(1), "1");
    EXPECT_EQ(NumberFormatter::ToInvariantString(4.99), "4.99");
    EXPECT_EQ(NumberFormatter::ToInvariantString(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberFormatter::FormatFixed(-std::numeric_limits<double>::infinity(), 2,
                                           NumberFormatInfo::Invariant()),
              "-Infinity");
}

}  // namespace
}  // namespace platform::device
