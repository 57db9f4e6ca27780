// The second daily login bonus's feature and main scene on a manual clock: what start-up
// opens for each get answer, what a failed get leaves for the level roadmap, the callback's
// order, the collection with a double tap, and the scene's close after the collect animation.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "features/bonuses/dailyloginbonus/DailyBonusFixture.h"
#include "features/bonuses/dailyloginbonusv2/AnimationManager.h"
#include "features/bonuses/dailyloginbonusv2/CalendarEntry.h"
#include "features/bonuses/dailyloginbonusv2/DailyLoginBonusV2Requests.h"
#include "features/bonuses/dailyloginbonusv2/MainScene.h"
#include "features/bonuses/dailyloginbonusv2/NextReward.h"
#include "features/bonuses/dailyloginbonusv2/Teaser.h"
#include "ui/effects/FountainAnimation.h"

namespace dailyloginbonusv2featuretest {
namespace {

using dailybonustest::DailyBonusTest;
using dailybonustest::V2Answer;
namespace V2 = features::bonuses::DailyLoginBonusV2;

const std::string Get(V2::ApiEndPoints::Get);
const std::string Collect(V2::ApiEndPoints::Collect);
const std::string Scene(V2::Feature::MainSceneAddress);

// An answer and its data are separate things: a 200 without data counts as an answer but holds no
// data, while a failed request leaves neither.
struct GetCase {
    std::string name;
    std::string answer;
    int status;
    bool opens;
    bool hasResponseData;
    bool hasData;
};

class DailyLoginBonusV2StartUpTest : public DailyBonusTest,
                                     public ::testing::WithParamInterface<GetCase> {};

TEST_P(DailyLoginBonusV2StartUpTest, OpensTheSceneOnceForACollectableDay) {
    const auto& c = GetParam();
    int opened = 0;
    // Subscribed before the start, since the scene may open during it. Activations are counted
    // because a check for an open scene would not notice a second opening.
    auto activated = scenes->SceneActivated.SubscribeScoped(
        [&](const std::string& address) { opened += address == Scene ? 1 : 0; });
    StartV2();
    Answer(Get, c.answer, c.status);
    loop.RunFor(2);
    EXPECT_EQ(opened, c.opens ? 1 : 0);
    EXPECT_EQ(v2->HasResponseData(), c.hasResponseData);
    EXPECT_EQ(v2->DataResponse().has_value(), c.hasData);
    EXPECT_EQ(BodyKeys(Get), (std::vector<std::string>{"deviceId", "sessionId"}));
}

// "SeveralCollectable" has three collectable days in three spellings and must still open the scene
// only once. The answers without a collectable day open nothing but do count as received.
INSTANTIATE_TEST_SUITE_P(
    Answers, DailyLoginBonusV2StartUpTest,
    ::testing::Values(
        GetCase{"OneCollectable", V2Answer({"collected", "collected", "collectable", "locked"}),
                200, true, true, true},
        GetCase{"SeveralCollectable", V2Answer({"collectable", "Collectable", "COLLECTABLE"}), 200,
                true, true, true},
        GetCase{"NoneCollectable", V2Answer({"collected", "locked"}), 200, false, true, true},
        GetCase{"NoRewards", R"({"status":200,"data":{"currentDay":2}})", 200, false, true, true},
        GetCase{"NoData", R"({"status":200})", 200, false, true, false},
        GetCase{"Failed", dailybonustest::ServerError, 500, false, false, false}),
    [](const auto& param) { return param.param.name; });

TEST_F(DailyBonusTest, AnAnswerWithoutDataKeepsTheHeldDataAndACallbackThatThrowsIsLogged) {
    StartV2();
    Answer(Get, V2Answer({"collected", "locked"}, 4));
    int calls = 0;
    // The second get is answered without data. The callback must not run, and the day 4 of the
    // first answer has to stay.
    v2->SendGetBonusRequest([&](const V2::Data&) { ++calls; });
    Answer(Get, R"({"status":200})");
    ASSERT_TRUE(v2->DataResponse());
    EXPECT_EQ(v2->DataResponse()->CurrentDay, 4);
    EXPECT_EQ(calls, 0);

    // The held data is replaced before the callback runs, so a callback that asks the feature sees
    // the new day and not the old one.
    v2->SendCollectBonusRequest([&](const V2::Data& data) {
        ++calls;
        EXPECT_EQ(v2->DataResponse()->CurrentDay, data.CurrentDay);
        // The exception must stop inside the feature: it ends up as one log line, and the new day
        // 5 is kept all the same.
        throw std::runtime_error("boom");
    });
    Answer(Collect, V2Answer({"collected", "collected"}, 5));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(v2->DataResponse()->CurrentDay, 5);
    EXPECT_EQ(Lines("DailyLoginBonusV2: callback failed: boom"), 1u);
}

TEST_F(DailyBonusTest, TwoTapsSendOneCollectAndTheSceneClosesFiveSecondsAfterItsAnimation) {
    StartV2();
    Answer(Get, V2Answer({"collected", "collected", "collectable", "locked"}));
    auto* scene = Shown<V2::MainScene>(Scene);
    ASSERT_NE(scene, nullptr);
    loop.RunFor(2);
    auto* card = scene->CollectableEntry();
    ASSERT_NE(card, nullptr);
    // Indexes count from 1: the third status is the collectable one, so the card is 3 and the next
    // reward is 4.
    EXPECT_EQ(card->Index(), 3);
    ASSERT_TRUE(scene->NextReward());
    EXPECT_EQ(scene->NextReward()->Index, 4);
    // Both taps come before the answer, so the card or its scene has to drop the second one. One
    // request is the expected total.
    card->OnTap();
    card->OnTap();
    loop.RunFrames(2);
    EXPECT_EQ(Sent(Collect), 1u);
    Answer(Collect, V2Answer({"collected", "collected", "collected", "locked"}));
    EXPECT_TRUE(scene->Collected());
    EXPECT_TRUE(scene->teaser->ShowsComeBack());
    EXPECT_EQ(scene->teaser->nextReward->GetObject().Name(), "Next Reward 4");
    // A chips reward plays the chips animation and leaves the other one off. The joker test below
    // covers the opposite choice.
    EXPECT_TRUE(scene->animationManager->chipsRewardAnimation->GetObject().ActiveSelf());
    EXPECT_FALSE(scene->animationManager->rewardAnimation->GetObject().ActiveSelf());
    // The collect animation lasts 2 s; the scene stays 5 s after it.
    loop.RunFor(6.5);
    // After 6.5 s the scene is still there, as 2 s of animation and 5 s of waiting make 7. One
    // more second is enough for it to close.
    EXPECT_TRUE(Open(Scene));
    EXPECT_TRUE(UntilClosed(Scene, 1));
}

TEST_F(DailyBonusTest, ACollectBeforeThePanelHasFlownInStillClosesTheScene) {
    StartV2();
    Answer(Get, V2Answer({"collected", "collectable"}, 2));
    auto* scene = Shown<V2::MainScene>(Scene);
    ASSERT_NE(scene, nullptr);
    // Makes sure that the early case is really tested: once the panel has flown in, the rest would
    // only repeat the normal collect.
    ASSERT_FALSE(scene->animationManager->IsInitialized());
    scene->CollectableEntry()->OnTap();
    Answer(Collect, V2Answer({"collected", "collected"}, 2));
    EXPECT_TRUE(UntilClosed(Scene, 8));
}

TEST_F(DailyBonusTest, WithoutACollectableDayTheCardsEnterAndNothingPlays) {
    StartV2();
    Answer(Get, V2Answer({"collected", "locked"}));
    // Start-up opens nothing for this answer, so the test opens the scene itself.
    v2->OpenMainScene();
    auto* scene = Shown<V2::MainScene>(Scene);
    ASSERT_NE(scene, nullptr);
    loop.RunFor(2);
    // With no card to collect the animation manager is not set up. The intro is refused with a log
    // line, and the scene does not scroll.
    EXPECT_FALSE(scene->animationManager->IsInitialized());
    EXPECT_EQ(Lines("Cannot play intro animation, AnimationManager is not initialized."), 1u);
    EXPECT_FALSE(scene->LastScrollDuration());
    ASSERT_EQ(scene->Entries().size(), 2u);
    // Taps on locked and collected cards only play their own feedback, and no collect is sent for
    // either.
    scene->Entries()[1]->OnTap();
    scene->Entries()[0]->OnTap();
    EXPECT_EQ(scene->Entries()[1]->LockedPlays(), 1);
    EXPECT_EQ(scene->Entries()[0]->CheckMarkBounces(), 1);
    EXPECT_EQ(Sent(Collect), 0u);
    // A second opening while the scene is loaded is turned down with a log line instead of loading
    // a copy.
    v2->OpenMainScene();
    EXPECT_EQ(Lines("dailyloginbonusv2/Scenes/MainScene is loaded already"), 1u);
}

TEST_F(DailyBonusTest, ALastCollectableJokerDayFliesItsPictureAndKeepsTheStreakTeaser) {
    StartV2();
    // Day 2 is the last in the calendar, so there is no next reward to announce. The teaser type
    // in the answer then decides the picture, before and after the collect.
    Answer(Get, R"({"status":200,"data":{"currentDay":2,"teaser":"multiplier","rewards":{
        "1":{"reward":{"type":"chips","amount":"1000"},"status":"collected"},
        "2":{"reward":{"type":"Joker","amount":"2"},"status":"collectable"}}}})");
    auto* scene = Shown<V2::MainScene>(Scene);
    ASSERT_NE(scene, nullptr);
    loop.RunFor(2);
    auto* card = scene->CollectableEntry();
    ASSERT_NE(card, nullptr);
    // The type held is not the answer's own text: "Joker" is turned into another name while
    // reading.
    EXPECT_EQ(card->Reward().Reward.Type, "rudevavjoker");
    EXPECT_EQ(card->GetObject().Name(), "Bonus 2");
    EXPECT_FALSE(scene->NextReward());
    EXPECT_EQ(scene->teaser->Picture(), "dailyloginbonusv2/images/teaser/multiplier/teaser_en");
    EXPECT_EQ(scene->animationManager->ParticlePicture(), card->RewardAddress());
    // Needed beside the comparison above, which would also hold if both addresses were empty.
    EXPECT_FALSE(card->RewardAddress().empty());
    card->OnTap();
    Answer(Collect, V2Answer({"collected", "collected"}, 2));
    EXPECT_FALSE(scene->teaser->ShowsComeBack());
    EXPECT_TRUE(scene->animationManager->rewardAnimation->GetObject().ActiveSelf());
}

TEST(DailyLoginBonusV2TeaserTest, ThePictureFollowsTheTeaserType) {
    // The address is built from the type alone, so it can be checked without a scene. Between the
    // types only the folder changes.
    EXPECT_EQ(V2::Teaser::PictureAddress(V2::TeaserType::NextReward),
              "dailyloginbonusv2/images/teaser/nextreward/teaser_en");
    EXPECT_EQ(V2::Teaser::PictureAddress(V2::TeaserType::Preview),
              "dailyloginbonusv2/images/teaser/preview/teaser_en");
}

}  // namespace
}  // namespace dailyloginbonusv2featuretest
