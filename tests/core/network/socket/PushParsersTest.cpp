// The built-in parsers of the main socket: payload, wallet and inventory pushes on a stepped
// clock, level-up popups and cards, and malformed messages.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "MainSocketFixture.h"
#include "core/base/LevelUpRewardParams.h"
#include "foundation/extensions/DelayedActions.h"

namespace sockettest {
namespace {

using core::data::RewardHelper::LevelUpRewardParams;
using core::data::RewardHelper::RewardType;
using Writes = std::vector<std::string>;

// Checks what the built-in push parsers write and when. Three helpers wrap a JSON body in the
// envelope that leads to the payload, wallet or inventory parser; the body is spliced in as it is
// and must be valid JSON. A test pushes such a message, moves the manual clock forward and
// compares the recorded writes, where "Win 500 @1.00" means a write one second after StartClock.
// Taking the writes empties the list, so each comparison covers only what came since the one
// before. Level-ups are checked through the popups that the fixture records.
std::string Payload(const std::string& body) {
    return R"({"s":"suite","target":"user","type":"payload","payload":)" + body + "}";
}
std::string WalletPush(const std::string& body) {
    return R"({"s":"suite","target":"user","type":"wallet","payload":)" + body + "}";
}
std::string InventoryPush(const std::string& body) {
    return R"({"s":"suite","target":"user","type":"user-inventory","payload":)" + body + "}";
}

class PushParsersTest : public MainSocketTest {
protected:
    void SetUp() override {
        Open();
        // A frame runs before the origin is taken, so the stamps count from the time of that
        // frame.
        loop.RunFrame();
        StartClock();
    }
};

TEST_F(PushParsersTest, AWinCreditsTheWalletTwoAndAHalfSecondsLater) {
    Push(Payload(R"({"round":{"betAmount":50},"winAmount":500,
                     "user":{"level":7,"wallet":{"chips":1000}}})"));
    // The level, the win and the bet are written at once; only the wallet is held back.
    EXPECT_EQ(sinks.Take(), (Writes{"Level 7 @0.00", "Win 500 @0.00", "BetSize 50 @0.00"}));
    EXPECT_TRUE(log.Has("Log: [mainsocket] Received Win with Amount: 500"));
    EXPECT_TRUE(
        foundation::ExtensionMethods::HasDelayedActionWithId(root, "slot_win_wallet_update_delay"));

    // 2.45 stops just short of the 2.5 second delay, and the 0.1 that follows carries the clock to
    // 2.55, past it.
    loop.RunFor(2.45);
    EXPECT_TRUE(sinks.Take().empty()) << "the wallet waits for the win to be shown";
    loop.RunFor(0.1);
    EXPECT_EQ(sinks.Take(), (Writes{"WalletChips 1000 @2.50", "WalletReal 0 @2.50"}));
}

TEST_F(PushParsersTest, ASecondWinReplacesThePendingWallet) {
    Push(Payload(R"({"round":{},"winAmount":500,"user":{"wallet":{"chips":1000,"real":3}}})"));
    loop.RunFor(1.0);
    Push(Payload(R"({"round":{},"winAmount":700,"user":{"wallet":{"chips":1500,"real":4}}})"));
    // The second win comes at 1.00 and starts a delay of its own, so its wallet is due at 3.50.
    // The clock ends at 4.00, past 2.50 as well, where the first wallet would have been written.
    loop.RunFor(3.0);
    EXPECT_EQ(sinks.Take(), (Writes{"Win 500 @0.00", "Win 700 @1.00", "WalletChips 1500 @3.50",
                                    "WalletReal 4 @3.50"}))
        << "1000 is never applied";
}

TEST_F(PushParsersTest, AWalletPushInBetweenIsAppliedAtOnceAndLeavesTheDelayedOne) {
    Push(Payload(R"({"round":{},"winAmount":500,"user":{"wallet":{"chips":1000}}})"));
    loop.RunFor(1.0);
    Push(WalletPush(R"({"user":{"wallet":{"chips":900,"real":1}}})"));
    // The wallet push neither waits nor cancels the pending update, so 900 is written at 1.00 and
    // the 1000 from the win still follows at 2.50.
    loop.RunFor(2.0);
    EXPECT_EQ(sinks.Take(), (Writes{"Win 500 @0.00", "WalletChips 900 @1.00", "WalletReal 1 @1.00",
                                    "WalletChips 1000 @2.50", "WalletReal 0 @2.50"}));
}

TEST_F(PushParsersTest, RoundsAndWalletsWithoutADelay) {
    struct Case {
        const char* name;
        std::string message;
        Writes writes;
    };
    // Only a win above zero that comes with a user delays the wallet. Without a user even the win
    // and the bet are left unwritten. User values come out in a fixed order whatever their order
    // in the JSON, an amount given as text such as "6" is read as a number, and an empty wallet is
    // skipped without an error.
    for (const auto& c : {
             Case{"no win: the wallet at once",
                  Payload(R"({"round":{"betAmount":20},"winAmount":0,
                              "user":{"wallet":{"chips":1000}}})"),
                  {"BetSize 20 @0.00", "WalletChips 1000 @0.00", "WalletReal 0 @0.00"}},
             Case{"bet 0 leaves the bet size",
                  Payload(R"({"round":{"betAmount":0},"user":{"rudevavJoker":4}})"),
                  {"WalletJoker 4 @0.00"}},
             Case{"no user: a win changes nothing",
                  Payload(R"({"round":{"betAmount":10},"winAmount":500})"),
                  {}},
             Case{"user values in order",
                  Payload(R"({"user":{"rudevavJoker":3,"maxLevel":false,"levelProgress":0.5,
                              "level":12}})"),
                  {"Level 12 @0.00", "LevelProgress 0.500000 @0.00", "IsMaxLevel false @0.00",
                   "WalletJoker 3 @0.00"}},
             Case{"rudevav amounts",
                  Payload(R"({"user":{"rudevavData":{"rudevavs":[{"slug":"gold","amount":5},
                              {"slug":"silver","amount":"6"}]}}})"),
                  {"Rudevav gold=5 @0.00", "Rudevav silver=6 @0.00"}},
             Case{"empty rudevav data", Payload(R"({"user":{"rudevavData":{}}})"), {}},
             Case{"rudevav data without the list",
                  Payload(R"({"user":{"rudevavData":{"other":1}}})"),
                  {}},
             Case{"wallet push without real",
                  WalletPush(R"({"user":{"wallet":{"chips":77}}})"),
                  {"WalletChips 77 @0.00", "WalletReal 0 @0.00"}},
             Case{"empty wallet push", WalletPush(R"({"user":{"wallet":{}}})"), {}},
             Case{"wallet push without user", WalletPush(R"({"wallet":{"chips":1}})"), {}},
         }) {
        Push(c.message);
        EXPECT_EQ(sinks.Take(), c.writes) << c.name;
        // Longer than the 2.5 second delay, so a delayed write would have shown up by now.
        loop.RunFor(3.0);
        EXPECT_TRUE(sinks.Take().empty()) << c.name << ": nothing delayed";
        // Moves the origin to the present, so that the next case starts again at 0.00.
        StartClock();
    }
    EXPECT_FALSE(log.Has("Error")) << ::testing::PrintToString(log.lines);
}

