// The first daily login bonus on a manual clock: reading its answers (the raw rewrite, exact
// statuses), the countdown on the device clock, the start-up check, the main layer's tiles and
// close rules, the missed-day decisions, the refused unlock's reload with its one automatic
// collect, and the message popup's OK actions.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "features/bonuses/dailyloginbonus/BonusDayItem.h"
#include "features/bonuses/dailyloginbonus/DailyBonusFixture.h"
#include "features/bonuses/dailyloginbonus/DailyLoginBonusRequests.h"
#include "features/bonuses/dailyloginbonus/HomePage.h"
#include "features/bonuses/dailyloginbonus/MainHeader.h"
#include "features/bonuses/dailyloginbonus/MainLayer.h"
#include "features/bonuses/dailyloginbonus/MainLayerBody.h"
#include "features/bonuses/dailyloginbonus/MissedState.h"
#include "features/bonuses/dailyloginbonus/MixedEmitter.h"
#include "features/bonuses/dailyloginbonus/PopupLayer.h"
#include "features/bonuses/dailyloginbonus/RefuseUnlockLayer.h"
#include "features/bonuses/dailyloginbonus/UnlockedState.h"
#include "foundation/UnixTime.h"
#include "foundation/json/JsonMapping.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/LocalizedText.h"
#include "ui/effects/ParticlesEmitter.h"

namespace dailyloginbonustest {
namespace {

using dailybonustest::DailyBonusTest;
using dailybonustest::V1Answer;
namespace V1 = features::bonuses::DailyLoginBonus;

// The names come from the feature's own constants, so the requests and scenes that the tests look
// for follow the feature when an endpoint or an address changes.
const std::string Login(V1::ApiEndPoints::UserLogin);
const std::string Collect(V1::ApiEndPoints::CollectReward);
const std::string Refuse(V1::ApiEndPoints::RefuseUnlock);
const std::string CanUnlock(V1::ApiEndPoints::CanUnlockDay);
const std::string Unlock(V1::ApiEndPoints::UnlockDay);
const std::string Layer(V1::Feature::MainLayerAddress);
const std::string Popup(V1::Feature::PopupLayerAddress);
const std::string RefuseDialog(V1::Feature::PopupRefuseUnlockAddress);

// Chains the raw rewrite and the parser, so the cases below see both steps as one. Parsing the
// text directly would skip the rewrite of an empty extras list.
V1::RequestDataResponse Read(const std::string& raw) {
    return foundation::json::Parse<V1::RequestDataResponse>(V1::EmptySubscriptionRewardsToMap(raw),
                                                            Login);
}

TEST(DailyLoginBonusReadTest, OnlyTheExactEmptyListOfExtrasIsRewrittenToAMap) {
    struct Case {
        std::string subscriptions;
        std::size_t days;
    };
    // The expected number counts days, not extras: the second case has two extras under the single
    // day "3" and so gives one entry.
    const Case cases[] = {
        {R"([])", 0},
        {R"({"3":[{"type":"dlb-chips","amount":2000},{"type":"dlb-joker","amount":1}]})", 1},
        // Only the backend's exact text is rewritten; a spaced list fails the member.
        {R"([ ])", 0},
    };
    for (const auto& c : cases) {
        V1Answer answer{.statuses = {"collected", "collectable"}};
        answer.subscriptions = c.subscriptions;
        const auto read = Read(answer.Text());
        ASSERT_TRUE(read.Data) << c.subscriptions;
        EXPECT_EQ(read.Data->SubscriptionRewards.Entries.size(), c.days) << c.subscriptions;
        // Two statuses give two rewards in each case, also where the extras member fails to read.
        // One bad member must not cost the rest of the answer.
        EXPECT_EQ(read.Data->Rewards.Entries.size(), 2u) << c.subscriptions;
    }
    const auto map = Read(V1Answer{.statuses = {"collectable"},
                                   .subscriptions = R"({"3":[{"type":"dlb-joker","amount":1}]})"}
                              .Text());
    // The size is asserted first because the next line reads element 0. A day without extras, such
    // as day 1 here, gives an empty list and not an error.
    ASSERT_EQ(map.Data->SubscriptionRewardsOf(3).size(), 1u);
    EXPECT_EQ(map.Data->SubscriptionRewardsOf(3)[0].Type, "dlb-joker");
    EXPECT_TRUE(map.Data->SubscriptionRewardsOf(1).empty());
    // The rewrite works on the text and not on a parsed tree, so it replaces the nested list as
    // well as the outer one.
    EXPECT_EQ(V1::EmptySubscriptionRewardsToMap(
                  R"({"subscriptionRewards":[],"x":{"subscriptionRewards":[]}})"),
              R"({"subscriptionRewards":{},"x":{"subscriptionRewards":{}}})");
}

TEST(DailyLoginBonusReadTest, OnlyTheExactStatusCollectableIsCollectable) {
    // The comparison is case-sensitive, unlike the second bonus, which reads its statuses in any
    // letter case. An empty status is accepted as input but does not collect.
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{"collected", "collectable"}, true},
        {{"collected", "Collectable"}, false},
        {{"collected", "COLLECTABLE"}, false},
        {{"collected", "locked"}, false},
        {{"collected", ""}, false},
    };
    // The first status is "collected" in each case, so the last one alone decides the result, and
    // it also names the case when a check fails.
    for (const auto& [statuses, collectable] : cases) {
        const auto read = Read(V1Answer{.statuses = statuses}.Text());
        ASSERT_TRUE(read.Data);
        EXPECT_EQ(read.Data->HasCollectableReward(), collectable) << statuses.back();
    }
    // Rewards keep the answer's order: the tiles take them by position.
    const auto read = Read(
        R"({"data":{"rewards":{"2":{"reward":{"amount":5},"status":"collected"},"1":{"reward":{"amount":7},"status":"locked"}}}})");
    // Day "2" stands first in the text and has the amount 5. A container sorted by key would put
    // day "1" with its 7 at the front and give the tiles the wrong rewards.
    ASSERT_EQ(read.Data->Rewards.Entries.size(), 2u);
    EXPECT_EQ(read.Data->Rewards.Entries[0].second.Reward.Amount, 5);
    // An answer without the data member leaves Data empty, so callers can tell it from an answer
    // with default values.
    EXPECT_FALSE(Read(R"({"status":200})").Data);
}

