// The scratch card: the pause (triggers while paused, one get when it ends), the card type's
// scene, a collected card, a reopened card, the check marks with and without the triple
// bonus, a broken tile that still ends the card, and the reward keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/SerializedReward.h"
#include "features/bonuses/magicbonuswheel/MagicWheelFixture.h"
#include "features/bonuses/scratchcard/BaseScene.h"
#include "features/bonuses/scratchcard/BuyDeluxeScene.h"
#include "features/bonuses/scratchcard/ScratchCardContent.h"
#include "features/bonuses/scratchcard/ScratchCardFeature.h"
#include "features/bonuses/scratchcard/Tile.h"
#include "foundation/assets/SkinableText.h"

namespace scratchcardtest {
namespace {

namespace ThreeLuckySymbols = features::bonuses::ThreeLuckySymbols;
using platform::engine::Object;
using ThreeLuckySymbols::BaseScene;
using Card = ThreeLuckySymbols::Feature;

// A card answer: state, type, revealed tiles; tile `broken` (if any) has no prize.
std::string CardAnswer(const std::string& status, const std::string& type,
                       const std::vector<int>& revealed, long long triple = 0, int broken = -1) {
    // Tile i is worth (i + 1) * 100 chips, so tile 0 holds 100 and tile 8 holds 900. Differing
    // amounts let a test tell from a total which tiles were counted.
    std::string fields;
    for (int i = 0; i < 9; ++i) {
        fields += std::string(i ? "," : "") +
                  (i == broken ? R"({"item":"","chips":0,"jokers":0})"
                               : R"({"item":"symbol-horseshoe","chips":)" +
                                     std::to_string((i + 1) * 100) + R"(,"jokers":0})");
    }
    // The indices keep the order given by the caller, and an empty vector yields an empty JSON
    // list, as for a new card.
    std::string list;
    for (const int index : revealed) {
        list += (list.empty() ? "" : ",") + std::to_string(index);
    }
    // The triple bonus travels as "firstPriceChips"; 0 stands for a card without one.
    return R"({"status":200,"matchThreeCard":{"status":")" + status + R"(","type":")" + type +
           R"(","firstPriceChips":)" + std::to_string(triple) + R"(,"revealed":[)" + list +
           R"(],"fields":[)" + fields + R"(],"key":[]}})";
}

// Types are matched exactly: "Chips" with a capital falls through to the invalid path, just like
// the unknown "prize".
TEST(ScratchCardRules, TheTypeChoosesTheSceneAndTheCheckMarksFollowTheTripleBonus) {
    const struct {
        const char* type;
        std::string_view path;
    } types[] = {{"chips", Card::DefaultScenePath},
                 {"joker", Card::JokerScenePath},
                 {"deluxe-chips", Card::DeluxeChipsScenePath},
                 {"deluxe-joker", Card::DeluxeJokerScenePath},
                 {"prize", Card::InvalidScenePath},
                 {"Chips", Card::InvalidScenePath}};
    for (const auto& c : types) {
        EXPECT_EQ(Card::ScenePathFor(c.type), c.path) << c.type;
    }
    // The marks share a span of two seconds. Three marks are 2/3 of a second apart; a triple bonus
    // adds a fourth and shortens the step to 2/4, giving 0, 0.5, 1.0 and 1.5. The vectors are
    // compared without a tolerance.
    EXPECT_EQ(BaseScene::CheckmarkDelays(0), (std::vector<double>{0, 2.0 / 3, 4.0 / 3}));
    EXPECT_EQ(BaseScene::CheckmarkDelays(5000), (std::vector<double>{0, 0.5, 1.0, 1.5}));
}

// Five spellings end as the one key, including the final key itself, so handling a key twice does
// no harm. A foreign key such as "chips" passes through unchanged.
TEST(ScratchCardRules, TheCardsRewardKeysEndAsTheBlueCard) {
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {{"match_three", "matchthree_blue"},     {"matchthree", "matchthree_blue"},
                 {"matchthreecard", "matchthree_blue"},  {"matchthree_blue", "matchthree_blue"},
                 {"matchthreechips", "matchthree_blue"}, {"chips", "chips"}};
    // The feature is used here without an object or start-up, so HandleReward must not depend on
    // either.
    Card card;
    for (const auto& c : cases) {
        // HandleReward rewrites the key in place, hence the copy of the table's literal.
        std::string key = c.key;
        core::data::SerializedReward reward;
        card.HandleReward(key, reward);
        EXPECT_EQ(key, c.expected) << c.key;
    }
}

// Of the revealed list 1 and 2 survive: 9 and -1 lie outside the nine tiles 0 to 8, and "x" is no
// number. A bad amount such as "lots" becomes 0 but the tile keeps its place, since dropping it
// would shift the indices of those after it.
TEST(ScratchCardRules, ACardIsReadWithBadEntriesDropped) {
    const auto card = ThreeLuckySymbols::Common::ReadCard(foundation::json::Value::Parse(
        R"({"matchThreeCard":{"status":"REVEAL2","type":"chips","revealed":[1,9,-1,"x",2],)"
        R"("fields":[{"item":"a","chips":"lots"},{"item":"b","chips":5},{"item":"c","jokers":2}],)"
        R"("key":{"symbol-joker":7}}})"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Revealed, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(card->Tiles[0].Chips, 0);
    EXPECT_EQ(card->TripleSymbolBonusInfo.Joker, 7);
    // An answer that holds nothing but the status "LOST" gives no card at all, rather than one
    // with default values.
    EXPECT_FALSE(ThreeLuckySymbols::Common::ReadCard(
        foundation::json::Value::Parse(R"({"matchThreeCard":{"status":"LOST"}})")));
}

class ScratchCardTest : public magicwheeltest::MagicWheelTest {
protected:
    void RegisterContent() override { ThreeLuckySymbols::RegisterScratchCardContent({"default"}); }

    // Replaces the current heartbeat; Beat() is what raises the event with it. Tests call this
    // before StartCard(), so that start-up already finds the wanted flag.
    void Available(bool active) {
        data->SetCurrentHeartbeat(datatest::DataApp::Heartbeat(
            std::string(
                R"({"status":200,"events":[],"user":{"id":"u-1"},"matchThree":{"active":)") +
            (active ? "true" : "false") + "}}"));
    }
    // With an available card, start-up leads to a "match-three/get", which the tests answer right
    // after this call. Without one nothing is sent.
    Card& StartCard() {
        card = &Object::Create("ThreeLuckySymbols", root).AddComponent<Card>();
        card->featureName = "match-three";
        loop.RunFrame();
        Await(card->InitializeOnStartUpAsync());
        return *card;
    }
    void Beat() {
        data->HeartbeatReceived.Raise(data->CurrentHeartbeat());
        loop.RunFrames(2);
    }
    // The address varies with the card type, but the controller is expected to be a BaseScene in
    // each case. Null means that the scene was not activated within 5 seconds.
    BaseScene* Shown(std::string_view address) {
        const auto find = [&]() -> BaseScene* {
            const auto* handle = scenes->FindSceneHandle(address);
            return handle && handle->IsActivated() ? dynamic_cast<BaseScene*>(handle->Controller())
                                                   : nullptr;
        };
        loop.RunUntil([&] { return find() != nullptr; }, 5);
        return find();
    }
    // Looks at scenes still waiting for their turn. Shown() cannot see those, because it asks for
    // an activated scene.
    bool Queued(std::string_view address) const {
        const auto& queue = scenes->OverlayQueue();
        return std::any_of(queue.begin(), queue.end(),
                           [&](const auto& item) { return item->Address == address; });
    }
    Card* card = nullptr;
};

// Three triggers arrive during the pause, two heartbeats and one Init(). They must neither send
// anything at once nor add up: the end of the pause sends a single get.
TEST_F(ScratchCardTest, TriggersWhilePausedSendNothingAndTheEndOfThePauseSendsOne) {
    Available(false);
    StartCard();
    Beat();
    EXPECT_EQ(Sent("match-three/get"), 0u) << "no card available";
    Available(true);
    card->SetIsPaused(true);
    Beat();
    Beat();
    card->Init();
    EXPECT_EQ(Sent("match-three/get"), 0u);
    card->SetIsPaused(false);
    loop.RunFrames(2);
    EXPECT_EQ(Sent("match-three/get"), 1u);
    // Ending a pause that is already over is no trigger, so the count stays at 1.
    card->SetIsPaused(false);
    loop.RunFrames(2);
    EXPECT_EQ(Sent("match-three/get"), 1u);
}

TEST_F(ScratchCardTest, AGetAnswerQueuesItsTypesSceneOnceOrNothingForACollectedOrUnknownCard) {
    scenes->ShowOverlayScene(std::string(Card::DefaultScenePath));  // holds the queue
    loop.RunFrames(5);
    Available(true);
    StartCard();
    // A collected card is stored, as its state shows, but gets no scene.
    backend->Answer("match-three/get", CardAnswer("COLLECTED", "joker", {0, 1, 2}));
    EXPECT_FALSE(Queued(Card::JokerScenePath));
    EXPECT_EQ(card->Data()->State, ThreeLuckySymbols::State::Collected);

    // The same new card arrives twice while its scene is still waiting, and the second answer must
    // not queue it again.
    for (int i = 0; i < 2; ++i) {
        card->Init();
        backend->Answer("match-three/get", CardAnswer("NEW", "joker", {}));
    }
    EXPECT_EQ(std::count_if(scenes->OverlayQueue().begin(), scenes->OverlayQueue().end(),
                            [](const auto& item) { return item->Address == Card::JokerScenePath; }),
              1);
    // The unknown type is logged instead of opening a scene, yet the card is still stored. That
    // makes "prize" the previous type that the answer without a card has to leave alone.
    card->Init();
    backend->Answer("match-three/get", CardAnswer("NEW", "prize", {}));
    EXPECT_EQ(Lines("Match3 - InvalidScenePath not implemented yet! Type: prize"), 1u);
    card->Init();
    backend->Answer("match-three/get", R"({"status":200})");
    EXPECT_EQ(card->Data()->Type, "prize") << "a get without a card keeps the previous one";
}

TEST_F(ScratchCardTest, AReopenedCardShowsItsTurnedTilesAndACollectableOneCollects) {
    Available(true);
    StartCard();
    backend->Answer("match-three/get", CardAnswer("REVEAL2", "chips", {4, 7}));
    auto* scene = Shown(Card::DefaultScenePath);
    ASSERT_NE(scene, nullptr);
    // The two tiles come back turned without any tap. They fill the partial wins at index 0 and 1,
    // so index 2 stays hidden, and a card already begun shows no tutorial.
    EXPECT_EQ(scene->TurnedCount(), 2);
    EXPECT_TRUE(scene->tiles[4]->UserRevealed());
    EXPECT_FALSE(scene->tutorial->ActiveSelf());
    EXPECT_TRUE(scene->bonusHeader->ActiveSelf());
    EXPECT_TRUE(scene->partialWins[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(scene->partialWins[2]->GetObject().ActiveSelf());

    // The third tile makes the card collectable, and the answer brings a triple bonus of 900 that
    // the first answer did not have.
    scene->OnTileClicked(scene->tiles[0]->GetObject());
    backend->Answer("match-three/reveal", CardAnswer("COLLECTABLE", "chips", {4, 7, 0}, 900));
    EXPECT_EQ(Body("match-three/reveal")["field"].AsInt64(), 0);
    // Three tiles are scratched, so six remain, and they turn one step after another once the
    // end-of-game delay is over. The extra second is slack; after it all nine count as turned.
    loop.RunFor(BaseScene::EndOfGameDelay + 6 * BaseScene::PostRevealStep + 1);
    EXPECT_EQ(scene->TurnedCount(), 9);
    // The tap comes before the collect request is checked, and the reveal count below must stay at
    // 1. The collect itself goes out by its delay, without a tap.
    scene->OnTileClicked(scene->tiles[1]->GetObject());
    loop.RunFor(BaseScene::CollectDelay + 0.1);
    EXPECT_EQ(Sent("match-three/reveal"), 1u) << "a collectable card takes no tap";
    ASSERT_EQ(Sent("match-three/collect"), 1u);
    backend->Answer("match-three/collect", CardAnswer("COLLECTED", "chips", {4, 7, 0}, 900));
    EXPECT_TRUE(scene->winScreen->ActiveSelf());
    // The total is 500 for tile 4, 800 for tile 7, 100 for tile 0 and the bonus of 900, together
    // 2300. The six tiles turned at the end must not add to it.
    EXPECT_NE(scene->totalChips->GetText().find("2300"), std::string::npos)
        << scene->totalChips->GetText();
    // With the bonus the fourth mark is due at 1.5 seconds, so 1.6 is just past it. Index 3 would
    // stay unused on a card without a bonus.
    loop.RunFor(1.6);
    EXPECT_TRUE(scene->checkmarks[3]->ActiveSelf());
}

// Tile 5 has no item, chips or jokers. It is logged once but must still count as turned: a count
// stuck at 8 would mean a card that never looks complete.
TEST_F(ScratchCardTest, ACardWithABrokenTileStillEndsAndCollects) {
    Available(true);
    StartCard();
    backend->Answer("match-three/get", CardAnswer("COLLECTABLE", "chips", {0, 1, 2}, 0, 5));
    auto* scene = Shown(Card::DefaultScenePath);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Lines("Failed to restore data for tile 5"), 1u);
    EXPECT_EQ(scene->TurnedCount(), 9);
    loop.RunFor(BaseScene::CollectDelay + 0.5);
    EXPECT_EQ(Sent("match-three/collect"), 1u);
    // The collect fails, and the scene has to close all the same so that the player is not left on
    // a finished card.
    backend->Answer("match-three/collect",
                    R"({"status":500,"errors":[{"code":500,"message":"x"}]})", 500);
    EXPECT_TRUE(loop.RunUntil([&] { return !scenes->IsSceneOpen(Card::DefaultScenePath); }, 5))
        << "a failed collect closes the scene";
}

// Tile 3 is tapped but the answer names tile 6. The mismatch is logged and the tapped tile turns
// anyway, so the player's tap does not go unanswered.
TEST_F(ScratchCardTest, ARevealAnswerWithoutTheTappedTileStillTurnsIt) {
    Available(true);
    StartCard();
    backend->Answer("match-three/get", CardAnswer("NEW", "chips", {}));
    auto* scene = Shown(Card::DefaultScenePath);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->tutorial->ActiveSelf());
    scene->OnTileClicked(scene->tiles[3]->GetObject());
    backend->Answer("match-three/reveal", CardAnswer("REVEAL1", "chips", {6}));
    loop.RunFor(0.5);
    EXPECT_EQ(Lines("Requested tile not in reveal response"), 1u);
    EXPECT_TRUE(scene->tiles[3]->IsTurned());
}

TEST_F(ScratchCardTest, TheDeluxeShopBuysTheConfirmedOptionAndFetchesTheNewCard) {
    // With no card available start-up sends no get, so the one counted at the end must come from
    // the purchase. It also shows that this fetch does not wait for a heartbeat to announce the
    // card.
    Available(false);
    StartCard();
    scenes->ShowOverlayScene(std::string(ThreeLuckySymbols::BuyDeluxeScene::SceneAddress));
    backend->Answer("match-three-deluxe/get",
                    R"({"status":200,"Data":{"shopItems":[)"
                    R"({"itemId":"d-1","ChipsPrice":50000,"MaxChips":500000},)"
                    R"({"itemId":"d-2","ChipsPrice":80000,"MaxChips":0,"MaxJokers":50}]}})");
    // Shown() returns a BaseScene, so the shop's controller is looked up by hand, with the handle
    // and the cast checked before use.
    const auto* handle = scenes->FindSceneHandle(ThreeLuckySymbols::BuyDeluxeScene::SceneAddress);
    ASSERT_NE(handle, nullptr);
    auto* shop = dynamic_cast<ThreeLuckySymbols::BuyDeluxeScene*>(handle->Controller());
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->Options());
    // The answer holds two options, so index 2 is just past the end and must be ignored without
    // opening the popup.
    shop->OnOptionButtonClicked(2);
    EXPECT_FALSE(shop->confirmPopup->ActiveSelf()) << "no third option";
    shop->OnOptionButtonClicked(1);
    EXPECT_TRUE(shop->confirmPopup->ActiveSelf());
    // rfind with position 0 tests for a prefix: the text must begin with the price of the second
    // option, 80000, grouped in thousands.
    EXPECT_EQ(shop->confirmationDescription->GetText().rfind("<nobr>80 000</nobr>\n", 0), 0u)
        << shop->confirmationDescription->GetText();
    shop->ConfirmBuy();
    loop.RunFrames(2);
    // The purchase must name the option chosen before the popup, the one at index 1, and not the
    // first in the list.
    EXPECT_EQ(Body("match-three-deluxe/buy")["itemId"].AsString(), "d-2");
    backend->Answer("match-three-deluxe/buy", R"({"status":200})");
    EXPECT_EQ(Sent("match-three/get"), 1u);
    EXPECT_TRUE(loop.RunUntil(
        [&] { return !scenes->IsSceneOpen(ThreeLuckySymbols::BuyDeluxeScene::SceneAddress); }, 5));
}

}  // namespace
}  // namespace scratchcardtest
