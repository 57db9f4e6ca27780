/*
 * Checks the wheel's rules and its feature object without opening any wheel scene. The first group
 * calls static functions on plain values: rarity steps, picture addresses, and the reading of
 * kinds, rarities and pushes. The second group starts the feature from a status answer and then
 * gives it new data, a push or a player's action. It checks the inventory and pools it keeps, the
 * requests it sends, the lines it logs and how often it announces an update. Requests and updates
 * are worked off in later frames, so the loop runs before they are counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WheelFixture.h"
#include "core/base/SerializedReward.h"
#include "core/data/RewardHelper.h"
#include "features/collection/vovedarowheel/VovedaroWheelData.h"
#include "foundation/json/JsonMapping.h"

namespace wheeltest {
namespace {

namespace json = foundation::json;

// Goes through the serialized form first, so each rule is tested on a reward converted from JSON
// text and not on one put together by hand.
core::data::RewardHelper::Reward RewardOf(const std::string& text) {
    return core::data::RewardHelper::ToReward(json::Parse<core::data::SerializedReward>(text));
}

// The climb stops at the kind's own top, and a rarity above it comes back down: a ticket given r6
// or r7 yields r5.
TEST(VovedaroWheelRules, TheNextRarityClimbsToR7ForTokensAndToR5ForTickets) {
    struct Case {
        CreditType type;
        Rarity given;
        Rarity next;
    };
    const std::vector<Case> cases = {
        {CreditType::Token, Rarity::R1, Rarity::R2},  {CreditType::Token, Rarity::R6, Rarity::R7},
        {CreditType::Token, Rarity::R7, Rarity::R7},  {CreditType::Ticket, Rarity::R1, Rarity::R2},
        {CreditType::Ticket, Rarity::R4, Rarity::R5}, {CreditType::Ticket, Rarity::R5, Rarity::R5},
        {CreditType::Ticket, Rarity::R6, Rarity::R5}, {CreditType::Ticket, Rarity::R7, Rarity::R5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Feature::FindNextRarity(c.type, c.given), c.next)
            << VovedaroWheel::ToLowerString(c.type) << " " << VovedaroWheel::ToLowerString(c.given);
    }
}

// Chips change picture by amount, with 4,500,000 already in the second step and 15,000,000 still
// in it. Other rewards use their key, followed by the subtype if they have one ("-r3") or by the
// multiplier with an x ("-x2"). Loyalty points have neither, so the bare key is the name.
TEST(VovedaroWheelRules, APrizePictureFollowsItsKeyAmountSubTypeAndMultiplier) {
    const std::string prefix = "vovedarowheel/graphics/rewards/";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Chips(4499999), "chips-1"},
        {Chips(4500000), "chips-2"},
        {Chips(15000000), "chips-2"},
        {Chips(15000001), "chips-3"},
        {R"({"type":"vovedaro-wheel-token","amount":"1","subType":"r3"})",
         "vovedaro-wheel-token-r3"},
        {R"({"type":"vovedaro-wheel-ticket","amount":"1","subType":"r1"})",
         "vovedaro-wheel-ticket-r1"},
        {R"({"type":"xp-booster","amount":"1","multiplier":"2"})", "xp-booster-x2"},
        {R"({"type":"rudevav-booster","amount":"1","subType":"gold"})", "rudevav-booster-gold"},
        {R"({"type":"loyalty-points","amount":"6"})", "loyalty-points"},
    };
    for (const auto& [reward, address] : cases) {
        EXPECT_EQ(Feature::GetWheelRewardAddress(RewardOf(reward)), prefix + address) << reward;
    }
}

// Numbers count from zero, so 2 is r3, and digits inside a string work the same way: "1" is r2.
// Ticket is the last kind and r7 the last rarity.
TEST(VovedaroWheelRules, KindAndRarityReadFromNamesInAnyCaseOrNumbersAndNothingElse) {
    EXPECT_EQ(VovedaroWheel::CreditTypeOf(json::Value("TICKET")), CreditType::Ticket);
    EXPECT_EQ(VovedaroWheel::CreditTypeOf(json::Value(0)), CreditType::Token);
    EXPECT_EQ(VovedaroWheel::RarityOf(json::Value("r7")), Rarity::R7);
    EXPECT_EQ(VovedaroWheel::RarityOf(json::Value(2)), Rarity::R3);
    EXPECT_EQ(VovedaroWheel::RarityOf(json::Value("1")), Rarity::R2);
    // A row passes when at least one of the two readers refuses the value. The number 2 is a good
    // rarity but no kind, so the two checks after the loop pin each reader's upper end separately.
    for (const char* bad : {R"("coin")", "2", "-1", "7", R"("9")", "1.5", "null", R"("")"}) {
        const auto value = json::Value::Parse(bad);
        EXPECT_FALSE(VovedaroWheel::CreditTypeOf(value) && VovedaroWheel::RarityOf(value)) << bad;
    }
    EXPECT_FALSE(VovedaroWheel::RarityOf(json::Value(7)));
    EXPECT_FALSE(VovedaroWheel::CreditTypeOf(json::Value(2)));
}

// The message must sit two payload levels deep and be complete. A flat message, one wrapped only
// once, or one with an unknown kind or rarity reads as nothing, and a missing amount is refused,
// not taken as 0.
TEST(VovedaroWheelRules, PushesReadTheInnerPayloadOrNothing) {
    const auto read = [](const char* text) {
        return VovedaroWheel::ReadSocketResponse(json::Value::Parse(text));
    };
    const auto good = read(R"({"payload":{"payload":{"type":"ticket","rarity":"R2","amount":3}}})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->CreditType, CreditType::Ticket);
    EXPECT_EQ(good->Rarity, Rarity::R2);
    EXPECT_EQ(good->Amount, 3);
    for (const char* bad : {
             R"({"type":"ticket","rarity":"r2","amount":3})",
             R"({"payload":{"type":"ticket","rarity":"r2","amount":3}})",
             R"({"payload":{"payload":{"type":"ticket","rarity":"r2"}}})",
             R"({"payload":{"payload":{"type":"coin","rarity":"r2","amount":3}}})",
             R"({"payload":{"payload":{"type":"ticket","rarity":"r9","amount":3}}})",
             R"({"payload":{"payload":"x"}})",
             "[]",
         }) {
        EXPECT_FALSE(read(bad)) << bad;
    }
}

using VovedaroWheelFeature = WheelTest;

// The key is rewritten in place through its reference. The match is by exact spelling:
// "vovedarowheelticket" is changed, while "vovedarowheeltoken" and unrelated keys such as "chips"
// pass through untouched.
TEST_F(VovedaroWheelFeature, RewardKeysTokenAndTicketAreRewrittenAppWide) {
    StartFeature();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"token", "vovedaro-wheel-token"},
        {"ticket", "vovedaro-wheel-ticket"},
        {"vovedarowheelticket", "vovedaro-wheel-ticket"},
        {"vovedarowheeltoken", "vovedarowheeltoken"},
        {"chips", "chips"},
    };
    for (const auto& [given, expected] : cases) {
        std::string key = given;
        core::data::SerializedReward reward;
        feature->HandleReward(key, reward);
        EXPECT_EQ(key, expected) << given;
    }
}

// Absent parts of an answer are not treated alike. Without items the inventory becomes empty and
// without a reward the open prize is dropped, but without a config the old pools stay.
TEST_F(VovedaroWheelFeature, StartUpAppliesTheStatusAndAnAnswerWithoutConfigKeepsThePools) {
    StartFeature(Status(
        Item("token", "r1", 2, 3) + "," + Item("ticket", "R2", 0, 10),
        R"({"maxUsage":10,"rewardGroups":[)" +
            Group("token", "r1", Chips(500000) + "," + Chips(20000000), "event-booster-2") + "]}",
        Chips(500000)));
    EXPECT_EQ(Sent("vovedaro-wheel/status"), 1u);
    ASSERT_EQ(feature->Inventory().size(), 2u);
    EXPECT_EQ(feature->Inventory()[1],
              (VovedaroWheel::Item{CreditType::Ticket, Rarity::R2, 0, 10}));
    ASSERT_EQ(feature->RewardGroups().size(), 1u);
    EXPECT_EQ(feature->GetPotentialRewards(CreditType::Token, Rarity::R1).size(), 2u);
    ASSERT_TRUE(feature->OpenReward());
    EXPECT_EQ(feature->OpenReward()->Amount(), 500000);
    EXPECT_TRUE(feature->HasNotification());

    // This answer carries items only. The single token has ten uses and amount 0, which is not
    // enough for a notification.
    auto root = json::Read<VovedaroWheel::BaseStatusResponse::Root>(
        json::Value::Parse(R"({"items":[)" + Item("token", "r1", 0, 10) + "]}"));
    feature->SetData(root);
    EXPECT_EQ(feature->Inventory().size(), 1u);
    EXPECT_EQ(feature->RewardGroups().size(), 1u);
    EXPECT_FALSE(feature->OpenReward());
    EXPECT_FALSE(feature->HasNotification()) << "ten uses but no item owned";

    // Here a config is present with an empty group list, so the pools are really cleared, unlike
    // in the step before.
    feature->SetData(json::Read<VovedaroWheel::BaseStatusResponse::Root>(
        json::Value::Parse(R"({"config":{"rewardGroups":[]}})")));
    EXPECT_TRUE(feature->Inventory().empty());
    EXPECT_TRUE(feature->RewardGroups().empty());
}

// Four entries are bad: kind "coin", rarity "r8", an item with no kind, and a group of kind "gem".
// Reading them as the zero value would turn them into tokens or r1, so they must be left out and
// logged. The group with rarity "1" is valid and reads as r2.
TEST_F(VovedaroWheelFeature, ItemsAndGroupsOfAnUnknownKindOrRarityAreSkippedNotReadAsTokenR1) {
    StartFeature(Status(Item("coin", "r1", 5, 0) + "," + Item("token", "r8", 5, 0) + "," +
                            R"({"rarity":"r2","amount":4})" + "," + Item("ticket", "r1", 1, 0),
                        R"({"rewardGroups":[)" + Group("gem", "r1", Chips(1)) + "," +
                            Group("ticket", "1", Chips(2)) + "]}"));
    ASSERT_EQ(feature->Inventory().size(), 1u);
    EXPECT_EQ(feature->Inventory()[0].Type, CreditType::Ticket);
    ASSERT_EQ(feature->RewardGroups().size(), 1u);
    EXPECT_EQ(feature->RewardGroups()[0].Rarity, Rarity::R2);
    EXPECT_GE(Lines("Error deserializing property"), 4u);
}

TEST_F(VovedaroWheelFeature, APushSetsOneAmountAndAnUnknownKindOrAPayloadlessPushNothing) {
    StartFeature(Status(Item("token", "r1", 2, 3) + "," + Item("ticket", "r1", 1, 0)));
    // Lets the start-up's own work pass before subscribing, so that the counter sees just the
    // updates caused by the pushes.
    loop.RunFrames(2);
    int updates = 0;
    auto updated = feature->Updated.SubscribeScoped([&](Feature&) { ++updates; });
    // Three pushes, one effect: ticket r1 is in the inventory and goes from 1 to 7. Ticket r4 is
    // not, and it is not added. The third lacks the inner payload and is ignored, so one update is
    // announced in total.
    feature->ParseMessage(json::Value::Parse(
        R"({"payload":{"payload":{"type":"ticket","rarity":"r1","amount":7}}})"));
    feature->ParseMessage(json::Value::Parse(
        R"({"payload":{"payload":{"type":"ticket","rarity":"r4","amount":9}}})"));
    feature->ParseMessage(json::Value::Parse(R"({"payload":{"type":"token","rarity":"r1"}})"));
    loop.RunFrames(2);
    EXPECT_EQ(feature->Inventory()[0].Amount, 2);
    EXPECT_EQ(feature->Inventory()[1].Amount, 7);
    EXPECT_EQ(feature->Inventory().size(), 2u);
    EXPECT_EQ(updates, 1);
}

// Spinning first asks the server for the prize. An answer that succeeds but holds no reward must
// end there, with one log line and no overlay opened.
TEST_F(VovedaroWheelFeature, AnEmptyPeekLogsAndOpensNothing) {
    StartFeature(Status(Item("token", "r1", 2, 3),
                        R"({"rewardGroups":[)" + Group("token", "r1", Chips(5)) + "]}"));
    feature->Spin(CreditType::Token, Rarity::R1);
    loop.RunFrames(2);
    ASSERT_EQ(Sent("vovedaro-wheel/peek"), 1u);
    EXPECT_EQ(Body("vovedaro-wheel/peek")["type"].AsString(), "token");
    EXPECT_EQ(Body("vovedaro-wheel/peek")["rarity"].AsString(), "r1");
    // The reply is given by hand after the request has been checked, and three more frames let the
    // feature take it in.
    backend->Answer("vovedaro-wheel/peek", R"({"status":200,"data":{}})");
    loop.RunFrames(3);
    EXPECT_EQ(Lines("PeekRequest didn't return any Reward!"), 1u);
    EXPECT_EQ(scenes->CurrentOverlayScene(), nullptr);
}

// A refused claim still announces exactly one update. The ten uses stay as they were, because the
// count is not reset on the feature's own account.
TEST_F(VovedaroWheelFeature, ClaimingSendsTheKindAndMarksDirtyEvenWhenItFails) {
    StartFeature(Status(Item("token", "r2", 0, 10)));
    loop.RunFrames(2);
    int updates = 0;
    auto updated = feature->Updated.SubscribeScoped([&](Feature&) { ++updates; });
    feature->ClaimFree(CreditType::Token, Rarity::R2);
    loop.RunFrames(2);
    EXPECT_EQ(Body("vovedaro-wheel/claim-free-item")["rarity"].AsString(), "r2");
    backend->Answer("vovedaro-wheel/claim-free-item", R"({"status":400,"errors":[{"code":400}]})",
                    400);
    loop.RunFrames(4);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(feature->Inventory()[0].UsageCount, 10);
}

// Three outcomes are told apart. Token r2 has a group without a slug and sends nothing, r5 has no
// group and is logged, and r1 sends its slug. Two groups fit r1 and the first wins, so
// "second-slug" never goes out.
TEST_F(VovedaroWheelFeature, TheTokenShopTriggersTheGroupsOfferOnlyWhenItHasASlug) {
    StartFeature(Status(Item("token", "r1", 0, 0) + "," + Item("token", "r2", 0, 0),
                        R"({"rewardGroups":[)" + Group("token", "r1", Chips(5), "event-booster-2") +
                            "," + Group("token", "r2", Chips(5)) + "," +
                            Group("token", "r1", Chips(5), "second-slug") + "]}"));
    offers->BlockOffers();
    feature->OpenTokenShopScene(CreditType::Token, Rarity::R2);
    feature->OpenTokenShopScene(CreditType::Token, Rarity::R5);
    loop.RunFrames(2);
    // Both calls that must stay silent come first, so the single request counted later can only
    // stem from the r1 call.
    EXPECT_EQ(Sent("offers/trigger"), 0u);
    feature->OpenTokenShopScene(CreditType::Token, Rarity::R1);
    loop.RunFrames(2);
    ASSERT_EQ(Sent("offers/trigger"), 1u);
    EXPECT_EQ(Body("offers/trigger")["slug"].AsString(), "event-booster-2");
    EXPECT_EQ(Lines("No reward group for token r5"), 1u);
}

}  // namespace
}  // namespace wheeltest