// Adds the usual steps of a layer test to the shared fixture: StartWith answers the login,
// OpenLayer runs the queue, and Tiles reaches the day tiles of the layer that came up.
class DailyLoginBonusTest : public DailyBonusTest {
protected:
    void TearDown() override {
        // The clock is static and outlives the test that set it. Without this reset the fixed time
        // of the countdown test would reach the tests that run after it.
        foundation::UnixTime::SetClock({});
        DailyBonusTest::TearDown();
    }
    // The feature, started with this answer to its login.
    V1::Feature& StartWith(const V1Answer& answer) {
        // Starting the feature sends the login, so the start has to come before the answer. The
        // start-up check has then seen the answer by the time a test goes on.
        StartV1();
        Answer(Login, answer.Text());
        return *v1;
    }
    // The main layer, opened from the queue and filled.
    V1::MainLayer* OpenLayer() {
        // The start-up check only queues the layer, so it does not show until the queue runs.
        // Shown can give null, which is why the callers assert on the result before they use it.
        scenes->StartQueue();
        auto* layer = Shown<V1::MainLayer>(Layer);
        // The layer needs some frames after it opens before its tiles hold their states. Callers
        // read the tiles right after this call.
        loop.RunFrames(12);
        return layer;
    }
    static std::vector<V1::BonusDayItem*> Tiles(V1::MainLayer& layer) {
        // The position in this list is the day minus one: element 0 is day 1 and element 6 is day
        // 7.
        return layer.layerBody->homePage->items;
    }
    // Finishes running tweens and delays (flips, particles).
    void Settle(double seconds = 3) { loop.RunFor(seconds); }
};

// One login answer and whether it should leave the main layer waiting in the queue. The name
// becomes the suffix of the test's name.
struct StartUpCase {
    std::string name;
    V1Answer answer;
    bool queued;
};

