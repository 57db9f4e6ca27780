/*
 * Runs the same texts through json::Value::Parse and json::internal::ParseTreeSlow and compares
 * what the two accept, build, dump or throw. Most checks are tables: a case struct holds a text
 * and the expected result, one TEST_P body runs it, and CaseName labels it. Small helpers build
 * the texts that are too long to write out. Where no expected result is spelled out, nlohmann's
 * ordered_json supplies it. The large-document test relies on its order of calls, because it looks
 * for effects that one parse has on the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "foundation/json/JsonValue.h"
#include "foundation/json/internal/Document.h"
#include "foundation/json/internal/Parser.h"

namespace {

namespace json = foundation::json;
using Type = json::Value::Type;

// Names parameterised cases by their "name" member.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& param) const {
        // GoogleTest takes only letters, digits and underscores here and refuses two equal names
        // in one instantiation, so a new row needs a name that keeps to both rules.
        return param.param.name;
    }
};

// Nested(2, "[", "1", "]") gives "[[1]]", and a depth of 0 gives inner alone. The depth counts
// repeats, not JSON levels: open may hold two brackets, and inner may add a level of its own.
std::string Nested(int depth, const std::string& open, const std::string& inner,
                   const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += open;
    }
    text += inner;
    for (int i = 0; i < depth; ++i) {
        text += close;
    }
    return text;
}

// --- Depth: at the limit and one past it, on the fast path and on the fallback (a number
// past 64 bits sends the text to nlohmann's parser).

struct DepthCase {
    const char* name;
    std::string text;
    // Holds for both parsers: true means neither may throw, false means both must throw
    // json::ParseError.
    bool accepted;
};

class Depth : public ::testing::TestWithParam<DepthCase> {};

TEST_P(Depth, NestingIsRefusedPastTheLimit) {
    const auto& c = GetParam();
    if (c.accepted) {
        EXPECT_NO_THROW(json::Value::Parse(c.text));
        // Parse picks its route from the text, so the fallback is also called directly. Otherwise
        // a limit missing there would show only for texts that happen to reach it.
        EXPECT_NO_THROW(json::internal::ParseTreeSlow(c.text));
    } else {
        EXPECT_THROW(json::Value::Parse(c.text), json::ParseError);
        EXPECT_THROW(json::internal::ParseTreeSlow(c.text), json::ParseError);
    }
}

// Taken from the library so that the cases follow a changed limit. The mixed cases halve it and
// therefore need it to be even.
const int kLimit = json::kMaxDepth;
// Twenty-four digits, where the largest unsigned 64-bit value has twenty, so a text that holds
// this number takes the fallback.
const std::string kBig = "123456789012345678901234";

INSTANTIATE_TEST_SUITE_P(
    Limits, Depth,
    ::testing::Values(
        DepthCase{"ArraysAtTheLimit", Nested(kLimit, "[", "", "]"), true},
        DepthCase{"ArraysPastTheLimit", Nested(kLimit + 1, "[", "", "]"), false},
        DepthCase{"ObjectsAtTheLimit", Nested(kLimit, R"({"a":)", "1", "}"), true},
        DepthCase{"ObjectsPastTheLimit", Nested(kLimit + 1, R"({"a":)", "1", "}"), false},
        DepthCase{"MixedAtTheLimit", Nested(kLimit / 2, R"([{"k":)", "1", "}]"), true},
        DepthCase{"MixedPastTheLimit", Nested(kLimit / 2, R"([{"k":)", "[]", "}]"), false},
        DepthCase{"ScalarInsideTheDeepest", Nested(kLimit, "[", "true", "]"), true},
        DepthCase{"FallbackAtTheLimit", Nested(kLimit, "[", kBig, "]"), true},
        DepthCase{"FallbackPastTheLimit", Nested(kLimit + 1, "[", kBig, "]"), false},
        DepthCase{"FarTooDeep", Nested(100000, "[", "", "]"), false}),
    CaseName());

TEST(JsonParse, TheDepthErrorNamesTheLimit) {
    try {
        json::Value::Parse(Nested(kLimit + 1, "[", "", "]"));
        FAIL() << "no error";
    } catch (const json::ParseError& e) {
        // The number is written out here, so a change of kMaxDepth needs a change of this string
        // as well.
        EXPECT_EQ(std::string(e.what()), "JSON nesting exceeds 200 levels");
    }
}

// --- Numbers: the type and the text they dump as, as nlohmann's parser keeps them.

struct NumberCase {
    const char* name;
    std::string text;
    Type type;
    // The expected output, which may differ from the input: "1e2" is dumped as "100.0".
    std::string dumped;
};

class Numbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, KeepTheirTypeAndValue) {
    const auto& c = GetParam();
    // Inside an array the number ends at a bracket, while the bare text parsed further down ends
    // it at the end of input; both must give the same value. The array itself is a temporary, so
    // the element has to outlive its parent.
    const auto value = json::Value::Parse("[" + c.text + "]").At(0);
    EXPECT_EQ(value.GetType(), c.type);
    EXPECT_EQ(value.Dump(), c.dumped);
    EXPECT_EQ(value, json::Value::Parse(c.text));
    // Compares text rather than values, because -0.0 equals 0.0 and 1 equals 1.0 as numbers while
    // their dumps differ.
    EXPECT_EQ(json::Value::Parse(c.text).Dump(), json::internal::ParseTreeSlow(c.text).dump());
}

INSTANTIATE_TEST_SUITE_P(
    Edges, Numbers,
    ::testing::Values(
        NumberCase{"Zero", "0", Type::Integer, "0"},
        NumberCase{"MinusZero", "-0", Type::Integer, "0"},
        NumberCase{"MinusZeroFloat", "-0.0", Type::Float, "-0.0"},
        NumberCase{"Int64Max", "9223372036854775807", Type::Integer, "9223372036854775807"},
        NumberCase{"Int64Min", "-9223372036854775808", Type::Integer, "-9223372036854775808"},
        NumberCase{"PastInt64Max", "9223372036854775808", Type::Integer, "9223372036854775808"},
        NumberCase{"Uint64Max", "18446744073709551615", Type::Integer, "18446744073709551615"},
        NumberCase{"PastUint64Max", "18446744073709551616", Type::Float, "1.8446744073709552e+19"},
        NumberCase{"PastInt64Min", "-9223372036854775809", Type::Float, "-9.223372036854776e+18"},
        NumberCase{"Huge", "123456789012345678901234", Type::Float, "1.2345678901234569e+23"},
        NumberCase{"Fraction", "0.1", Type::Float, "0.1"},
        NumberCase{"Whole", "1.0", Type::Float, "1.0"},
        NumberCase{"Exponent", "1e2", Type::Float, "100.0"},
        NumberCase{"SignedExponent", "1.5E+3", Type::Float, "1500.0"},
        NumberCase{"NegativeExponent", "-1e-7", Type::Float, "-1e-07"},
        NumberCase{"Underflow", "1e-400", Type::Float, "0.0"},
        NumberCase{"SmallestNormal", "2.2250738585072014e-308", Type::Float,
                   "2.2250738585072014e-308"},
        NumberCase{"LongFraction", "3.141592653589793238462643383279", Type::Float,
                   "3.141592653589793"}),
    CaseName());

TEST(JsonParse, IntegersReadBackExactlyAtTheEdges) {
    const auto v =
        json::Value::Parse(R"([9223372036854775807,-9223372036854775808,9223372036854775808,4.5])");
    EXPECT_EQ(v.At(0).AsInt64(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(v.At(1).AsInt64(), std::numeric_limits<std::int64_t>::min());
    // The value has Type::Integer but is one more than the largest int64, so AsInt64 must throw
    // instead of wrapping round. AsDouble can still give it exactly, as it is a power of two.
    EXPECT_THROW(v.At(2).AsInt64(), json::TypeError);
    EXPECT_DOUBLE_EQ(v.At(2).AsDouble(), 9223372036854775808.0);
    // A fraction is refused, not cut down to 4.
    EXPECT_THROW(v.At(3).AsInt64(), json::TypeError);
    EXPECT_DOUBLE_EQ(v.At(3).AsDouble(), 4.5);
}

// --- Strings

struct StringCase {
    const char* name;
    std::string text;
    std::string value;
};

class Strings : public ::testing::TestWithParam<StringCase> {};

TEST_P(Strings, UnescapeToUtf8) {
    const auto& c = GetParam();
    EXPECT_EQ(json::Value::Parse(c.text).AsString(), c.value);
    EXPECT_EQ(json::internal::ParseTreeSlow(c.text).get<std::string>(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Escapes, Strings,
    ::testing::Values(StringCase{"Latin", R"("caf\u00e9")", "caf\xC3\xA9"},
                      StringCase{"UpperHex", R"("\u00E9")", "\xC3\xA9"},
                      StringCase{"ThreeBytes", R"("\u20ac")", "\xE2\x82\xAC"},
                      StringCase{"SurrogatePair", R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
                      StringCase{"Nul", R"("a\u0000b")", std::string("a\0b", 3)},
                      StringCase{"Shorthands", R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
                      StringCase{"RawUtf8", "\"\xE2\x82\xAC\"", "\xE2\x82\xAC"}),
    CaseName());

// --- Text that is no JSON: refused on both paths.

struct BadCase {
    const char* name;
    std::string text;
};

class BadText : public ::testing::TestWithParam<BadCase> {};

// The message is nlohmann's own, whichever path refused the text: logs quote it.
TEST_P(BadText, IsAParseErrorWithNlohmannsMessage) {
    std::string reference;
    try {
        (void)nlohmann::ordered_json::parse(GetParam().text);
    } catch (const nlohmann::ordered_json::exception& e) {
        reference = e.what();
    }
    // Guards the table itself: if nlohmann accepted the text, there would be no message to compare
    // with and the row would not belong here.
    ASSERT_FALSE(reference.empty());
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one braced list.
    for (const auto parse :
         {+[](const std::string& text) { (void)json::Value::Parse(text); },
          +[](const std::string& text) { (void)json::internal::ParseTreeSlow(text); }}) {
        try {
            parse(GetParam().text);
            // Records the failure without leaving the test, as FAIL would, so the second parser is
            // still tried.
            ADD_FAILURE() << "accepted";
        } catch (const json::ParseError& e) {
            EXPECT_EQ(std::string(e.what()), reference);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refused, BadText,
    ::testing::Values(BadCase{"Empty", ""}, BadCase{"Blank", "  \n"},
                      BadCase{"Unclosed", R"({"a":1)"}, BadCase{"TrailingComma", "[1,]"},
                      BadCase{"TrailingText", "{}x"}, BadCase{"TwoDocuments", "[1] [2]"},
                      BadCase{"LeadingZero", "01"}, BadCase{"BareDot", "1."},
                      BadCase{"PlusSign", "+1"}, BadCase{"NotANumber", "NaN"},
                      BadCase{"Overflow", "1e400"}, BadCase{"Atom", "tru"},
                      BadCase{"Comment", "[1 /* no */]"}, BadCase{"SingleQuotes", "['a']"},
                      BadCase{"BadEscape", R"("\x")"}, BadCase{"LoneHighSurrogate", R"("\ud800")"},
                      BadCase{"LoneLowSurrogate", R"("\udc00")"}, BadCase{"RawControl", "\"a\tb\""},
                      BadCase{"BadUtf8", "\"\xFF\""}, BadCase{"UnquotedKey", "{a:1}"}),
    CaseName());

