/*
 * Checks how JSON text becomes C++ structs and how structs are written back. Each struct names its
 * members in a static Map function, which serves both directions. A member that cannot be read
 * keeps its default and the error goes to a reporter, which the fixture redirects into errors.
 * Text that is not JSON, or is not an object where a struct is expected, throws instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/json/JsonMapping.h"
#include "support/CasePrinter.h"

namespace {

namespace json = foundation::json;

struct Item {
    int Id = 0;
    std::string Name;
    static void Map(json::Mapper<Item>& m) {
        m.Field("Id", &Item::Id);
        m.Field("Name", &Item::Name);
    }
};

struct Bonus {
    int Amount = 0;
    static void Map(json::Mapper<Bonus>& m) { m.Field("Amount", &Bonus::Amount); }
};

// Chips, Title and Support start with values other than zero or empty, so a test can tell a member
// that was kept from one that was reset.
struct Sample {
    int StatusCode = -1;
    std::int64_t Chips = 7;
    double Multiplier = 1.5;
    bool Enabled = false;
    std::string Title = "default";
    std::vector<Item> Items;
    std::optional<int> Level;
    Bonus MagicWheel;
    Bonus Support{3};
    json::Value Raw;

    static void Map(json::Mapper<Sample>& m) {
        // With Key the member goes by "status" alone, in reading and in writing.
        m.Field("StatusCode", &Sample::StatusCode).Key("status");
        m.Field("Chips", &Sample::Chips);
        m.Field("Multiplier", &Sample::Multiplier);
        m.Field("Enabled", &Sample::Enabled);
        m.Field("Title", &Sample::Title);
        m.Field("Items", &Sample::Items);
        m.Field("Level", &Sample::Level);
        // Silences a failure to read the member itself; an error inside the Bonus object is still
        // reported.
        m.Field("MagicWheel", &Sample::MagicWheel).SuppressErrorLogging();
        m.Field("Support", &Sample::Support).EmptyArrayToObject();
        m.Field("Raw", &Sample::Raw);
    }
};

class JsonMappingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Records key@context and drops the message. The callback holds the fixture's address, so
        // TearDown has to clear it before the fixture is gone.
        json::SetMemberErrorReporter(
            [this](const std::string& key, const std::string& context, const std::string&) {
                errors.push_back(key + "@" + context);
            });
    }
    void TearDown() override { json::SetMemberErrorReporter({}); }
    std::vector<std::string> errors;
};

TEST_F(JsonMappingTest, KeysMatchWithoutRegardToCaseAndWireKeysWin) {
    // The chips value does not fit into 32 bits, so it needs the 64-bit member. The statuscode and
    // unknown entries match no member and are passed over without an error.
    auto s = json::Parse<Sample>(
        R"({"STATUS": 200, "chips": 12345678901, "multiplier": 2, "enabled": true,
            "TITLE": "x", "items": [{"id": 1, "name": "a"}, {"ID": "2", "Name": 5}],
            "level": 4, "statuscode": 99, "unknown": {"deep": [1]}, "raw": {"b": 1, "a": 2}})",
        "/heartbeat");
    EXPECT_EQ(s.StatusCode, 200) << "a member with its own key is matched only by that key";
    EXPECT_EQ(s.Chips, 12345678901);
    EXPECT_DOUBLE_EQ(s.Multiplier, 2.0);
    EXPECT_TRUE(s.Enabled);
    EXPECT_EQ(s.Title, "x");
    ASSERT_EQ(s.Items.size(), 2u);
    EXPECT_EQ(s.Items[1].Id, 2) << "numeric strings read as numbers";
    EXPECT_EQ(s.Items[1].Name, "5") << "scalars read as strings";
    EXPECT_EQ(s.Level, 4);
    EXPECT_EQ(s.Raw.Keys(), (std::vector<std::string>{"b", "a"})) << "document order kept";
    EXPECT_TRUE(errors.empty());
}

struct MemberErrorCase {
    const char* name;
    const char* body;
    std::vector<std::string> expectedErrors;
};

using testsupport::PrintTo;

class MemberErrors : public JsonMappingTest,
                     public ::testing::WithParamInterface<MemberErrorCase> {};

// The key is reported as the document spells it, chips and not Chips. The context is the second
// argument of Parse, even for an error inside a nested object.
TEST_P(MemberErrors, SkipTheMemberKeepItsDefaultAndReportUnlessSuppressed) {
    auto s = json::Parse<Sample>(GetParam().body, "/path");
    EXPECT_EQ(s.Chips, 7);
    EXPECT_EQ(s.Title, "default");
    EXPECT_EQ(s.MagicWheel.Amount, 0);
    EXPECT_EQ(errors, GetParam().expectedErrors);
}

INSTANTIATE_TEST_SUITE_P(
    Mapping, MemberErrors,
    ::testing::Values(
        MemberErrorCase{"WordWhereNumber", R"({"chips": "lots", "status": 3})", {"chips@/path"}},
        MemberErrorCase{"FractionIntoInteger", R"({"chips": 1.5})", {"chips@/path"}},
        MemberErrorCase{"ObjectIntoString", R"({"title": {"a": 1}})", {"title@/path"}},
        MemberErrorCase{"SuppressedMember", R"({"magicWheel": "broken"})", {}},
        MemberErrorCase{
            "NestedErrorStaysInside", R"({"magicWheel": {"amount": "x"}})", {"amount@/path"}},
        MemberErrorCase{"NonEmptyArrayForObject", R"({"support": [1]})", {"support@/path"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(JsonMappingTest, EmptyArrayReadsAsNewDefaultObject) {
    auto s = json::Parse<Sample>(R"({"support": []})");
    EXPECT_EQ(s.Support.Amount, 0) << "a new default object replaces the member's initial value";
    // The conversion applies to an empty array only: [1] is an error, so the member keeps its
    // initial 3.
    auto kept = json::Parse<Sample>(R"({"support": [1]})");
    EXPECT_EQ(kept.Support.Amount, 3);
}

TEST_F(JsonMappingTest, BadArrayElementIsSkippedOthersKept) {
    auto s = json::Parse<Sample>(R"({"items": [{"id": 1}, 7, {"id": 3}]})", "/games");
    // The list closes up over the skipped 7, so id 3 lands at index 1, while the reported [1] is
    // the bad element's index in the document.
    ASSERT_EQ(s.Items.size(), 2u);
    EXPECT_EQ(s.Items[1].Id, 3);
    EXPECT_EQ(errors, (std::vector<std::string>{"[1]@/games"}));
}

TEST_F(JsonMappingTest, TextThatIsNoJsonOrNoObjectFailsTheRead) {
    EXPECT_THROW(json::Parse<Sample>("not json"), json::ParseError);
    EXPECT_THROW(json::Parse<Sample>("[1,2]"), json::TypeError);
}

TEST_F(JsonMappingTest, NestingDeeperThanTheLimitIsRefused) {
    // The brackets are balanced, so depth is the only reason to refuse the text; exactly kMaxDepth
    // levels still parse.
    std::string deep(json::kMaxDepth + 1, '[');
    deep += std::string(json::kMaxDepth + 1, ']');
    EXPECT_THROW(json::Value::Parse(deep), json::ParseError);
    std::string ok(json::kMaxDepth, '[');
    ok += std::string(json::kMaxDepth, ']');
    EXPECT_NO_THROW(json::Value::Parse(ok));
}

TEST_F(JsonMappingTest, WriteUsesDeclarationOrderAndWireKeys) {
    Item item{5, "five"};
    EXPECT_EQ(json::Write(item).Dump(), R"({"Id":5,"Name":"five"})");
    Sample s;
    s.StatusCode = 200;
    auto written = json::Write(s);
    // The key comes first because StatusCode is the first Field call in Map.
    EXPECT_EQ(written.Keys().front(), "status");
    EXPECT_EQ(json::Read<Sample>(written).StatusCode, 200);
}

TEST(JsonValue, CopiesShareUntilChanged) {
    auto a = json::Value::Parse(R"({"k": 1})");
    json::Value b = a;
    // Changing b must leave a at 1. Looking up a missing key gives a null value and does not
    // throw.
    b.Set("k", json::Value(2));
    EXPECT_EQ(a["k"].AsInt64(), 1);
    EXPECT_EQ(b["k"].AsInt64(), 2);
    EXPECT_EQ(a["missing"].IsNull(), true);
    EXPECT_EQ(a.FindIgnoreCase("K")->AsInt64(), 1);
}

}  // namespace