class DailyLoginBonusStartUpTest : public DailyLoginBonusTest,
                                   public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(DailyLoginBonusStartUpTest, QueuesTheLayerOnlyForACollectableOrMissedDay) {
    // An overlay already shows: a queued layer waits behind it, a forced one would replace it.
    scenes->ShowOverlayScene(Popup, core::scenes::SceneParameter("slug", std::string("x")));
    ASSERT_NE(Shown<V1::PopupLayer>(Popup), nullptr);
    StartWith(GetParam().answer);
    ASSERT_TRUE(v1->Data());
    EXPECT_EQ(v1->Data()->ModifiedBy, V1::ModifiedBy::Login);
    // The two checks belong together: the layer must be in the queue and must not be open. The
    // popup check after them shows that the overlay was not replaced.
    EXPECT_EQ(Queued(Layer), GetParam().queued);
    EXPECT_FALSE(Open(Layer));
    EXPECT_NE(Shown<V1::PopupLayer>(Popup), nullptr);
    // The whole key list is compared, so a key added to the login body fails here just as a
    // missing one does.
    EXPECT_EQ(BodyKeys(Login), (std::vector<std::string>{"deviceId", "sessionId"}));
}

// The "Missed" case has no collectable status, so its layer is queued because of the missed day
// alone. "OnlyCollected" has neither reason and queues nothing.
INSTANTIATE_TEST_SUITE_P(
    StartUp, DailyLoginBonusStartUpTest,
    ::testing::Values(StartUpCase{"OnlyCollected", {.statuses = {"collected", "locked"}}, false},
                      StartUpCase{"Collectable",
                                  {.statuses = {"collected", "collectable"}, .currentDay = 2},
                                  true},
                      StartUpCase{"Missed",
                                  {.statuses = {"collected", "collected", "locked"},
                                   .currentDay = 3,
                                   .dayMissed = true,
                                   .price = 5},
                                  true}),
    [](const auto& param) { return param.param.name; });

TEST_F(DailyLoginBonusTest, AnswersWithoutDataOrFailedOnesChangeNothing) {
    StartV1();
    Answer(Login, R"({"status":200})");
    EXPECT_FALSE(v1->Data());
    // The login sent by the start is already answered, so a second one is needed for the failing
    // answer. Its callback is left empty.
    v1->SendUserLoginRequest({});
    Answer(Login, dailybonustest::ServerError, 500);
    EXPECT_FALSE(v1->Data());
    // With no data held, the queries must still give plain answers: nothing queued, nothing
    // collectable and a countdown of zero.
    EXPECT_FALSE(Queued(Layer));
    EXPECT_FALSE(v1->HasCollectableReward());
    EXPECT_EQ(v1->TimeUntilNextCollect(), std::chrono::seconds(0));
}

TEST_F(DailyLoginBonusTest, TheCountdownRunsOnTheDeviceClock) {
    using std::chrono::seconds;
    // Makes a clock that stands still at one second. The inner lambda copies the number, as the
    // clock is called long after this one has returned.
    const auto at = [](long long unix) {
        return [unix] { return std::chrono::system_clock::time_point(seconds(unix)); };
    };
    // The clock is set before the start, so the feature reads the manual time from its first use
    // on.
    foundation::UnixTime::SetClock(at(1'000'000));
    StartWith({.statuses = {"collected"}, .nextLoginTimestamp = 1'003'600});
    // The countdown is the next login minus now: 1,003,600 - 1,000,600 = 3000 seconds. At
    // 1,010,000 the difference would be -6400, and the result stays at 0.
    const std::pair<long long, long long> cases[] = {
        {1'000'000, 3600}, {1'000'600, 3000}, {1'003'600, 0}, {1'010'000, 0}};
    for (const auto& [now, left] : cases) {
        // Only the clock moves between the cases and no new answer arrives, so the remaining time
        // has to be worked out on each call and not kept from the login.
        foundation::UnixTime::SetClock(at(now));
        EXPECT_EQ(v1->TimeUntilNextCollect(), seconds(left)) << now;
    }
}

