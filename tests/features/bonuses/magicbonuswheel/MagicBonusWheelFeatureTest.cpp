// The magic bonus wheel's feature: the heartbeat's wheel block (fields by key, winning field,
// rounding, bad input), the server-clock state, the claim's answer, the feedback rule and the
// time-cutting video.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "features/bonuses/magicbonuswheel/MagicWheelFixture.h"

namespace magicwheeltest {
namespace {

using Placement = Feature::Placement;

// Builds the expected amounts in the shape the feature reports them: slot i - 1 holds i * 100 and
// each slot outside the range stays 0. Hundreds(1, 19) ends in a zero, and Hundreds(1, 0) never
// enters the loop, so it is the all-zero wheel. `from` must be at least 1 and `to` at most
// FieldCount, or the index leaves the vector.
std::vector<std::int64_t> Hundreds(int from, int to) {
    std::vector<std::int64_t> fields(Feature::FieldCount, 0);
    for (int i = from; i <= to; ++i) {
        fields[i - 1] = i * 100;
    }
    return fields;
}

// The order of the cases matters: the full wheel comes first, so the case without key 20 also
// shows that a new block clears the old amount (0, not 2000) instead of keeping it. Keys outside 1
// to 20 are left out, and two of them (21 and 22) still give a single warning. A block numbered
// from 0 has 21 keys; key 0 is the surplus one and the other twenty fill the wheel.
TEST_F(MagicWheelTest, TheWheelBlockFillsTheFieldsByKeyAndLeavesTheRestWithAWarning) {
    const struct {
        const char* name;
        std::string allFields;
        std::vector<std::int64_t> expected;
        std::size_t warnings;
    } cases[] = {
        {"all twenty", WheelBlock::AllFields(20), Hundreds(1, 20), 0},
        {"key 20 missing", WheelBlock::AllFields(19), Hundreds(1, 19), 1},
        {"keys 21 and 22 beyond", WheelBlock::AllFields(22), Hundreds(1, 20), 1},
        {"numbered from 0", WheelBlock::AllFields(21, 0), Hundreds(1, 20), 1},
        {"no allFields", "", Hundreds(1, 0), 1},
        {"allFields a list", "[1,2,3]", Hundreds(1, 0), 1},
    };
    StartFeature();
    for (const auto& c : cases) {
        // The count below is for one case only, so the lines of the case before must go first.
        log.lines.clear();
        WheelBlock block;
        block.allFields = c.allFields;
        Heartbeat(block.Heartbeat());
        EXPECT_EQ(feature->AllFields(), c.expected) << c.name;
        EXPECT_EQ(Lines("Magic wheel:"), c.warnings) << c.name;
    }
}

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, where plain rounding up would
// give 3 for the first. Other fractions go to the nearest number, as 1500.4 to 1500 and 375.6 to
// 376. The block counts fields from 1 and the feature from 0, so winner 20 is index 19.
TEST_F(MagicWheelTest, TheWheelBlockSetsTheWinAndRoundsHalvesToEven) {
    const struct {
        int winnerField;
        double field;
        double loyalty;
        int index;
        int fieldAmount;
        int loyaltyAmount;
    } cases[] = {
        {1, 1500, 2.5, 0, 1500, 2},
        {20, 2.5, 3.5, 19, 2, 4},
        {7, 1500.4, 375.6, 6, 1500, 376},
    };
    StartFeature();
    for (const auto& c : cases) {
        WheelBlock block;
        block.winnerField = c.winnerField;
        block.field = c.field;
        block.loyalty = c.loyalty;
        block.premium = 30;
        Heartbeat(block.Heartbeat());
        EXPECT_EQ(feature->WinningFieldIndex(), c.index) << c.winnerField;
        EXPECT_EQ(feature->WinningFieldAmount(), c.fieldAmount) << c.winnerField;
        EXPECT_EQ(feature->LoyaltyBonusAmount(), c.loyaltyAmount) << c.winnerField;
        EXPECT_EQ(feature->PremiumBonusAmount(), 30);
        EXPECT_FLOAT_EQ(feature->PremiumBonusMultiplier(), 0.5F);
        // The total is the block's own `amount`, not a sum of the parts: it stays at 1875 although
        // each case changes the field and loyalty amounts.
        EXPECT_EQ(feature->TotalBonus(), block.amount);
        EXPECT_EQ(feature->LastEarned(), 5);
    }
}

// Two guards in one run: without data the wheel refuses to open, and a heartbeat that lacks the
// block neither creates data nor wipes data that an earlier one brought.
TEST_F(MagicWheelTest, AHeartbeatWithoutTheBlockChangesNothingAndNothingOpensBeforeOne) {
    StartFeature();
    feature->OpenMainLayer();
    loop.RunFrames(5);
    EXPECT_FALSE(scenes->IsSceneOpen(Feature::MainLayerAddress));
    Heartbeat(R"({"status":200,"events":[],"user":{"id":"u-1","level":12}})");
    EXPECT_FALSE(feature->HasData());

    WheelBlock block;
    block.nextBook = 600;
    Heartbeat(block.Heartbeat());
    ASSERT_TRUE(feature->HasData());
    // Taken as a copy before the second heartbeat, so the comparison shows that the instant stayed
    // where it was and was not counted again from a later moment.
    const auto next = feature->NextCollectAble();
    Heartbeat(R"({"status":200,"events":[],"user":{"id":"u-1","level":12}})");
    EXPECT_EQ(feature->NextCollectAble(), next);
    EXPECT_EQ(feature->WinningFieldAmount(), 1500);
}

// Fixes the boundary of the wait: the wheel becomes collectable only once the clock is past the
// instant, so at the instant itself the remaining time is 0 and it still can't be collected. One
// second later it can.
TEST_F(MagicWheelTest, TheStateRunsOnTheServerClockUntilTheNextHeartbeatSetsItAgain) {
    StartFeature();
    EXPECT_TRUE(feature->IsCollectAble()) << "before any block the wheel reads collectable";

    WheelBlock block;
    block.nextBook = 0;
    Heartbeat(block.Heartbeat());
    EXPECT_FALSE(feature->IsCollectAble()) << "at the very instant it is not yet collectable";
    EXPECT_EQ(feature->TimeUntilCollect(), std::chrono::seconds(0));
    Pass(1);
    EXPECT_TRUE(feature->IsCollectAble());

    block.nextBook = 100;
    Heartbeat(block.Heartbeat());
    EXPECT_EQ(feature->TimeUntilCollect(), std::chrono::seconds(100));
    // Changes `now` directly instead of calling Pass, so no frame runs in between: the feature has
    // to work out its state from the clock at the moment it is asked.
    now += 3600;  // the device clock jumps
    EXPECT_TRUE(feature->IsCollectAble());
    EXPECT_EQ(feature->TimeUntilCollect(), std::chrono::seconds(0)) << "never negative";
    // The clock now stands 50 seconds before the moment of the last heartbeat, so its wait of 100
    // reads as 150. The next heartbeat counts its 100 from the present clock and ends the drift.
    now -= 3600 + 50;
    EXPECT_EQ(feature->TimeUntilCollect(), std::chrono::seconds(150));
    Heartbeat(block.Heartbeat());
    EXPECT_EQ(feature->TimeUntilCollect(), std::chrono::seconds(100));
    Pass(100);
    EXPECT_FALSE(feature->IsCollectAble());
    EXPECT_EQ(feature->TimeUntilCollect(), std::chrono::seconds(0));
    Pass(1);
    EXPECT_TRUE(feature->IsCollectAble());
}

// The claim goes out as a `bonus` call that carries the doubling flag, and nothing changes until
// the answer arrives. The answer then sets the total, the wallet and a new wait of 1200 seconds
// counted from the current clock.
TEST_F(MagicWheelTest, AClaimSendsItsFlagAndItsAnswerSetsTheWalletAndTheWait) {
    StartFeature();
    Heartbeat(WheelBlock{}.Heartbeat());
    // With `nextBook` at 0 the wheel is due at this very second, which does not yet count as
    // collectable, so one second has to pass before a claim.
    Pass(1);
    feature->Collect(true);
    loop.RunFrames(2);
    ASSERT_EQ(Sent("bonus"), 1u);
    EXPECT_EQ(Body("bonus")["type"].AsString(), "magicwheel");
    EXPECT_TRUE(Body("bonus")["doubleReward"].AsBool());

    backend->Answer("bonus", ClaimAnswer(3750, 1200, 253750));
    EXPECT_EQ(feature->TotalBonus(), 3750);
    EXPECT_EQ(data->User().WalletChips(), 253750);
    EXPECT_EQ(feature->TimeUntilCollect(), std::chrono::seconds(1200));
    EXPECT_FALSE(feature->IsCollectAble());
    EXPECT_EQ(Lines("Magic Bonus -> BonusRequest - HandleResponse"), 1u);
}

// An answer is taken whole or not at all. The second body has a wallet of 5 chips but no wheel
// block, the third a wheel amount of 1 but no wallet; neither value may get through. Because the
// wheel stays collectable, each case can claim again without a new heartbeat.
TEST_F(MagicWheelTest, AFailedOrUnreadableClaimChangesNothing) {
    StartFeature();
    Heartbeat(WheelBlock{}.Heartbeat());
    Pass(1);
    data->User().SetWalletChips(1000);
    const struct {
        const char* name;
        std::string body;
        int status;
    } cases[] = {
        {"server failure", R"({"status":500,"errors":[{"code":500,"message":"x"}]})", 500},
        {"no wheel block", R"({"status":200,"user":{"wallet":{"chips":5}}})", 200},
        {"no wallet", R"({"status":200,"magicwheelBonus":{"amount":1,"nextBook":9}})", 200},
    };
    for (const auto& c : cases) {
        feature->Collect(false);
        backend->Answer("bonus", c.body, c.status);
        EXPECT_TRUE(feature->IsCollectAble()) << c.name;
        EXPECT_EQ(feature->TotalBonus(), 1875) << c.name;
        EXPECT_EQ(data->User().WalletChips(), 1000) << c.name;
    }
}

// The facts are filled by position: Windows, user present, level, start count, first start, every
// n-th start. A first start of 3 matches start 3 alone and not its multiple 6, while every 5th
// matches 10 but not 11. An interval of -1 matches any start, and level 99 is still inside the
// limit.
TEST(MagicWheelFeedback, OpensAtTheFirstStartOrEveryNthForPlayersUpToLevel99OffWindows) {
    using Facts = Feature::FeedbackFacts;
    const struct {
        const char* name;
        Facts facts;
        bool shown;
    } cases[] = {
        {"first start 3, start 3", {false, true, 12, 3, 3, 0}, true},
        {"first start 3, start 4", {false, true, 12, 4, 3, 0}, false},
        {"first start 3, start 6", {false, true, 12, 6, 3, 0}, false},
        {"each 5, start 10", {false, true, 12, 10, 0, 5}, true},
        {"each 5, start 11", {false, true, 12, 11, 0, 5}, false},
        {"each -1, any start", {false, true, 12, 7, 0, -1}, true},
        {"level 99", {false, true, 99, 3, 3, 0}, true},
        {"level 100", {false, true, 100, 3, 3, 0}, false},
        {"no user", {false, false, 12, 3, 3, 0}, false},
        {"on Windows", {true, true, 12, 3, 3, 0}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Feature::ShouldShowFeedback(c.facts), c.shown) << c.name;
    }
}

// The hook reads `starts` by reference, so the loop can change the count without setting the
// services again. Start 4 goes first and must stay silent; start 3 then has to ask.
TEST_F(MagicWheelTest, AClaimAsksForTheFeedbackOverlayOnlyAtTheStartCount) {
    int starts = 0;
    Feature::Services services = Feature::GetServices();
    services.appStarts = [&starts] { return starts; };
    Feature::SetServices(services);
    data->RemoteConfig().SetRemoteConfig(
        1, foundation::json::Value::Parse(R"({"feedback":{"show-first-after-appstarts":3}})"));
    StartFeature();
    for (const auto& [start, asked] : {std::pair{4, false}, std::pair{3, true}}) {
        starts = start;
        log.lines.clear();
        // Puts `nextBook` back to 0. Without it the second round would still be in the 1200 second
        // wait that the first claim's answer set, and could not claim.
        Heartbeat(WheelBlock{}.Heartbeat());
        Pass(1);
        feature->Collect(false);
        backend->Answer("bonus", ClaimAnswer(1875, 1200, 5000));
        loop.RunFrames(10);
        // The overlay has no scene yet: asking for it logs the missing address.
        EXPECT_EQ(Lines("feedback/scenes/Feedback") > 0, asked) << start;
    }
}

// The video manager's success event is shared by all placements, so the feature has to pick out
// its own. The other two placements send nothing.
TEST_F(MagicWheelTest, OnlyAReductionVideoCutsTheWaitAndReloadsTheSession) {
    StartFeature();
    for (const auto placement : {Placement::Double, Placement::Default}) {
        videoAds.RewardedVideoSuccess.Raise(placement);
        loop.RunFrames(2);
    }
    EXPECT_EQ(Sent("video/magicWheel"), 0u);
    videoAds.RewardedVideoSuccess.Raise(Placement::Reduction);
    loop.RunFrames(2);
    ASSERT_EQ(Sent("video/magicWheel"), 1u);
    // The reload waits for the backend to confirm the shorter time; only then is it asked for,
    // once and without force.
    EXPECT_TRUE(reloads.empty());
    backend->Answer("video/magicWheel",
                    R"({"status":200,"magicwheelBonus":{"amount":1,"nextBook":300}})");
    EXPECT_EQ(reloads, std::vector<bool>{false});
}

// With an empty hook the feature falls back on the manager that reports itself as running. The
// assertion makes sure that this is the fixture's manager, since events raised on another one
// would prove nothing.
TEST_F(MagicWheelTest, WithoutTheHookTheFeatureFollowsTheRunningVideoManager) {
    Feature::Services services = Feature::GetServices();
    services.videoAds = {};
    Feature::SetServices(services);
    ASSERT_EQ(services::ads::VideoAdManager::Running(), &videoAds);
    StartFeature();
    videoAds.RewardedVideoSuccess.Raise(Placement::Reduction);
    loop.RunFrames(2);
    EXPECT_EQ(Sent("video/magicWheel"), 1u);
}

// Both sides have to agree: the heartbeat's flag switches the time cut on and off, but a remote
// `video_timereducing_disabled` overrules a heartbeat that says true.
TEST_F(MagicWheelTest, TheTimeCutSwitchFollowsTheHeartbeatOnlyWhileTheRemoteSwitchIsOn) {
    StartFeature();
    Heartbeat(WheelBlock{}.Heartbeat(true));
    EXPECT_TRUE(feature->ReduceTimeEnabled());
    Heartbeat(WheelBlock{}.Heartbeat(false));
    EXPECT_FALSE(feature->ReduceTimeEnabled());
    data->RemoteConfig().SetRemoteConfig(
        1, foundation::json::Value::Parse(
               R"({"features":{"magic-wheel":{"video_timereducing_disabled":true}}})"));
    Heartbeat(WheelBlock{}.Heartbeat(true));
    EXPECT_FALSE(feature->ReduceTimeEnabled());
}

// The heartbeat's user has level 12, so a required level of 500 keeps the wheel shut and 0 lets it
// open. The string argument has no influence on this.
TEST_F(MagicWheelTest, OpenMainSceneOpensTheWheelFromTheActivationLevelOn) {
    StartFeature();
    Heartbeat(WheelBlock{}.Heartbeat());
    feature->featureActivateLevel = 500;
    feature->OpenMainScene("");
    loop.RunFrames(5);
    EXPECT_FALSE(scenes->IsSceneOpen(Feature::MainLayerAddress));
    feature->featureActivateLevel = 0;
    feature->OpenMainScene("ignored");
    EXPECT_TRUE(loop.RunUntil([&] { return scenes->IsSceneOpen(Feature::MainLayerAddress); }, 5));
}

}  // namespace
}  // namespace magicwheeltest