TEST_F(PushParsersTest, MalformedPartsEndTheMessageAndKeepWhatWasSet) {
    struct Case {
        const char* name;
        std::string message;
        Writes writes;
        const char* reason;
    };
    // Parsing stops at the first part it cannot read, and earlier writes are not undone. The level
    // is written before the wallet fails, and the first amount before the second one does. In the
    // level-up case the bet of 5 is missing, because the cards fail before the bet is reached.
    for (const auto& c : {
             Case{"wallet without chips",
                  Payload(R"({"user":{"level":3,"wallet":{"real":1}}})"),
                  {"Level 3 @0.00"},
                  "payload.user.wallet lacks \"chips\""},
             Case{"level-up without cards",
                  Payload(
                      R"({"round":{"betAmount":5},"user":{"level":4,"levelUp":{"newLevel":4}}})"),
                  {"Level 4 @0.00"},
                  "lacks the array cards.newCards"},
             Case{"level of the wrong type",
                  Payload(R"({"user":{"levelProgress":0.25,"maxLevel":"maybe","level":5}})"),
                  {"Level 5 @0.00", "LevelProgress 0.250000 @0.00"},
                  "payload.user.maxLevel cannot be read"},
             Case{"rudevav without amount",
                  Payload(R"({"user":{"rudevavData":{"rudevavs":[{"slug":"a","amount":1},
                              {"slug":"b"}]}}})"),
                  {"Rudevav a=1 @0.00"},
                  "rudevavs[1] lacks \"amount\""},
         }) {
        int received = 0;
        // Lives for one round of the loop, so each case counts into its own variable.
        auto subscription = socket.MessageReceived.SubscribeScoped(
            [&](const foundation::json::Value&) { ++received; });
        Push(c.message);
        EXPECT_EQ(sinks.Take(), c.writes) << c.name;
        EXPECT_TRUE(log.Has("Error: [mainsocket] Message suite_user_payload not handled: ") &&
                    log.Has(c.reason))
            << c.name << "\n"
            << ::testing::PrintToString(log.lines);
        EXPECT_EQ(received, 0) << c.name << ": subscribers do not see a failed message";
        // Every case logs the same error prefix, so the lines are cleared before the next one.
        log.Take();
    }
    EXPECT_TRUE(popups.empty());
    Push(WalletPush(R"({"user":{"wallet":{"chips":5}}})"));
    EXPECT_EQ(sinks.Take(), (Writes{"WalletChips 5 @0.00", "WalletReal 0 @0.00"}))
        << "later messages are handled as usual";
}