TEST_F(DailyLoginBonusTest, TilesShowLockedMissedCollectedAndUnlockedWithTheirArt) {
    // Day 2 is both "collected" and the missed current day. The missed flag wins for that tile,
    // while the other collected days keep their state.
    StartWith({.statuses = {"collected", "collected", "collectable", "collected", "locked", "x",
                            "collected"},
               .currentDay = 2,
               .dayMissed = true,
               .price = 5});
    auto* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    const auto tiles = Tiles(*layer);
    // The count is asserted because the loop below uses the same index for the seven expected
    // states.
    ASSERT_EQ(tiles.size(), 7u);
    using S = V1::TileState;
    // Days 5 and 6 have the statuses "locked" and "x" and are still drawn as Unlocked. The Locked
    // state belongs to tiles without a reward, which a later test covers.
    const std::vector<S> states = {S::Collected, S::Missed,   S::Unlocked, S::Collected,
                                   S::Unlocked,  S::Unlocked, S::Collected};
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->State(), states[i]) << i + 1;
        // The locked picture is numbered from 1, so the tile at index 0 uses the picture of day 1.
        EXPECT_EQ(tiles[i]->LockedImageAddress(),
                  "dailyloginbonus/sprites/tile_locked_day" + std::to_string(i + 1));
    }
    // Only the exact status collects, though "x" is drawn like a collectable day.
    EXPECT_TRUE(tiles[2]->IsCollectable());
    EXPECT_FALSE(tiles[5]->IsCollectable());
    EXPECT_EQ(tiles[1]->missedState->BackgroundAddress(), "dailyloginbonus/sprites/tile_missed");
    // The background depends on state and on position: tiles 1 and 7 are both collected, but the
    // seventh has a variant of its own.
    EXPECT_EQ(tiles[0]->unlockedState->BackgroundAddress(), "dailyloginbonus/sprites/tile_default");
    EXPECT_EQ(tiles[6]->unlockedState->BackgroundAddress(),
              "dailyloginbonus/sprites/tile_default_day7");
    EXPECT_EQ(tiles[2]->unlockedState->BackgroundAddress(),
              "dailyloginbonus/sprites/tile_unlocked");
    // A collected tile ignores taps through its disabled button, while the collectable one must
    // accept them.
    EXPECT_FALSE(tiles[0]->unlockedState->button->Interactable());
    EXPECT_TRUE(tiles[2]->unlockedState->button->Interactable());
}

TEST_F(DailyLoginBonusTest, TheHeaderFollowsTheDataAndThePagesSlide) {
    StartWith(
        {.statuses = {"collected", "locked"}, .currentDay = 2, .dayMissed = true, .price = 5});
    auto* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    auto* subtitle = layer->layerHeader->subTitleTxt;
    EXPECT_EQ(subtitle->TranslationSlug(), std::string(V1::MainHeader::MissedDayMessageSlug));
    // The number in the text is the price from the answer, so this also checks that the amount
    // reaches the translated message.
    EXPECT_EQ(subtitle->TextField()->GetText(), "Missed! 5 jokers");
    // New data is put in directly, without a request, to show that the open header follows each
    // change. This answer has no missed day, so the missed message has to give way.
    v1->UpdateFeatureData(V1::ModifiedBy::Testing,
                          Read(V1Answer{.statuses = {"collected", "collectable"}}.Text()).Data, {});
    loop.RunFrames(2);
    EXPECT_EQ(subtitle->TranslationSlug(), std::string(V1::MainHeader::CollectableMessageSlug));
    // With neither a missed nor a collectable day the header falls back to its generic message.
    v1->UpdateFeatureData(V1::ModifiedBy::Testing,
                          Read(V1Answer{.statuses = {"collected", "locked"}}.Text()).Data, {});
    loop.RunFrames(2);
    EXPECT_EQ(subtitle->TranslationSlug(), std::string(V1::MainHeader::GenericMessageSlug));

    // Reads the position anew on each call, as the slide changes it. The cast is to a reference,
    // so another kind of transform throws and fails the test instead of giving a null pointer.
    const auto containerX = [&] {
        return dynamic_cast<platform::ui::RectTransform&>(
                   layer->layerBody->container->GetTransform())
            .AnchoredPosition()
            .x;
    };
    // The container that holds the pages moves, and the second of running time lets the slide
    // finish. The exact values below would fail on a tween still under way.
    layer->OnTapInfo();
    Settle(1);
    EXPECT_DOUBLE_EQ(containerX(), -1000);
    EXPECT_EQ(layer->layerBody->CurrentPage(), layer->layerBody->infoPage);
    // The header shows one of its two buttons at a time: back on the info page, info on the home
    // page.
    EXPECT_TRUE(layer->layerHeader->backBtnCg->GetObject().ActiveSelf());
    EXPECT_FALSE(layer->layerHeader->infoBtnCg->GetObject().ActiveSelf());
    layer->OnTapBackToHome();
    Settle(1);
    EXPECT_DOUBLE_EQ(containerX(), 0);
    EXPECT_TRUE(layer->layerHeader->infoBtnCg->GetObject().ActiveSelf());
}