TEST(JsonParse, ALeadingByteOrderMarkIsSkippedAsBefore) {
    EXPECT_EQ(json::Value::Parse("\xEF\xBB\xBF{\"a\":1}")["a"].AsInt64(), 1);
}

// --- Objects: document order, duplicate keys, the case-insensitive look-up.

TEST(JsonParse, MembersKeepDocumentOrder) {
    // "10" stands before "2", and "Alpha" after "zeta", so sorting the keys by number or by letter
    // would show.
    const auto v = json::Value::Parse(R"({"zeta":1,"Alpha":2,"10":3,"2":4,"alpha":5})");
    EXPECT_EQ(v.Keys(), (std::vector<std::string>{"zeta", "Alpha", "10", "2", "alpha"}));
    EXPECT_EQ(v.Dump(), R"({"zeta":1,"Alpha":2,"10":3,"2":4,"alpha":5})");
    // Exact key first, then the first member in document order that matches without case.
    EXPECT_EQ(v.FindIgnoreCase("alpha")->AsInt64(), 5);
    // No key is spelled "ALPHA", so case is ignored and "Alpha" in second place wins over "alpha"
    // in fifth.
    EXPECT_EQ(v.FindIgnoreCase("ALPHA")->AsInt64(), 2);
}

struct DuplicateCase {
    const char* name;
    std::string text;
    std::string dumped;
};