TEST_F(PushParsersTest, ALevelUpOpensItsPopupWithTheCards) {
    Push(Payload(R"({"user":{"level":25,"maxLevel":true,"levelUp":{"newLevel":25,"cards":{
        "newCards":[{"type":"FEATURE","slug":"shop","amount":1},
                    {"type":"chips","slug":"chips","amount":5000,"bonusAbs":200,"bonusPct":10},
                    {"slug":"jokers","diffAbs":3,"bonusAbs":9,"diffPct":2,"bonusPct":8},
                    {"type":"unknown"}]}}}})"));
    ASSERT_EQ(popups.size(), 1u);
    // maxLevel chooses the scene: true opens MaxLevel here, false opens LevelUp below.
    EXPECT_EQ(popups[0].address, "levelup/scenes/MaxLevel");
    const auto* level = popups[0].parameters.Find("level");
    ASSERT_NE(level, nullptr);
    // any_cast demands the exact stored type and throws for any other integer type.
    EXPECT_EQ(std::any_cast<std::int32_t>(*level), 25);
    const auto* params = popups[0].parameters.Find("rewardParams");
    ASSERT_NE(params, nullptr);
    // The numbers are amount, percentage and absolute bonus. For jokers diffPct 2 and diffAbs 3
    // win over bonusPct 8 and bonusAbs 9. A missing amount becomes 0, and a missing or unknown
    // type becomes Reward.
    EXPECT_EQ(std::any_cast<std::vector<LevelUpRewardParams>>(*params),
              (std::vector<LevelUpRewardParams>{
                  {RewardType::Feature, 1, 0, 0, "shop"},
                  {RewardType::Reward, 5000, 10, 200, "chips"},
                  {RewardType::Reward, 0, 2, 3, "jokers"},
                  {RewardType::Reward, 0, 0, 0, ""},
              }));

    // An empty card list still opens the popup, whereas a missing list ends the message with an
    // error.
    Push(Payload(
        R"({"user":{"maxLevel":false,"levelUp":{"newLevel":26,"cards":{"newCards":[]}}}})"));
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[1].address, "levelup/scenes/LevelUp");
    EXPECT_EQ(std::any_cast<std::int32_t>(*popups[1].parameters.Find("level")), 26);
}

TEST_F(PushParsersTest, InventoryArrivesOneSecondLaterAndSeveralMayWait) {
    Push(InventoryPush(R"({"active":{"slot-race":{"category":"plus","id":1}},
                           "available":{"coins":3,"boosters":[{},{}]}})"));
    loop.RunFor(0.5);
    // Pushed at 0.50, so it is due at 1.50. Unlike a second win it does not replace the update
    // already waiting, which is still written at 1.00.
    Push(InventoryPush(R"({"available":{"coins":4},"active":5})"));
    EXPECT_TRUE(sinks.Take().empty());
    loop.RunFor(0.55);
    // The numbers count the active and the available entries; the clock stands at 1.05 here and at
    // 1.55 for the next check.
    EXPECT_EQ(sinks.Take(), (Writes{"Inventory 1/2 @1.00"}));
    loop.RunFor(0.5);
    EXPECT_EQ(sinks.Take(), (Writes{"Inventory 0/1 @1.50"}))
        << "an unreadable member is left empty, without an error line";
    ASSERT_EQ(sinks.inventories.size(), 2u);
    // Entries keep the order of the JSON: sorted by name, boosters would come first.
    EXPECT_EQ(sinks.inventories[0].Available[0].first, "coins");
    EXPECT_EQ(sinks.inventories[0].Available[1].first, "boosters");
    EXPECT_FALSE(log.Has("Error"));
}

TEST_F(PushParsersTest, AnInventoryThatIsNoObjectIsLoggedAndNothingWaits) {
    int received = 0;
    auto subscription =
        socket.MessageReceived.SubscribeScoped([&](const foundation::json::Value&) { ++received; });
    // The error is logged and does not reach the socket, so the message still goes to the
    // subscribers, unlike a payload message that fails.
    Push(InventoryPush("[1,2]"));
    EXPECT_TRUE(log.Has("Error: Error while setting inventory: expected an object"))
        << ::testing::PrintToString(log.lines);
    EXPECT_EQ(received, 1) << "the inventory handler handles its own failure";
    loop.RunFor(2.0);
    EXPECT_TRUE(sinks.Take().empty());
}

TEST_F(PushParsersTest, PendingUpdatesEndWithTheRootObject) {
    Push(Payload(R"({"round":{},"winAmount":5,"user":{"wallet":{"chips":1}}})"));
    Push(InventoryPush(R"({"active":{}})"));
    // Discards the win, which was written at once, so that only delayed writes could show up
    // below.
    sinks.Take();
    // Both delayed updates are hosted by this object. They would be due at 1.00 and 2.50, and the
    // 3 seconds that follow pass both.
    platform::engine::Object::Destroy(root.GetObject());
    loop.RunFor(3.0);
    EXPECT_TRUE(sinks.Take().empty()) << "a reload drops pending updates";
}

}  // namespace
}  // namespace sockettest