TEST_F(DailyLoginBonusTest, TilesBeyondTheRewardsAreLocked) {
    // Two rewards for seven tiles: the tiles of days 3 to 7 have nothing to show and must be
    // Locked.
    StartWith({.statuses = {"collected", "collectable"}, .currentDay = 2});
    auto* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    const auto tiles = Tiles(*layer);
    for (std::size_t i = 2; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->State(), V1::TileState::Locked) << i + 1;
        EXPECT_TRUE(tiles[i]->lockedShape->ActiveSelf()) << i + 1;
    }
    // The seventh tile has its own chips picture, and the address must be right even while the
    // tile has no reward.
    EXPECT_EQ(tiles[6]->missedState->ChipsIconAddress(), "dailyloginbonus/sprites/reward_day7");
}

TEST_F(DailyLoginBonusTest, CollectingFlipsTheTileFliesTheChipsThenTheExtrasAndCloses) {
    // The extras are keyed by day, so the "3" places them on the third tile although day 2 is the
    // one to collect. Chips together with a joker give the kind Both.
    StartWith(
        {.statuses = {"collected", "collectable", "locked"},
         .currentDay = 2,
         .subscriptions =
             R"({"3":[{"type":"dlb-chips","amount":2000},{"type":"dlb-joker","amount":1}]})"});
    auto* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    auto* home = layer->layerBody->homePage;
    const auto tiles = Tiles(*layer);
    ASSERT_EQ(home->SubscriptionTile(), tiles[2]);
    EXPECT_EQ(tiles[2]->Subscriptions(), V1::SubscriptionRewards::Both);
    EXPECT_TRUE(home->screenCollectBtn->GetObject().ActiveSelf());

    // Declared before the subscriptions that write to it, so that it outlives them: locals are
    // destroyed in reverse order.
    std::vector<std::string> order;
    // Chips are noted when they complete and extras when they start. The order "chips", "extras"
    // therefore proves that the first flight has ended before the second begins.
    auto chips = home->chipsEmitter->onComplete.SubscribeScoped([&] { order.push_back("chips"); });
    // The entry tells whether the layer is still open at that moment, so extras that fly too late
    // show up in the compared list.
    auto extras = home->mixedEmitter->animator->onStart.SubscribeScoped(
        [&] { order.push_back(Open(Layer) ? "extras" : "extras after close"); });
    auto closed = scenes->SceneRemoved.SubscribeScoped([&](const std::string& address) {
        if (address == Layer) {
            order.push_back("closed");
        }
    });
    // The second tap comes before the answer to the first and must not send another request, as
    // the count below confirms.
    Tap(*tiles[1]->unlockedState->button);
    Tap(*tiles[1]->unlockedState->button);
    // The answer becomes the held data, so it repeats the extras of day 3. They are still to fly
    // after the chips.
    Answer(Collect,
           V1Answer{
               .statuses = {"collected", "collected", "locked"},
               .currentDay = 2,
               .subscriptions =
                   R"({"3":[{"type":"dlb-chips","amount":2000},{"type":"dlb-joker","amount":1}]})"}
               .Text());
    EXPECT_EQ(Sent(Collect), 1u);
    EXPECT_EQ(v1->Data()->ModifiedBy, V1::ModifiedBy::CollectReward);
    // Halfway through the flip the tiles redraw from the answer.
    EXPECT_EQ(tiles[1]->State(), V1::TileState::Unlocked);
    ASSERT_TRUE(loop.RunUntil([&] { return tiles[1]->State() == V1::TileState::Collected; }, 1));
    EXPECT_FALSE(tiles[1]->unlockedState->IsFaceShowing());
    EXPECT_FALSE(home->screenCollectBtn->GetObject().ActiveSelf());
    // Nothing taps the close button in this test: the layer has to close by itself once the extras
    // have flown.
    EXPECT_TRUE(UntilClosed(Layer));
    EXPECT_EQ(order, (std::vector<std::string>{"chips", "extras", "closed"}));
    EXPECT_TRUE(tiles[2]->unlockedState->subscriptionHolder->GetObject().ActiveSelf());
}

