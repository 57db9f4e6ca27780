/*
 * Tests json::Value by how it dumps, compares, reads, changes and shares its contents, with
 * nlohmann's ordered_json as the yardstick for much of it. The tables pair a value or text with
 * its expected result, NlohmannDump gives the reference text, and ToJson and FromJson carry trees
 * between the two libraries. The tests on lifetime build values out of other values, drop the
 * sources midway and then read what is left, so the order of their statements is part of the
 * check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "foundation/json/JsonText.h"
#include "foundation/json/JsonValue.h"
#include "foundation/json/internal/Document.h"
#include "foundation/json/internal/Parser.h"

namespace {

namespace json = foundation::json;
using Json = nlohmann::ordered_json;

struct JsonValueTestCaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& param) const {
        return param.param.name;
    }
};

// An indent of -1 asks for the compact form. The replace handler writes a replacement character
// for bytes that are not valid UTF-8; with nlohmann's default handler dump would throw, and the
// bad-text cases would have nothing to compare with.
std::string NlohmannDump(const Json& j, int indent = -1) {
    return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// --- Dump writes what nlohmann writes for the same tree, byte for byte.

struct TextCase {
    const char* name;
    std::string text;
};

class DumpMatches : public ::testing::TestWithParam<TextCase> {};

TEST_P(DumpMatches, NlohmannCompactAndIndented) {
    const auto& c = GetParam();
    const auto value = json::Value::Parse(c.text);
    // Parsed by the other route, so the reference tree does not come out of the json::Value under
    // test.
    const auto reference = json::internal::ParseTreeSlow(c.text);
    EXPECT_EQ(value.Dump(), NlohmannDump(reference));
    EXPECT_EQ(value.Dump(2), NlohmannDump(reference, 2));
    // Zero is not the compact form: it breaks lines but indents them by nothing.
    EXPECT_EQ(value.Dump(0), NlohmannDump(reference, 0));
    EXPECT_EQ(json::internal::ToJson(value), reference);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, DumpMatches,
    ::testing::Values(
        TextCase{"Scalars", R"([null,true,false,0,-1,18446744073709551615,-9223372036854775808])"},
        TextCase{"Floats", R"([0.1,-0.0,1e300,5e-324,123456.789,1E2,-2.5e-3,0.30000000000000004])"},
        TextCase{"Escapes", R"(["\"\\\/\b\f\n\r\t","\u0001\u001f\u007f","a\u0000b"])"},
        TextCase{"Unicode", R"(["caf\u00e9","\ud83c\udfb0","\u20ac", "\u2028"])"},
        TextCase{"EmptyContainers", R"({"a":[],"o":{},"n":[[],{}],"deep":{"x":{"y":[]}}})"},
        TextCase{"EscapedKeys", R"({"a\"b":1,"tab\t":2,"\u00e9":3,"":4})"},
        TextCase{"Nested", R"({"events":[{"slug":"e-1","order":1,"settings":{"prizes":[)"
                           R"({"rank":1,"rewards":[{"amount":1000000}]}]}}],"r":true})"},
        TextCase{"Whitespace", " {\n \"a\" : [ 1 , 2 ] ,\t\"b\" : { } }\n"}),
    JsonValueTestCaseName());

struct ScalarCase {
    const char* name;
    json::Value value;
    // Built with nlohmann's constructors next to the value. No parser is involved, so the table
    // can hold things JSON text cannot spell, such as NaN.
    Json reference;
};

class ScalarDump : public ::testing::TestWithParam<ScalarCase> {};

TEST_P(ScalarDump, MatchesNlohmann) {
    const auto& c = GetParam();
    EXPECT_EQ(c.value.Dump(), NlohmannDump(c.reference));
    // The value is dumped once as the root and once as an array element, since it has to be
    // written alike in both places.
    auto list = json::Value::Array();
    list.Push(c.value);
    EXPECT_EQ(list.Dump(), NlohmannDump(Json::array({c.reference})));
}

INSTANTIATE_TEST_SUITE_P(
    Built, ScalarDump,
    ::testing::Values(
        ScalarCase{"Int", json::Value(-42), Json(-42)},
        ScalarCase{"Int64Min", json::Value(std::numeric_limits<std::int64_t>::min()),
                   Json(std::numeric_limits<std::int64_t>::min())},
        ScalarCase{"Double", json::Value(2.5), Json(2.5)},
        ScalarCase{"WholeDouble", json::Value(3.0), Json(3.0)},
        ScalarCase{"NotANumber", json::Value(std::nan("")), Json(std::nan(""))},
        ScalarCase{"Infinity", json::Value(std::numeric_limits<double>::infinity()),
                   Json(std::numeric_limits<double>::infinity())},
        ScalarCase{"ControlCharacters", json::Value(std::string("\x01\x1f\x7f\n", 4)),
                   Json(std::string("\x01\x1f\x7f\n", 4))},
        // Text that is no valid UTF-8 is written with nlohmann's replacement characters.
        ScalarCase{"BadUtf8",
                   json::Value(std::string("a\xFF"
                                           "b\xC3")),
                   Json(std::string("a\xFF"
                                    "b\xC3"))},
        ScalarCase{"TruncatedSequence", json::Value(std::string("\xE2\x82")),
                   Json(std::string("\xE2\x82"))},
        ScalarCase{"ValidUtf8", json::Value("\xE2\x82\xAC \xF0\x9F\x98\x80"),
                   Json("\xE2\x82\xAC \xF0\x9F\x98\x80")}),
    JsonValueTestCaseName());

TEST(JsonValue, KeysThatAreNoValidUtf8AreReplacedAsNlohmannDoes) {
    auto object = json::Value::Object();
    // Dump writes keys as well as values, so a bad byte in a key needs the same replacement.
    object.Set(std::string("k\xFF"), json::Value(1));
    Json reference = Json::object();
    reference[std::string("k\xFF")] = 1;
    EXPECT_EQ(object.Dump(), NlohmannDump(reference));
}

// --- Empty arrays written as objects: only real empty arrays, never text.

struct EmptyArrayCase {
    const char* name;
    std::string text;
    std::string written;
};

class EmptyArraysAsObjects : public ::testing::TestWithParam<EmptyArrayCase> {};

// The text is parsed before it is rewritten, so brackets inside strings are no longer brackets by
// the time empty arrays are looked for.
TEST_P(EmptyArraysAsObjects, RewritesOnlyTheTree) {
    const auto& c = GetParam();
    EXPECT_EQ(json::DumpEmptyArraysAsObjects(json::Value::Parse(c.text)), c.written);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, EmptyArraysAsObjects,
    ::testing::Values(
        EmptyArrayCase{"Root", "[]", "{}"}, EmptyArrayCase{"Spaced", "[ \n ]", "{}"},
        EmptyArrayCase{"Nested", R"({"a":[],"b":[[],[1]]})", R"({"a":{},"b":[{},[1]]})"},
        EmptyArrayCase{"InsideText", R"({"t":"[]","k[]":"a[]b"})", R"({"t":"[]","k[]":"a[]b"})"},
        EmptyArrayCase{"AfterEscapedQuote", R"({"q":"\"[]","x":[]})", R"({"q":"\"[]","x":{}})"},
        EmptyArrayCase{"AfterBackslash", R"(["\\",[],"[]\\"])", R"(["\\",{},"[]\\"])"},
        EmptyArrayCase{"NoEmptyArray", R"({"a":[1,"[]"],"o":{}})", R"({"a":[1,"[]"],"o":{}})"}),
    JsonValueTestCaseName());

// --- Comparison as nlohmann compares: numbers across kinds, members in order.

struct EqualityCase {
    const char* name;
    json::Value a;
    json::Value b;
    bool equal;
};

class Equality : public ::testing::TestWithParam<EqualityCase> {};

TEST_P(Equality, FollowsNlohmann) {
    const auto& c = GetParam();
    EXPECT_EQ(c.a == c.b, c.equal);
    // The same pair goes through nlohmann too, so a wrong expectation in the table fails here even
    // if both sides of the first check agree.
    EXPECT_EQ(json::internal::ToJson(c.a) == json::internal::ToJson(c.b), c.equal);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Equality,
    ::testing::Values(
        EqualityCase{"SignedAndUnsigned", json::Value::Parse("5"), json::Value(5), true},
        EqualityCase{"IntegerAndFloat", json::Value::Parse("5"), json::Value(5.0), true},
        EqualityCase{"DifferentNumbers", json::Value(5), json::Value(5.5), false},
        EqualityCase{"NotANumber", json::Value(std::nan("")), json::Value(std::nan("")), false},
        EqualityCase{"NumberAndText", json::Value(1), json::Value("1"), false},
        EqualityCase{"SameMembers", json::Value::Parse(R"({"a":1,"b":[true]})"),
                     json::Value::Parse(R"({"a":1,"b":[true]})"), true},
        EqualityCase{"MembersInAnotherOrder", json::Value::Parse(R"({"a":1,"b":2})"),
                     json::Value::Parse(R"({"b":2,"a":1})"), false},
        EqualityCase{"LongerArray", json::Value::Parse("[1,2]"), json::Value::Parse("[1,2,3]"),
                     false},
        EqualityCase{"NullAndEmpty", json::Value(), json::Value::Object(), false}),
    JsonValueTestCaseName());

// --- Reading.

TEST(JsonValue, WrongTypesThrowWithNlohmannsTypeNames) {
    const auto v = json::Value::Parse(R"({"n":null,"s":"x","f":1.5,"a":[],"b":true})");
    struct Read {
        const char* key;
        std::string message;
    };
    const std::vector<Read> reads = {{"n", "expected a string, found null"},
                                     {"f", "expected a string, found number"},
                                     {"a", "expected a string, found array"},
                                     {"b", "expected a string, found boolean"}};
    for (const auto& read : reads) {
        try {
            (void)v[read.key].AsString();
            ADD_FAILURE() << read.key << ": no error";
        } catch (const json::TypeError& e) {
            // The key is added to the output because the reads share one loop, and the message
            // alone would not tell which of them failed.
            EXPECT_EQ(std::string(e.what()), read.message) << read.key;
        }
    }
    EXPECT_THROW((void)v["s"].AsBool(), json::TypeError);
    EXPECT_THROW((void)v["s"].AsDouble(), json::TypeError);
    EXPECT_THROW((void)v["f"].AsInt64(), json::TypeError);
    // At is strict: an index past the end throws, and so does an index into an object on the next
    // line.
    EXPECT_THROW((void)v["a"].At(0), json::TypeError);
    EXPECT_THROW((void)v.At(0), json::TypeError);
    // A look-up by key is lenient: a missing key gives null, and so does a key looked up in a
    // string. A chain of look-ups can therefore run past a gap, and the typed read at its end is
    // what throws.
    EXPECT_EQ(v["missing"].IsNull(), true);
    EXPECT_EQ(v["s"]["deeper"].IsNull(), true);
}

TEST(JsonValue, TextsStayValidAsLongAsTheDocument) {
    json::Value list;
    {
        const auto document =
            json::Value::Parse(R"({"list":["a long text past the small-string size", "b"]})");
        // The document goes away at the end of this block, so list has to keep alive whatever its
        // texts rest on.
        list = document["list"];
    }
    const std::string& first = list.At(0).AsString();
    const std::string& again = list.At(0).AsString();
    // Equal addresses mean that AsString hands out a reference to one stored string, not a new one
    // for each call.
    EXPECT_EQ(&first, &again);  // made once
    EXPECT_EQ(first, "a long text past the small-string size");
    EXPECT_EQ(list.At(1).AsString(), "b");
    // A copy made by a change does not take the original's texts with it.
    json::Value changed = list;
    changed.Push(json::Value("c"));
    // Drops the original while the changed copy lives on. Had the copy only borrowed its texts,
    // the reads below would touch freed memory.
    list = json::Value();
    EXPECT_EQ(changed.At(0).AsString(), "a long text past the small-string size");
    EXPECT_EQ(changed.Dump(), R"(["a long text past the small-string size","b","c"])");
}

// --- Changing.

TEST(JsonValue, SetReplacesInPlaceAndAppendsNewKeys) {
    auto v = json::Value::Parse(R"({"a":1,"b":2,"c":3})");
    // The new value has another type, yet b must stay in second place.
    v.Set("b", json::Value("two"));
    v.Set("d", json::Value::Parse(R"({"x":[1]})"));
    EXPECT_EQ(v.Dump(), R"({"a":1,"b":"two","c":3,"d":{"x":[1]}})");
    EXPECT_TRUE(v.Remove("a"));
    EXPECT_FALSE(v.Remove("a"));
    // A key that was removed counts as new when it is set again, so it goes to the end and not
    // back to the front.
    v.Set("a", json::Value(true));
    EXPECT_EQ(v.Dump(), R"({"b":"two","c":3,"d":{"x":[1]},"a":true})");
    EXPECT_EQ(v.Keys(), (std::vector<std::string>{"b", "c", "d", "a"}));
}

TEST(JsonValue, ContainersGrowPastEveryCapacity) {
    auto list = json::Value::Parse("[0,1,2]");  // exactly three slots from the parse
    // Starts as null, not as an object: the first Set has to turn it into one.
    auto object = json::Value();
    Json reference = Json::array({0, 1, 2});
    Json referenceObject = Json::object();
    // Starts at 3 because the list already holds 0, 1 and 2. The 297 passes make both containers
    // outgrow their storage several times.
    for (int i = 3; i < 300; ++i) {
        list.Push(json::Value(i));
        reference.push_back(i);
        object.Set("k" + std::to_string(i), json::Value("v" + std::to_string(i)));
        referenceObject["k" + std::to_string(i)] = "v" + std::to_string(i);
    }
    EXPECT_EQ(list.Dump(), NlohmannDump(reference));
    EXPECT_EQ(object.Dump(), NlohmannDump(referenceObject));
    EXPECT_EQ(object["k299"].AsString(), "v299");
}

TEST(JsonValue, ChangingAValueOfTheWrongTypeThrows) {
    auto text = json::Value("x");
    EXPECT_THROW(text.Set("k", json::Value(1)), json::TypeError);
    EXPECT_THROW(text.Push(json::Value(1)), json::TypeError);
    // Remove answers false on a value that is no object, where Set and Push throw. The read that
    // follows shows that the failed changes left the text as it was.
    EXPECT_FALSE(text.Remove("k"));
    EXPECT_EQ(text.AsString(), "x");
}

TEST(JsonValue, ValuesBuiltFromOthersKeepTheirOwnTexts) {
    // Built bottom-up as requests build their bodies: each level takes the one below.
    json::Value body = json::Value::Object();
    for (int level = 0; level < 5; ++level) {
        json::Value wrapper = json::Value::Object();
        wrapper.Set("level", json::Value("level " + std::to_string(level) + " of the body"));
        wrapper.Set("inner", std::move(body));
        // Gives body a new value straight after it was moved from, so the next pass wraps the
        // level just built. After five passes the outermost level is 4, and level 0 holds the
        // empty object.
        body = std::move(wrapper);
    }
    json::Value shared = body;
    json::Value list = json::Value::Array();
    list.Push(shared);
    // Takes a part from the middle of the tree: body is level 4, so its inner is level 3, and the
    // inner of that is the level 2 read below.
    list.Push(body["inner"]);
    // With body and shared both cleared, only list still holds the trees, so the reads below
    // depend on what Push kept.
    body = json::Value();
    shared = json::Value();
    EXPECT_EQ(list.At(0)["level"].AsString(), "level 4 of the body");
    EXPECT_EQ(list.At(1)["inner"]["level"].AsString(), "level 2 of the body");
    EXPECT_EQ(list.At(0)["inner"]["inner"]["inner"]["inner"]["level"].AsString(),
              "level 0 of the body");
}

TEST(JsonValue, NlohmannTreesConvertBothWays) {
    // Holds a number of each kind, signed, unsigned and float. The last one is past the int64
    // range, so converting through int64 would lose it.
    const std::string text =
        R"({"a":[1,-2,3.5,"x",null,true],"o":{"k":{}},"u":18446744073709551615})";
    const auto reference = Json::parse(text);
    const auto value = json::internal::FromJson(reference);
    EXPECT_EQ(value.Dump(), NlohmannDump(reference));
    EXPECT_EQ(json::internal::ToJson(value), reference);
    // Ties the two ways of making a value together: converted from nlohmann's tree and parsed
    // directly, the result must be equal.
    EXPECT_EQ(value, json::Value::Parse(text));
}

}  // namespace
