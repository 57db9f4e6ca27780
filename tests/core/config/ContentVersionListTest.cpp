// The content-version list's reader: versions by path, values without one, refused texts.

#include "core/config/ContentVersionList.h"

#include <gtest/gtest.h>

namespace contentversionlisttest {
namespace {

using core::Configuration::ContentVersionList;
using core::Configuration::ContentVersionListError;
using core::Configuration::ReadContentVersionList;
using Versions = std::map<std::string, std::string>;
using Untyped = std::vector<std::pair<std::string, std::string>>;

// One text the reader accepts, with both results it must give. `name` becomes the end of the
// test's name, so it has to be unique in the list and made of letters and digits.
struct ReadCase {
    const char* name;
    const char* text;
    Versions versions;
    // Compared as a vector, so a row must list its pairs in the order the reader gives them; the
    // order in `versions` does not matter because that is a map.
    Untyped untyped;
};

class ReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTest, GivesTheVersionsAndTheValuesWithoutOne) {
    const ReadCase& c = GetParam();
    const ContentVersionList list = ReadContentVersionList(c.text);
    // Neither check ends the test, so a path that lands in the wrong result shows up in both
    // comparisons at once.
    EXPECT_EQ(list.versions, c.versions);
    EXPECT_EQ(list.untyped, c.untyped);
}

// 18446744073709551615 is the largest unsigned 64-bit number; a reader that went through a double
// would lose its last digits. 2e2 is read as a floating-point number and so comes back as "200.0".
// In the repeated-path row the last value also decides which result holds the path: `w` goes from
// "1" to false and must leave the versions, and `x` goes from true to "2" and must leave the
// untyped values.
INSTANTIATE_TEST_SUITE_P(
    ContentVersionListTest, ReadTest,
    testing::Values(
        ReadCase{"Empty", "{}", {}, {}},
        ReadCase{"TextsAsTheyStand",
                 R"({"app_production/a b.png": "7", "app_production/%20.png": "x y"})",
                 {{"app_production/a b.png", "7"}, {"app_production/%20.png", "x y"}},
                 {}},
        ReadCase{
            "NumbersAsTheirDecimalText",
            R"({"a": 17, "b": -3, "c": 1.5, "d": 18446744073709551615, "e": 2e2})",
            {{"a", "17"}, {"b", "-3"}, {"c", "1.5"}, {"d", "18446744073709551615"}, {"e", "200.0"}},
            {}},
        ReadCase{"OtherTypesInTheOrderOfTheirPaths",
                 R"({"z": true, "y": null, "x": [1, "2"], "w": {"v": "9"}, "u": "1"})",
                 {{"u", "1"}},
                 {{"z", "boolean"}, {"y", "null"}, {"x", "array"}, {"w", "object"}}},
        ReadCase{"NestedMembersAreNoPaths",
                 R"({"a": {"b": {"c": "1"}, "d": "2"}, "e": "3"})",
                 {{"e", "3"}},
                 {{"a", "object"}}},
        ReadCase{"ARepeatedPathTakesItsLastValue",
                 R"({"v": 7, "w": "1", "v": "8", "w": false, "x": true, "x": "2"})",
                 {{"v", "8"}, {"x", "2"}},
                 {{"w", "boolean"}}},
        ReadCase{"EscapesInPathsAndVersions",
                 R"({"a\"b\u00e9": "\\1\n"})",
                 {{"a\"b\xc3\xa9", "\\1\n"}},
                 {}}),
    [](const testing::TestParamInfo<ReadCase>& p) { return std::string(p.param.name); });

struct RefusedCase {
    const char* name;
    const char* text;
    // Tells a text that does not parse (true) from valid JSON whose top value is no object
    // (false), and so selects how `message` is compared.
    bool notJson;
    // The message, or for a text that does not parse a part of the reader's message.
    const char* message;
};

class RefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTest, ThrowsWithWhatTheTextIs) {
    const RefusedCase& c = GetParam();
    try {
        ReadContentVersionList(c.text);
        // Without this line a reader that returned normally would pass the test, since the checks
        // are all in the handler.
        ADD_FAILURE() << "read without an error";
    } catch (const ContentVersionListError& e) {
        EXPECT_EQ(e.NotJson(), c.notJson);
        if (c.notJson) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        } else {
            // For valid JSON the whole message is the name of the top value's type, so it is
            // compared exactly.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

// The Text row is a JSON string that contains {}, which must be refused as a string and not parsed
// a second time. "[1, 2" starts as an array but must count as no JSON, so the reader may not judge
// the top type before it has read to the end.
INSTANTIATE_TEST_SUITE_P(
    ContentVersionListTest, RefusedTest,
    testing::Values(RefusedCase{"Array", "[1, 2]", false, "array"},
                    RefusedCase{"Text", R"("{}")", false, "string"},
                    RefusedCase{"Number", "12", false, "number"},
                    RefusedCase{"Null", "null", false, "null"},
                    RefusedCase{"Cut", R"({"a": )", true, "parse error"},
                    RefusedCase{"Empty", "", true, "parse error"},
                    RefusedCase{"TrailingText", R"({"a": "1"} x)", true, "parse error"},
                    // A broken member after good ones refuses the whole list.
                    RefusedCase{"BrokenLater", R"({"a": "1", "b" "2"})", true, "parse error"},
                    RefusedCase{"CutArrayAtTheTop", "[1, 2", true, "parse error"}),
    [](const testing::TestParamInfo<RefusedCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace contentversionlisttest