TEST_F(DailyLoginBonusTest, ExtrasOfUnknownTypesFlyNothingAndTheLayerStays) {
    StartWith({.statuses = {"collectable", "locked"},
               .subscriptions = R"({"2":[{"type":"dlb-gems","amount":3}]})"});
    auto* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    // The tile does have an entry for its day, but none of its types is known, so it counts as
    // having no extras.
    EXPECT_EQ(Tiles(*layer)[1]->Subscriptions(), V1::SubscriptionRewards::None);
    Tap(*Tiles(*layer)[0]->unlockedState->button);
    Answer(Collect, V1Answer{.statuses = {"collected", "locked"},
                             .subscriptions = R"({"2":[{"type":"dlb-gems","amount":3}]})"}
                        .Text());
    // Ten seconds give an automatic close time to happen. After a collect with no extras at all
    // the layer does close, as the next test shows; here the unknown extra keeps it open.
    Settle(10);
    EXPECT_TRUE(Open(Layer));
}

TEST_F(DailyLoginBonusTest, ClosingCollectsFirstAsksTheRefuseDialogOnAMissedDayElseCloses) {
    StartWith({.statuses = {"collected", "collectable"}, .currentDay = 2});
    auto* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    // On a collectable day the close tap sends the collect instead of closing. The layer stays
    // until the answer is in and then goes by itself.
    layer->OnTapClose();
    loop.RunFrames(2);
    EXPECT_EQ(Sent(Collect), 1u);
    EXPECT_TRUE(Open(Layer));
    Answer(Collect, V1Answer{.statuses = {"collected", "collected"}, .currentDay = 2}.Text());
    EXPECT_TRUE(UntilClosed(Layer));

    // The first layer is gone, so a new login brings the next state, and its callback opens the
    // layer directly instead of through the queue.
    v1->SendUserLoginRequest([this](const V1::DataResponse&) { v1->OpenMainLayer(true); });
    Answer(Login, V1Answer{.statuses = {"collected", "locked"}}.Text());
    layer = Shown<V1::MainLayer>(Layer);
    ASSERT_NE(layer, nullptr);
    layer->OnTapClose();
    EXPECT_TRUE(UntilClosed(Layer));
    // The count covers the whole test, so 1 still means the collect of the first part: this close
    // sent nothing.
    EXPECT_EQ(Sent(Collect), 1u);

    v1->SendUserLoginRequest([this](const V1::DataResponse&) { v1->OpenMainLayer(true); });
    Answer(Login,
           V1Answer{
               .statuses = {"collected", "locked"}, .currentDay = 2, .dayMissed = true, .price = 5}
               .Text());
    layer = Shown<V1::MainLayer>(Layer);
    ASSERT_NE(layer, nullptr);
    layer->OnTapClose();
    auto* dialog = Shown<V1::RefuseUnlockLayer>(RefuseDialog);
    ASSERT_NE(dialog, nullptr);
    // "No" closes the dialog only. The layer under it stays open and no refusal goes to the
    // backend, so the player can still decide.
    dialog->OnTapNo();
    EXPECT_TRUE(UntilClosed(RefuseDialog));
    EXPECT_TRUE(Open(Layer));
    EXPECT_EQ(Sent(Refuse), 0u);
}

// One decision on a missed day: what the backend allows, the jokers in the wallet and the price,
// then the expected number of unlock requests, the popup and the side of the tile.
struct MissedCase {
    std::string name;
    bool canUnlock;
    int jokers;
    std::optional<int> price;
    std::size_t unlocks;
    bool noJokerPopup;
    // The missed tile turned back to its face.
    bool face;
};

class DailyLoginBonusMissedTest : public DailyLoginBonusTest,
                                  public ::testing::WithParamInterface<MissedCase> {};

