#include "platform/device/locale/CultureInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/locale/DateTimeFormatter.h"
#include "platform/device/locale/NumberFormatter.h"
#include "platform/device/locale/internal/IcuPatterns.h"
#include "platform/engine/PlatformLog.h"
#include "support/CasePrinter.h"

namespace platform::device {
namespace {

struct CultureCase {
    const char* name;
    const char* canonical;
    const char* language;
    const char* decimal;
    const char* group;
    const char* shortDate;
    const char* shortTime;
    const char* general;  // 2023-12-31 14:05 in the "g" format
};

using testsupport::PrintTo;

class CultureTable : public ::testing::TestWithParam<CultureCase> {};

TEST_P(CultureTable, ReadsSeparatorsAndPatternsFromIcu) {
    const auto& c = GetParam();
    auto culture = CultureInfo::Get(c.name);
    ASSERT_NE(culture, nullptr);
    EXPECT_EQ(culture->Name(), c.canonical);
    EXPECT_EQ(culture->TwoLetterIsoLanguageName(), c.language);
    EXPECT_EQ(culture->NumberFormat().decimalSeparator, c.decimal);
    EXPECT_EQ(culture->NumberFormat().groupSeparator, c.group);
    EXPECT_EQ(culture->DateTimeFormat().shortDatePattern, c.shortDate);
    EXPECT_EQ(culture->DateTimeFormat().shortTimePattern, c.shortTime);
    const CivilDateTime t{2023, 12, 31, 14, 5, 9};
    EXPECT_EQ(DateTimeFormatter::Format(t, "g", *culture), c.general);
}

INSTANTIATE_TEST_SUITE_P(
    Locale, CultureTable,
    ::testing::Values(
        CultureCase{"de-DE", "de-DE", "de", ",", ".", "dd.MM.yyyy", "HH:mm", "31.12.2023 14:05"},
        CultureCase{"en-GB", "en-GB", "en", ".", ",", "dd/MM/yyyy", "HH:mm", "31/12/2023 14:05"},
        CultureCase{"pt-BR", "pt-BR", "pt", ",", ".", "dd/MM/yyyy", "HH:mm", "31/12/2023 14:05"},
        CultureCase{"en-US", "en-US", "en", ".", ",", "M/d/yyyy", "h:mm tt", "12/31/2023 2:05 PM"},
        CultureCase{"pt_br", "pt-BR", "pt", ",", ".", "dd/MM/yyyy", "HH:mm", "31/12/2023 14:05"},
        CultureCase{"", "", "iv", ".", ",", "MM/dd/yyyy", "HH:mm", "12/31/2023 14:05"}),
    [](const auto& param) {
        std::string name = param.param.name[0] ? param.param.name : "Invariant";
        for (char& ch : name) {
            ch = (ch == '-' || ch == '_') ? 'x' : ch;
        }
        return name;
    });

class UnknownCulture : public ::testing::TestWithParam<const char*> {};

TEST_P(UnknownCulture, FallsBackToInvariantWithALogLine) {
    std::vector<std::string> lines;
    auto previous = engine::PlatformLog::SetSink(
        [&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    auto culture = CultureInfo::Get(GetParam());
    engine::PlatformLog::SetSink(std::move(previous));
    EXPECT_TRUE(culture->IsInvariant());
    EXPECT_EQ(culture, CultureInfo::Invariant());
    EXPECT_EQ(CultureInfo::TryGet(GetParam()), nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string("Unknown culture name '") + GetParam() +
                            "', using the invariant culture");
}

INSTANTIATE_TEST_SUITE_P(Locale, UnknownCulture,
                         ::testing::Values("xx-QQ", "de-XX", "klingon", "d", "de-DE-x", "de DE",
                                           "12-34"));

TEST(CultureInfoTest, IsMadeOncePerName) {
    EXPECT_EQ(CultureInfo::Get("de-DE"), CultureInfo::Get("de_de"));
    EXPECT_EQ(CultureInfo::Get("").get(), CultureInfo::Invariant().get());
}

TEST(CultureInfoTest, CarriesNamesForTheLongFormats) {
    auto de = CultureInfo::Get("de-DE");
    const CivilDateTime t{2023, 12, 31, 9, 0, 0};
    EXPECT_EQ(DateTimeFormatter::Format(t, "dddd, d. MMMM yyyy", *de),
              "Sonntag, 31. Dezember 2023");
    EXPECT_EQ(DateTimeFormatter::Format(t, "D", *de), "Sonntag, 31. Dezember 2023");
    EXPECT_EQ(DateTimeFormatter::Format(t, "T", *de), "09:00:00");
}

struct PatternCase {
    const char* icu;
    const char* dotNet;
};

void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.icu;
}

class IcuPatternTable : public ::testing::TestWithParam<PatternCase> {};

TEST_P(IcuPatternTable, MapsToDotNetLetters) {
    EXPECT_EQ(internal::IcuPatternToDotNet(GetParam().icu), GetParam().dotNet);
}

INSTANTIATE_TEST_SUITE_P(
    Locale, IcuPatternTable,
    ::testing::Values(PatternCase{"dd.MM.yy", "dd.MM.yyyy"}, PatternCase{"M/d/yy", "M/d/yyyy"},
                      PatternCase{"h:mm\xE2\x80\xAF"
                                  "a",
                                  "h:mm tt"},
                      PatternCase{"EEEE, d. MMMM y", "dddd, d. MMMM yyyy"},
                      PatternCase{"d 'de' MMMM 'de' y", "d' de 'MMMM' de 'yyyy"},
                      PatternCase{"HH 'h' mm", "HH' h 'mm"},
                      PatternCase{"H:mm:ss zzzz", "H:mm:ss zzz"},
                      PatternCase{"y\xE5\xB9\xB4M\xE6\x9C\x88"
                                  "d\xE6\x97\xA5",
                                  "yyyy\xE5\xB9\xB4M\xE6\x9C\x88"
                                  "d\xE6\x97\xA5"},
                      PatternCase{"hh 'o''clock' a", "hh' o'\\''clock 'tt"},
                      PatternCase{"EEE d LLL, K:mm SSS", "ddd d MMM, h:mm fff"},
                      PatternCase{"QQQ w", " "}));

TEST(IcuPatternTest, QuotedLiteralsPrintAsText) {
    const CivilDateTime t{2023, 5, 7, 9, 30, 0};
    const auto& invariant = *CultureInfo::Invariant();
    EXPECT_EQ(
        DateTimeFormatter::Format(t, internal::IcuPatternToDotNet("d 'de' MMMM 'de' y"), invariant),
        "7 de May de 2023");
    EXPECT_EQ(
        DateTimeFormatter::Format(t, internal::IcuPatternToDotNet("hh 'o''clock' a"), invariant),
        "09 o'clock AM");
}

TEST(IcuPatternTest, FindsTheFirstSeparator) {
    EXPECT_EQ(internal::FirstSeparator("dd.MM.yy", "/"), ".");
    EXPECT_EQ(internal::FirstSeparator("y-MM-dd", "/"), "-");
    EXPECT_EQ(internal::FirstSeparator("yMMdd", "/"), "/");
}

struct DateCase {
    const char* pattern;
    CivilDateTime value;
    const char* expected;
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.pattern;
}

class CustomDatePattern : public ::testing::TestWithParam<DateCase> {};

TEST_P(CustomDatePattern, FormatsInTheInvariantCulture) {
    EXPECT_EQ(
        DateTimeFormatter::Format(GetParam().value, GetParam().pattern, *CultureInfo::Invariant()),
        GetParam().expected);
}

constexpr CivilDateTime kNewYearsEve{2023, 12, 31, 14, 5, 9, 5, 60};
constexpr CivilDateTime kMidnight{2003, 2, 1, 0, 7, 9, 0, -330};

INSTANTIATE_TEST_SUITE_P(
    Locale, CustomDatePattern,
    ::testing::Values(
        DateCase{"yyyy-MM-ddTHH:mm:sszzz", kNewYearsEve, "2023-12-31T14:05:09+01:00"},
        DateCase{"yyyy-MM-ddTHH:mm:sszzz", kMidnight, "2003-02-01T00:07:09-05:30"},
        DateCase{"d/M/y", kMidnight, "1/2/3"}, DateCase{"dd/MM/yy", kMidnight, "01/02/03"},
        DateCase{"h:mm tt", kMidnight, "12:07 AM"}, DateCase{"h:mm t", kNewYearsEve, "2:05 P"},
        DateCase{"ss.fff", kNewYearsEve, "09.005"}, DateCase{"ss.FFF", kMidnight, "09"},
        DateCase{"ss.FFF", kNewYearsEve, "09.005"},
        DateCase{"dddd ddd MMMM MMM", kNewYearsEve, "Sunday Sun December Dec"},
        DateCase{"'at' HH\\h \"sharp\"", kNewYearsEve, "at 14h sharp"},
        DateCase{"%d", kNewYearsEve, "31"}, DateCase{"z zz K", kMidnight, "-5 -05 -05:30"},
        DateCase{"s", kNewYearsEve, "2023-12-31T14:05:09"},
        DateCase{"o", kNewYearsEve, "2023-12-31T14:05:09.0050000+01:00"}));

TEST(DateTimeFormatterTest, RefusesBrokenPatterns) {
    const auto& invariant = *CultureInfo::Invariant();
    for (const char* bad : {"q", "'open", "HH\\", "ffffffff", "yyyy%"}) {
        EXPECT_THROW(DateTimeFormatter::Format(kNewYearsEve, bad, invariant), std::invalid_argument)
            << bad;
    }
}

TEST(CivilDateTimeTest, ConvertsUnixSecondsWithTheOffset) {
    const auto t = CivilDateTime::FromUnixSeconds(1704031509, 60);  // 2023-12-31 14:05:09 UTC
    EXPECT_EQ(t.year, 2023);
    EXPECT_EQ(t.month, 12);
    EXPECT_EQ(t.day, 31);
    EXPECT_EQ(t.hour, 15);
    EXPECT_EQ(t.minute, 5);
    EXPECT_EQ(t.second, 9);
    EXPECT_FALSE((CivilDateTime{2023, 2, 29}.IsValid()));
    EXPECT_TRUE((CivilDateTime{2024, 2, 29}.IsValid()));
}

}  // namespace
}  // namespace platform::device
