/*
 * Checks three ways to read loosely typed data: values held in std::any, single JSON values, and a
 * settings tree built from JSON. Reads from std::any demand the exact stored type and fall back to
 * a default, with a warning if another type is found. JSON reads convert between scalar types and
 * throw when that is impossible. The tree merges what is appended under a key, and its leaves are
 * read with the JSON conversions, using a caller's default only for absent keys.
 */
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "FoundationFixture.h"
#include "foundation/JTokenNode.h"
#include "foundation/SceneParameter.h"
#include "foundation/extensions/TypedReads.h"

namespace foundationtest {
namespace {

namespace EM = foundation::ExtensionMethods;
using foundation::InvalidCastError;
using foundation::JTokenNode;
using foundation::SceneParameter;
using Json = nlohmann::ordered_json;

struct Game {
    std::string slug;
};

// Captures log output, because a mismatched read reports itself only through its return value and
// a warning, while an absent value must stay silent.
class TypedReadsTest : public ::testing::Test {
protected:
    LogCapture log;
};

// The stored value is an std::int64_t, so reading it as int is refused even though 5 would fit.
// The output is still written: 7 becomes 0, so callers cannot keep a preset value through a failed
// read. The warning calls the 64-bit type 'long'.
TEST_F(TypedReadsTest, AValueOfAnotherTypeReadsAsDefaultWithAWarning) {
    SceneParameter parameters("userDefinedBet", std::int64_t{5});
    int asInt = 7;
    EXPECT_FALSE(EM::TryGetValueAs(parameters, "userDefinedBet", asInt));
    EXPECT_EQ(asInt, 0);
    EXPECT_EQ(
        log.Take(),
        (std::vector<LogLine>{
            {LogLevel::Warning, "GetValue failed: value from type 'long' not from type 'int'!"}}));
    std::int64_t asLong = 0;
    EXPECT_TRUE(EM::TryGetValueAs(parameters, "userDefinedBet", asLong));
    EXPECT_EQ(asLong, 5);
    EXPECT_TRUE(log.Take().empty());
}

// A missing key, an empty std::any and a stored null are all treated as no value. Starting with
// "x" shows that the output is reset even when nothing is found.
TEST_F(TypedReadsTest, AbsentKeysAndNoneGiveTheDefaultSilently) {
    SceneParameter parameters;
    parameters.Add("none", std::any());
    parameters.Add("null", nullptr);
    std::string text = "x";
    EXPECT_FALSE(EM::TryGetValueAs(parameters, "absent", text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(EM::TryGetValueAs(parameters, "none", text));
    EXPECT_FALSE(EM::TryGetValueAs(parameters, "null", text));
    EXPECT_EQ(EM::GetValueAs<int>(parameters, "absent"), 0);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(TypedReadsTest, ValuesKeepTheirExactType) {
    auto game = std::make_shared<Game>(Game{"slot-a"});
    SceneParameter parameters("game", game);
    parameters.Add("ErrorMessage", "Maintenance");
    parameters.Add("rewards", std::vector<std::string>{"chips"});
    // Comparing shared pointers compares addresses, so this proves that the same object comes back
    // and not a copy of it.
    EXPECT_EQ(EM::GetValueAs<std::shared_ptr<Game>>(parameters, "game"), game);
    EXPECT_EQ(EM::GetValueAs<std::string>(parameters, "ErrorMessage"), "Maintenance")
        << "a literal is kept as std::string";
    EXPECT_EQ(EM::GetValueAs<std::vector<std::string>>(parameters, "rewards"),
              std::vector<std::string>{"chips"});
    EXPECT_EQ(EM::GetValueAs<bool>(parameters, "ErrorMessage"), false);
    // The one warning comes from reading the text as bool; the earlier reads matched their stored
    // types and added none.
    EXPECT_EQ(log.Take().size(), 1u);
}

// The reader works on both map kinds, not just on SceneParameter, and an absent key gives 0 here
// too.
TEST_F(TypedReadsTest, AnyStringKeyedMapOfAnyIsADictionary) {
    std::unordered_map<std::string, std::any> data{{"bugsCollected", 3}};
    std::map<std::string, std::any> sorted{{"stage", 2}};
    EXPECT_EQ(EM::GetValueAs<int>(data, "bugsCollected"), 3);
    EXPECT_EQ(EM::GetValueAs<int>(data, "bugsNeeded"), 0);
    EXPECT_EQ(EM::GetValueAs<int>(sorted, "stage"), 2);
}

// Add refuses a key that is already present, while Set replaces its value. Remove reports whether
// there was something to remove, so the second call returns false, and Find then gives a null
// pointer.
TEST(SceneParameterTest, ConstructionAddAndSet) {
    SceneParameter empty("", 5);
    EXPECT_EQ(empty.Count(), 0u) << "an empty first key is left out";
    SceneParameter parameters("layout", 1);
    EXPECT_THROW(parameters.Add("layout", 2), std::invalid_argument);
    parameters.Set("layout", 3);
    EXPECT_EQ(EM::GetValueAs<int>(parameters, "layout"), 3);
    EXPECT_TRUE(parameters.ContainsKey("layout"));
    EXPECT_TRUE(parameters.Remove("layout"));
    EXPECT_FALSE(parameters.Remove("layout"));
    EXPECT_EQ(parameters.Find("layout"), nullptr);
}

// --- JSON leaves

TEST(GetValueTest, ConvertsScalarsByTheStandardConversions) {
    EXPECT_EQ(EM::GetValue<int>(Json(12)), 12);
    EXPECT_EQ(EM::GetValue<int>(Json(1.5)), 2) << "half to even";
    EXPECT_EQ(EM::GetValue<int>(Json(2.5)), 2) << "half to even";
    EXPECT_EQ(EM::GetValue<int>(Json("12")), 12);
    EXPECT_EQ(EM::GetValue<int>(Json(" -3 ")), -3);
    EXPECT_EQ(EM::GetValue<int>(Json(true)), 1);
    EXPECT_EQ(EM::GetValue<std::int64_t>(Json(99999999999)), 99999999999);
    EXPECT_EQ(EM::GetValue<bool>(Json("False")), false);
    EXPECT_EQ(EM::GetValue<bool>(Json("true")), true);
    EXPECT_EQ(EM::GetValue<bool>(Json(2)), true);
    EXPECT_EQ(EM::GetValue<bool>(Json(0)), false);
    EXPECT_DOUBLE_EQ(EM::GetValue<double>(Json("1.5")), 1.5);
    EXPECT_FLOAT_EQ(EM::GetValue<float>(Json(3)), 3.0f);
    EXPECT_EQ(EM::GetValue<std::string>(Json(1)), "1");
    EXPECT_EQ(EM::GetValue<std::string>(Json(0.5)), "0.5");
    EXPECT_EQ(EM::GetValue<std::string>(Json(true)), "True");
    EXPECT_EQ(EM::GetValue<std::string>(Json(nullptr)), "");
    EXPECT_EQ(EM::GetValue<Json>(Json::array({"de", "en"})), Json::array({"de", "en"}));
}

// Two kinds of failure are kept apart: InvalidCastError for a value with no conversion, and
// overflow_error for a number that does not fit, such as 3e9 for int or 1e300 for float. Text must
// hold a whole number to be read as int, so "1.5" is refused although the JSON number 1.5 is
// rounded. Null has no int form.
TEST(GetValueTest, RefusesWhatDoesNotConvert) {
    EXPECT_THROW(EM::GetValue<int>(Json("abc")), InvalidCastError);
    EXPECT_THROW(EM::GetValue<int>(Json("1.5")), InvalidCastError);
    EXPECT_THROW(EM::GetValue<int>(Json(nullptr)), InvalidCastError);
    EXPECT_THROW(EM::GetValue<bool>(Json("yes")), InvalidCastError);
    EXPECT_THROW(EM::GetValue<std::string>(Json::array({1})), InvalidCastError);
    EXPECT_THROW(EM::GetValue<int>(Json::object()), InvalidCastError);
    EXPECT_THROW(EM::GetValue<int>(Json(3e9)), std::overflow_error);
    EXPECT_THROW(EM::GetValue<int>(Json("99999999999")), std::overflow_error);
    EXPECT_THROW(EM::GetValue<float>(Json(1e300)), std::overflow_error);
}

// --- The remote settings tree

TEST(JTokenNodeTest, ObjectsUnderOneKeyMerge) {
    JTokenNode root;
    root.Append("a", Json{{"b", 1}});
    root.Append("a", Json{{"c", 2}});
    const JTokenNode* a = root["a"];
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Keys(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(a->GetValueFrom<int>("b", 0), 1);
    EXPECT_EQ(a->GetValueFrom<int>("c", 0), 2);
}

// Later values, the object included, are ignored once a leaf is set. Indexing a leaf as a node
// throws, whereas TryGetNode gives a null pointer, so the latter suits callers that do not know
// what a key holds.
TEST(JTokenNodeTest, TheFirstValueUnderAKeyWins) {
    JTokenNode root;
    root.Append("x", Json(1));
    root.Append("x", Json(2));
    root.Append("x", Json{{"y", 3}});
    EXPECT_EQ(root.GetValueFrom<int>("x", 0), 1);
    EXPECT_THROW(root["x"], InvalidCastError) << "a leaf stays a leaf";
    EXPECT_EQ(root.TryGetNode("x"), nullptr);
    EXPECT_EQ(root.Count(), 1u);
}

// Null is the exception to the rule that the first value wins: an object appended later takes its
// place and can be read as a node.
TEST(JTokenNodeTest, ANullLeafGivesWayToAnObject) {
    JTokenNode root;
    root.Append("limits", Json(nullptr));
    root.Append("limits", Json{{"max", 5}});
    ASSERT_NE(root["limits"], nullptr);
    EXPECT_EQ(root["limits"]->GetValueFrom<int>("max", 0), 5);
}

TEST(JTokenNodeTest, ReadsByKeyPath) {
    const auto settings = Json::parse(R"({
        "features": {"clubs": {"deactivated": true, "min-version": "2.1.0", "priority": "7"}},
        "interstitials": {"max-interstitials-per-day": 3, "interstitials-cooldown": 90.5},
        "supported-languages": ["de", "en"]
    })");
    JTokenNode root;
    // items() only refers to the JSON it walks, so the parsed settings must be a named object that
    // outlives the loop.
    for (const auto& [key, value] : settings.items()) {
        root.Append(key, value);
    }
    // Indexing gives a null pointer for an absent key, so each level has to be checked before
    // going deeper.
    const JTokenNode* clubs = root["features"] ? (*root["features"])["clubs"] : nullptr;
    ASSERT_NE(clubs, nullptr);
    EXPECT_TRUE(clubs->GetValueFrom<bool>("deactivated", false));
    EXPECT_EQ(clubs->GetValueFrom<std::string>("min-version", ""), "2.1.0");
    // The text "7" is converted to int; the default of -1 would appear only if the key were
    // absent, as in the next read.
    EXPECT_EQ(clubs->GetValueFrom<int>("priority", -1), 7);
    EXPECT_EQ(clubs->GetValueFrom<int>("slot-lobby-priority", -1), -1);
    EXPECT_EQ((*root["features"])["missing"], nullptr);
    // 90.5 is a tie and goes to the even number, 90.
    EXPECT_EQ(root["interstitials"]->GetValueFrom<int>("interstitials-cooldown", 0), 90);
    // An array is stored as a leaf, so it is read back whole.
    EXPECT_EQ(root.GetValueFrom<Json>("supported-languages", Json::object()),
              Json::array({"de", "en"}));
    // An object can be read as Json, which gives back its whole subtree. Reading it as int throws
    // instead of returning the default, because the key exists, and FindLeaf does not report it.
    EXPECT_EQ(root.GetValueFrom<Json>("features", Json()), settings["features"]);
    EXPECT_THROW(root.GetValueFrom<int>("features", 0), InvalidCastError);
    EXPECT_NE(root.FindLeaf("supported-languages"), nullptr);
    EXPECT_EQ(root.FindLeaf("features"), nullptr);
}

// Each entry goes through the same conversions as a single read, so number and text can be mixed:
// as int the text "2" becomes 2, as string the number 1 becomes "1".
TEST(JTokenNodeTest, ToDictionaryConvertsEveryEntry) {
    JTokenNode node;
    node.Append("a", Json(1));
    node.Append("b", Json("2"));
    EXPECT_EQ(node.ToDictionary<int>(), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(node.ToDictionary<std::string>(),
              (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
}

// Appending to the copy merges "c" into its node "a". If the copy shared child nodes with the
// original, the original's count would rise to 2 as well.
TEST(JTokenNodeTest, CopiesAreDeep) {
    JTokenNode original;
    original.Append("a", Json{{"b", 1}});
    JTokenNode copy = original;
    copy.Append("a", Json{{"c", 2}});
    EXPECT_EQ(original["a"]->Count(), 1u);
    EXPECT_EQ(copy["a"]->Count(), 2u);
    EXPECT_EQ(copy.ToJson(), (Json{{"a", {{"b", 1}, {"c", 2}}}}));
}

}  // namespace
}  // namespace foundationtest