TEST_P(DailyLoginBonusMissedTest, YesOnTheMissedDayFollowsTheBackendAndTheJokers) {
    const auto& c = GetParam();
    // The wallet is filled before the feature starts, so the jokers are in place when the yes is
    // handled.
    data->User().SetWalletJoker(c.jokers);
    const V1Answer missed{.statuses = {"collected", "collected", "locked"},
                          .currentDay = 3,
                          .dayMissed = true,
                          .price = c.price};
    StartWith(missed);
    auto* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    auto* tile = Tiles(*layer)[2];
    ASSERT_EQ(tile->State(), V1::TileState::Missed);
    // The tap turns the missed tile from its face to the side with the yes and no choice. The turn
    // must be over before the choice is made.
    Tap(*tile->missedState->button);
    Settle(1);
    ASSERT_FALSE(tile->missedState->IsFaceShowing());

    tile->missedState->OnTapYes();
    loop.RunFrames(2);
    // Without a price not even the question to the backend is sent. The test ends here because
    // there is no request that the next line could answer.
    if (!c.price) {
        EXPECT_EQ(Sent(CanUnlock), 0u);
        return;
    }
    // The first part is made a std::string because two plain literals cannot be joined with +.
    // With canUnlock set, the text ends in "canUnlockDay":true}}.
    Answer(CanUnlock, std::string(R"({"status":200,"data":{"canUnlockDay":)") +
                          (c.canUnlock ? "true" : "false") + "}}");
    EXPECT_EQ(Sent(Unlock), c.unlocks);
    if (c.unlocks) {
        // The unlocked day comes back as collectable and no longer missed, so the tile changes
        // from Missed to Unlocked and the screen-wide collect button appears.
        Answer(Unlock,
               V1Answer{.statuses = {"collected", "collected", "collectable"}, .currentDay = 3}
                   .Text());
        Settle(1);
        EXPECT_EQ(tile->State(), V1::TileState::Unlocked);
        EXPECT_TRUE(tile->IsCollectable());
        EXPECT_TRUE(layer->layerBody->homePage->screenCollectBtn->GetObject().ActiveSelf());
    }
    Settle(1);
    EXPECT_EQ(Shown<V1::PopupLayer>(Popup, 1) != nullptr, c.noJokerPopup);
    EXPECT_EQ(tile->missedState->IsFaceShowing(), c.face);
    if (c.noJokerPopup) {
        // Its OK leads to the refuse dialog.
        Shown<V1::PopupLayer>(Popup)->OnTapOk();
        EXPECT_NE(Shown<V1::RefuseUnlockLayer>(RefuseDialog), nullptr);
    }
}

// A balance equal to the price is enough: 50 of 50 unlocks, while 49 of 50 sends nothing and opens
// the popup. A backend "no" stops the unlock even with enough jokers, and the popup still appears
// when they are short. The tile keeps its choice side only when the backend agrees and the jokers
// are short.
INSTANTIATE_TEST_SUITE_P(
    Decisions, DailyLoginBonusMissedTest,
    ::testing::Values(MissedCase{"CanUnlockWithJustEnough", true, 50, 50, 1, false, true},
                      MissedCase{"CanUnlockOneShort", true, 49, 50, 0, true, false},
                      MissedCase{"CannotUnlockWithEnough", false, 50, 50, 0, false, true},
                      MissedCase{"CannotUnlockOneShort", false, 49, 50, 0, true, true},
                      MissedCase{"NoPrice", true, 50, std::nullopt, 0, false, false}),
    [](const auto& param) { return param.param.name; });

TEST_F(DailyLoginBonusTest, ARefusedUnlockReloadsTheLayerWhichCollectsByItselfOnce) {
    StartWith({.statuses = {"collected", "collected", "locked"},
               .currentDay = 3,
               .dayMissed = true,
               .price = 5});
    auto* layer = OpenLayer();
    ASSERT_NE(layer, nullptr);
    auto* tile = Tiles(*layer)[2];
    // "No" on the tile is not final: it opens the dialog, and only the "yes" there sends the
    // refusal.
    tile->missedState->OnTapNo();
    auto* dialog = Shown<V1::RefuseUnlockLayer>(RefuseDialog);
    ASSERT_NE(dialog, nullptr);
    dialog->OnTapYes();
    loop.RunFrames(2);
    // The refusal starts the calendar over: day 1 is collectable again and the rest is locked.
    Answer(Refuse, V1Answer{.statuses = {"collectable", "locked", "locked"}}.Text());
    EXPECT_EQ(v1->Data()->ModifiedBy, V1::ModifiedBy::RefuseUnlock);
    // The reloaded copy takes the layer's place and collects once, by itself.
    ASSERT_TRUE(loop.RunUntil([&] { return Sent(Collect) == 1; }, 10));
    // The flag is static and shared by the layers, so it must be cleared once it has been used.
    // Otherwise the next layer to open would collect as well.
    EXPECT_FALSE(V1::Feature::IsAutoCollect());
    Answer(Collect, V1Answer{.statuses = {"collected", "locked", "locked"}}.Text());
    EXPECT_TRUE(UntilClosed(Layer));
    // The extra time gives a second automatic collect the chance to appear before the count is
    // checked.
    Settle(2);
    EXPECT_EQ(Sent(Collect), 1u);
}