class DuplicateKeys : public ::testing::TestWithParam<DuplicateCase> {};

// The dump shows place and value at once: {"a":1,"b":2,"a":3} must come out with a still first but
// holding 3.
TEST_P(DuplicateKeys, KeepTheFirstPlaceAndTheLastValue) {
    const auto& c = GetParam();
    EXPECT_EQ(json::Value::Parse(c.text).Dump(), c.dumped);
    EXPECT_EQ(json::internal::ParseTreeSlow(c.text).dump(), c.dumped);
}

// Writes k0 to k19, each followed by a comma, so that a last member can be added directly: either
// k0 a second time or a new key.
std::string ManyKeys(bool repeatFirst) {
    std::string text = "{";
    for (int i = 0; i < 20; ++i) {
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    }
    text += repeatFirst ? R"("k0":"last"})" : R"("end":true})";
    return text;
}

// The text expected for ManyKeys with the same flag. A repeated k0 keeps its first place and takes
// the late value, so "last" stands at the front and nothing is added at the end.
std::string ManyKeysDumped(bool repeatFirst) {
    std::string text = repeatFirst ? R"({"k0":"last",)" : R"({"k0":0,)";
    for (int i = 1; i < 20; ++i) {
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    }
    text += repeatFirst ? "" : R"("end":true,)";
    // The text ends in a comma whichever way the flag is set, so overwriting that character closes
    // the object.
    text.back() = '}';
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Objects, DuplicateKeys,
    ::testing::Values(DuplicateCase{"Twice", R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
                      DuplicateCase{"ThreeTimes", R"({"a":1,"a":{"x":1},"b":0,"a":[2]})",
                                    R"({"a":[2],"b":0})"},
                      DuplicateCase{"CaseDiffers", R"({"a":1,"A":2})", R"({"a":1,"A":2})"},
                      DuplicateCase{"Nested", R"({"o":{"k":1,"k":2},"o2":{"k":3}})",
                                    R"({"o":{"k":2},"o2":{"k":3}})"},
                      DuplicateCase{"LargeObject", ManyKeys(true), ManyKeysDumped(true)},
                      DuplicateCase{"LargeObjectWithout", ManyKeys(false), ManyKeysDumped(false)}),
    CaseName());

// --- Both paths build the same tree for a document of every kind.

TEST(JsonParse, TheFastPathBuildsWhatNlohmannBuilds) {
    std::string text = R"({"status":200,"user":{"id":"u-1","wallet":{"chips":12500000,"real":0},)"
                       R"("levelProgress":0.42,"maxLevel":false,"purgeDate":null,"tags":[]},)"
                       R"("events":[)";
    for (int i = 0; i < 50; ++i) {
        // The index is joined to ".25", so the event for i = 3 has the ratio 3.25. Each event thus
        // holds integer, float, escaped text and literals.
        text += R"({"slug":"e-)" + std::to_string(i) + R"(","order":)" + std::to_string(i) +
                R"(,"start":"1767225600","ratio":)" + std::to_string(i) +
                R"(.25,"teaser":{"title":"caf\u00e9 \ud83c\udfb0"},"flags":[true,false,null]},)";
    }
    // The last event left a comma behind, which becomes the bracket that closes the events array.
    text.back() = ']';
    text += "}";
    const auto fast = json::internal::ToJson(json::Value::Parse(text));
    const auto slow = json::internal::ParseTreeSlow(text);
    EXPECT_EQ(fast, slow);
    // Equality alone would let 5 pass for 5.0; the dumps tell an integer from a float.
    EXPECT_EQ(fast.dump(), slow.dump());
}

TEST(JsonParse, ALargeDocumentDoesNotBreakTheNextParse) {
    // Larger than the parser keeps between calls: it lets its buffers go afterwards.
    const std::string piece(100000, 'x');
    // Division rounds down, so adding 2 takes the text past the capacity by more than one piece. A
    // capacity of 250000 would give 2 + 2 = 4 pieces, or 400000 characters.
    const std::size_t pieces = json::internal::RetainedParserCapacity() / piece.size() + 2;
    std::string text = "[";
    for (std::size_t i = 0; i < pieces; ++i) {
        text += "\"" + piece + "\",";
    }
    text.back() = ']';
    ASSERT_GT(text.size(), json::internal::RetainedParserCapacity());
    EXPECT_EQ(json::Value::Parse(text).Size(), pieces);
    EXPECT_EQ(json::Value::Parse(R"({"after":[1,2]})")["after"].Size(), 2u);
    // A refused text comes between two good ones, because a parse that throws halfway must also
    // leave the parser usable for the next call.
    EXPECT_THROW(json::Value::Parse(Nested(kLimit + 1, "[", "", "]")), json::ParseError);
    EXPECT_EQ(json::Value::Parse(text).At(pieces - 1).AsString(), piece);
}

// --- Set and Push take a value's tree without a copy only when nothing else holds it.

TEST(JsonValue, SetAndPushLeaveValuesThatOthersHoldUnchanged) {
    const auto source = json::Value::Parse(R"({"k":[1,2],"o":{"x":1}})");
    // From here two variables hold the same value, so Set has to leave this tree alone when it is
    // given held.
    json::Value held = source;
    json::Value target = json::Value::Object();
    target.Set("whole", held);
    target.Set("part", source["o"]);
    // Nothing else holds this temporary, so this is the case in which its tree may be taken over.
    target.Set("fresh", json::Value::Parse("[3]"));
    json::Value list = json::Value::Array();
    list.Push(source["k"]);
    list.Push(json::Value::Parse(R"({"y":2})"));
    EXPECT_EQ(source.Dump(), R"({"k":[1,2],"o":{"x":1}})");
    EXPECT_EQ(held.Dump(), source.Dump());
    EXPECT_EQ(target.Dump(), R"({"whole":{"k":[1,2],"o":{"x":1}},"part":{"x":1},"fresh":[3]})");
    EXPECT_EQ(list.Dump(), R"([[1,2],{"y":2}])");
}

}  // namespace
