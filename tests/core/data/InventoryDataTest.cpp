/*
 * Checks how inventory JSON becomes typed items and how callers read them back. Each test parses a
 * text into the response type, passes it to Set on the user's inventory, and then looks at the
 * active and available lists, the ItemAdded events, the log or the typed getters. Conversion is
 * tolerant, keeping entries it cannot classify, whereas typed reads are strict and throw when a
 * value has the wrong kind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/base/InventoryResponseData.h"
#include "core/data/InventoryData.h"
#include "core/data/UserData.h"
#include "foundation/Log.h"
#include "foundation/json/JsonMapping.h"

namespace {

using core::data::InventoryPlusItem;
using core::data::Data::UserData;
using core::data::Inventory::InventoryItem;
using core::network::InventoryResponseData;
using coretest::LogCapture;
using coretest::LogLevel;
namespace json = foundation::json;

// Goes through the same mapping type that Set accepts, so the tests also cover how the reader
// treats odd input.
InventoryResponseData Inventory(const std::string& text) {
    return json::Parse<InventoryResponseData>(text, "inventory");
}

// A mapped type for reading whole objects. Both fields have defaults, so an object such as
// {"count": 1} can be read without "kind".
struct Flags {
    std::int32_t count = 0;
    std::string kind;
    static void Map(json::Mapper<Flags>& m) {
        m.Field("count", &Flags::count);
        m.Field("kind", &Flags::kind);
    }
};

class InventoryDataTest : public ::testing::Test {
protected:
    InventoryDataTest() {
        // Enables the "inventory" tag so that lines logged under it reach the capture; the unknown
        // item test compares such a line.
        foundation::LogSettings settings;
        settings.tags = {"inventory"};
        foundation::Log::SetLogSettings(settings);
        foundation::Log::SetLogTags({foundation::LogTag{"inventory"}});
    }

    LogCapture log;
    UserData user;
};

// Gives Type:Category:Value, with the id added only if the item really is an InventoryPlusItem, as
// in "boosters:plus:{...}:#9". The suffix therefore shows which class was created, not just which
// category was stored.
std::string Describe(const InventoryItem& item) {
    std::string text = item.Type + ":" + item.Category + ":" + item.Value.Dump();
    if (const auto* plus = dynamic_cast<const InventoryPlusItem*>(&item)) {
        text += ":#" + std::to_string(plus->Id);
    }
    return text;
}

// Items keep document order, not name order: "zeta-pass" comes first. An array gives one item per
// element, all under the same slug, and a bare value gets the category "value". An object is a
// plus item only if its id is usable: with "seven" or no id it falls back to "value". Categories
// without a type of their own become "unknown".
TEST_F(InventoryDataTest, ConvertsEveryEntryInDocumentOrder) {
    std::vector<std::string> added;
    user.Inventory().ItemAdded.Subscribe(
        [&](const InventoryItem& item) { added.push_back(Describe(item)); });
    user.Inventory().Set(Inventory(R"({
        "active": {
            "zeta-pass": {"category": "plus", "id": 4, "ends": 1700000000},
            "boosters": [{"category": "booster", "x": 2}, {"category": "plus", "id": 9}],
            "slot-race": 3,
            "leader": {"category": "league2-leaderboard"}
        },
        "available": {
            "coins": "12",
            "flag": true,
            "nothing": null,
            "odd": [1, {"category": "plus"}],
            "broken-plus": {"category": "plus", "id": "seven"}
        }})"));

    const std::vector<std::string> active{
        R"(zeta-pass:plus:{"category":"plus","id":4,"ends":1700000000}:#4)",
        R"(boosters:unknown:{"category":"booster","x":2})",
        R"(boosters:plus:{"category":"plus","id":9}:#9)",
        "slot-race:value:3",
        R"(leader:unknown:{"category":"league2-leaderboard"})",
    };
    const std::vector<std::string> available{
        R"(coins:value:"12")",
        "flag:value:true",
        "nothing:value:null",
        "odd:value:1",
        R"(odd:value:{"category":"plus"})",
        R"(broken-plus:value:{"category":"plus","id":"seven"})",
    };
    std::vector<std::string> seenActive;
    for (const auto& item : user.Inventory().Active()) {
        seenActive.push_back(Describe(*item));
    }
    std::vector<std::string> seenAvailable;
    for (const auto& item : user.Inventory().Available()) {
        seenAvailable.push_back(Describe(*item));
    }
    EXPECT_EQ(seenActive, active);
    EXPECT_EQ(seenAvailable, available);
    // ItemAdded fires once per item, the five active ones first and then the six available ones.
    std::vector<std::string> all = active;
    all.insert(all.end(), available.begin(), available.end());
    EXPECT_EQ(added, all);
    EXPECT_TRUE(user.IsDirty());

    // Two items are unknown but only "boosters" is logged; "league2-leaderboard" passes without a
    // line.
    EXPECT_EQ(
        log.Texts(LogLevel::Log),
        (std::vector<std::string>{
            R"([inventory] Received Unknown inventory item type: boosters {"category":"booster","x":2})"}));
}

// The second answer has no "active" block, and that empties the active list instead of keeping the
// old one. Nothing is merged: "b" is gone too.
TEST_F(InventoryDataTest, SetReplacesBothLists) {
    user.Inventory().Set(Inventory(R"({"active": {"a": 1}, "available": {"b": 2}})"));
    user.Inventory().Set(Inventory(R"({"available": {"c": 3}})"));
    EXPECT_TRUE(user.Inventory().Active().empty());
    ASSERT_EQ(user.Inventory().Available().size(), 1u);
    EXPECT_EQ(user.Inventory().Available()[0]->Type, "c");
}

// For a slug with several items the first one counts, so "pair" reads as count 1, not 2. Whole
// numbers can be read as double, and Flags picks its own fields out of the plus item, leaving
// "category" and "id" aside.
TEST_F(InventoryDataTest, TypedReadsTakeTheFirstItemOfTheSlug) {
    user.Inventory().Set(Inventory(R"({
        "active": {"plus-pass": {"category": "plus", "id": 1, "count": 5, "kind": "gold"}},
        "available": {"slot-race": 3, "name": "gold", "on": true, "rate": 1.5, "gone": null,
                      "pair": [{"count": 1}, {"count": 2}]}})"));
    const auto& inventory = user.Inventory();
    EXPECT_EQ(inventory.GetAvailableAs<std::int64_t>("slot-race"), 3);
    EXPECT_EQ(inventory.GetAvailableAs<int>("slot-race"), 3);
    EXPECT_EQ(inventory.GetAvailableAs<std::string>("name"), "gold");
    EXPECT_TRUE(inventory.GetAvailableAs<bool>("on"));
    EXPECT_DOUBLE_EQ(inventory.GetAvailableAs<double>("rate"), 1.5);
    EXPECT_DOUBLE_EQ(inventory.GetAvailableAs<double>("slot-race"), 3.0);
    EXPECT_EQ(inventory.GetAvailableAs<json::Value>("pair")["count"].AsInt64(), 1);
    EXPECT_EQ(inventory.GetAvailableAs<Flags>("pair").count, 1);
    const Flags flags = inventory.GetActiveAs<Flags>("plus-pass");
    EXPECT_EQ(flags.count, 5);
    EXPECT_EQ(flags.kind, "gold");

    // Absent items, null values and the other list read as the empty value.
    EXPECT_EQ(inventory.GetAvailableAs<std::int64_t>("missing"), 0);
    EXPECT_EQ(inventory.GetAvailableAs<std::int64_t>("gone"), 0);
    // The item exists, but only in the available list; the getters do not fall back to the other
    // one.
    EXPECT_EQ(inventory.GetActiveAs<std::int64_t>("slot-race"), 0);
    EXPECT_EQ(inventory.GetActiveAs<std::string>("missing"), "");
    EXPECT_TRUE(inventory.GetActiveAs<json::Value>("missing").IsNull());
}

// Nothing is converted or cut to fit: the text "3" is not a number, 1.5 is not shortened to 1, and
// an object is not true. This differs from absent or null items, which give the empty value
// without an error.
TEST_F(InventoryDataTest, AValueOfAnotherKindIsAnError) {
    user.Inventory().Set(Inventory(R"({"available": {"slot-race": "3", "big": 5000000000,
                                                   "rate": 1.5, "obj": {"a": 1}}})"));
    const auto& inventory = user.Inventory();
    EXPECT_THROW(inventory.GetAvailableAs<std::int64_t>("slot-race"), foundation::InvalidCastError);
    // 5,000,000,000 is above the 32-bit maximum of 2,147,483,647, so this throws, while the 64-bit
    // read at the end succeeds.
    EXPECT_THROW(inventory.GetAvailableAs<std::int32_t>("big"), foundation::InvalidCastError);
    EXPECT_THROW(inventory.GetAvailableAs<std::int64_t>("rate"), foundation::InvalidCastError);
    EXPECT_THROW(inventory.GetAvailableAs<bool>("obj"), foundation::InvalidCastError);
    EXPECT_THROW(inventory.GetAvailableAs<Flags>("slot-race"), foundation::InvalidCastError);
    EXPECT_EQ(inventory.GetAvailableAs<std::int64_t>("big"), 5000000000);
}

// A list of the wrong shape ends up empty, just like an absent one, so a caller cannot tell the
// two apart from the model.
TEST_F(InventoryDataTest, AnUnreadableItemLeavesTheOthersAndNoErrorLine) {
    // "active" is no map: the reader drops it silently and keeps "available".
    user.Inventory().Set(Inventory(R"({"active": [1, 2], "available": {"coins": 3}})"));
    EXPECT_TRUE(user.Inventory().Active().empty());
    ASSERT_EQ(user.Inventory().Available().size(), 1u);
    EXPECT_EQ(user.Inventory().GetAvailableAs<std::int64_t>("coins"), 3);
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

}  // namespace