TEST_F(DailyLoginBonusTest, APopupClosedWithoutOkDropsItsActions) {
    StartWith(
        {.statuses = {"collected", "locked"}, .currentDay = 2, .dayMissed = true, .price = 5});
    int noJokerOks = 0;
    v1->OpenNoJokerPopup([&] { ++noJokerOks; });
    auto* first = Shown<V1::PopupLayer>(Popup);
    ASSERT_NE(first, nullptr);
    // Closes the popup without its OK, so the action given to it must not run now or later.
    first->CloseScene();
    ASSERT_TRUE(UntilClosed(Popup));

    // The second popup has no action of its own. If the first one's action were still held, this
    // OK would raise the counter.
    v1->OpenBrokenChainPopup({});
    auto* second = Shown<V1::PopupLayer>(Popup);
    ASSERT_NE(second, nullptr);
    second->OnTapOk();
    EXPECT_TRUE(UntilClosed(Popup));
    EXPECT_EQ(noJokerOks, 0);
    EXPECT_FALSE(Open(RefuseDialog));

    // The counterpart: with OK tapped the action does run, which shows that the zero above was not
    // due to a counter that never works.
    v1->OpenNoJokerPopup([&] { ++noJokerOks; });
    Shown<V1::PopupLayer>(Popup)->OnTapOk();
    EXPECT_EQ(noJokerOks, 1);
}

TEST_F(DailyLoginBonusTest, PopupsWithoutTheirParameterCloseAtOnce) {
    StartWith({.statuses = {"collected"}});
    scenes->ShowPopupScene(Popup);
    EXPECT_TRUE(UntilClosed(Popup));
    // The dialog does get a map here, but its only callback is empty. That has to count as
    // missing, and the dialog closes like the popup without a parameter.
    scenes->ShowPopupScene(
        RefuseDialog, core::scenes::SceneParameter(
                          "callbacks", V1::RefuseUnlockLayer::Callbacks{{"tapYesCallback", {}}}));
    EXPECT_TRUE(UntilClosed(RefuseDialog));
}

TEST_F(DailyLoginBonusTest, ABrokenChainShowsItsPopupOverTheLayer) {
    StartWith({.statuses = {"collectable", "locked"}, .brokenChain = true});
    // The popup comes with the layer, so the layer is opened first; the broken chain does not stop
    // it from showing.
    ASSERT_NE(OpenLayer(), nullptr);
    auto* popup = Shown<V1::PopupLayer>(Popup);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->popupDescription->TranslationSlug(),
              std::string(V1::Feature::BrokenChainSlug));
}

TEST_F(DailyLoginBonusTest, ALayerOpenedWithoutDataLogsInItselfWithoutTheStartChecks) {
    StartV1();
    Answer(Login, dailybonustest::ServerError, 500);
    ASSERT_FALSE(v1->Data());
    // No data is held after the failed login, so the opened layer sends a login of its own, which
    // is the one answered below.
    v1->OpenMainLayer(true);
    auto* layer = Shown<V1::MainLayer>(Layer);
    ASSERT_NE(layer, nullptr);
    // The flag, the collectable day and the broken chain would give the start checks something to
    // do. Neither a popup nor a collect may follow, as this login only fills the layer.
    V1::Feature::SetIsAutoCollect(true);
    Answer(Login, V1Answer{.statuses = {"collectable"}, .brokenChain = true}.Text());
    loop.RunFrames(12);
    EXPECT_EQ(Tiles(*layer)[0]->State(), V1::TileState::Unlocked);
    EXPECT_FALSE(Open(Popup));
    EXPECT_EQ(Sent(Collect), 0u);
}

TEST(DailyLoginBonusTargetTest, TheAnimationTargetFollowsTheLanguage) {
    // The two Portuguese locales have different targets, so the region counts and not just the
    // language. "hu" shows that a locale without a region works too.
    const std::pair<std::string, double> cases[] = {
        {"en-GB", -57}, {"pt-BR", 141.5}, {"pt-PT", -209.2}, {"de-DE", -3},
        {"hu", 147.16}, {"ja-JP", 0},     {"ro-RO", -289}};
    for (const auto& [locale, x] : cases) {
        EXPECT_DOUBLE_EQ(V1::HomePage::AnimationTargetX(locale), x) << locale;
    }
}

}  // namespace
}  // namespace dailyloginbonustest
