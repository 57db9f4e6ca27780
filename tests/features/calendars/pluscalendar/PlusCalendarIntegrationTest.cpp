// The plus calendar against the backend emulator: the heartbeat activates it, the season
// arrives with its teasers and player line, a push changes today's progress, and the owed
// Plus rewards of the scenarios are shown one by one, with offers blocked and the scratch card
// paused, through a failed collect and a deactivation.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/OfferManager.h"
#include "core/data/UserData.h"
#include "core/feature/TeaserType.h"
#include "core/network/socket/CasinoSocket.h"
#include "features/bonuses/scratchcard/ScratchCardFeature.h"
#include "features/calendars/pluscalendar/CollectRewardScene.h"
#include "features/calendars/pluscalendar/DefaultListItem.h"
#include "features/calendars/pluscalendar/GameTeaser.h"
#include "features/calendars/pluscalendar/PlusCalendarEvent.h"
#include "features/lobby/play/PlayScene.h"
#include "features/lobby/playteasers/GameTeaser.h"
#include "features/progression/boosterinventory/BoosterInventoryScene.h"

namespace plusintegration {
namespace {

using features::calendars::PlusCalendar::CollectRewardScene;
using features::calendars::PlusCalendar::Event;
using features::calendars::PlusCalendar::GameTeaser;
using ScratchCard = features::bonuses::ThreeLuckySymbols::Feature;

// Names the scene both when looking up the popup and in the player's "Opened overlay" line.
constexpr std::string_view CollectAddress = "pluscalendardefault/scenes/CollectRewardScene";

// Boots the whole app for each test. Replies and scene loads take a varying number of frames, so
// the tests poll with RunUntil for a state and use fixed waits to show that something does not
// happen.
class PlusCalendarIntegrationTest : public apptest::StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        // The last collected stage is static and outlives a test. Resetting it to -1, the value
        // for none, keeps one test's collect from affecting the next.
        CollectRewardScene::SetLastCollectedStage(-1);
    }
    // Looks for the complete line, prefix included; a partial match does not count.
    bool PlayerWrote(const std::string& text) const {
        return std::find(player.begin(), player.end(), "[player] " + text) != player.end();
    }
    // Returns null while no popup is up, while its scene has not loaded, and once the scene has
    // begun to close. A scene on its way out therefore does not pass for a shown one.
    static CollectRewardScene* ShownCollect() {
        const auto* handle = ShownPopup(CollectAddress);
        auto* scene = handle ? handle->Scene() : nullptr;
        const auto found = scene ? scene->FindComponents<CollectRewardScene>()
                                 : std::vector<CollectRewardScene*>{};
        return found.empty() || found.front()->IsClosing() ? nullptr : found.front();
    }
    // The owed-reward scene of that stage, once it shows.
    CollectRewardScene* WaitForOwed(int stage) {
        CollectRewardScene* scene = nullptr;
        // EXPECT is used because ASSERT cannot be placed in a function that returns a value. The
        // stage number is part of the condition, so the previous stage's scene does not end the
        // wait.
        EXPECT_TRUE(RunUntil([&] {
            scene = ShownCollect();
            return scene && scene->StageNumber() == stage;
        })) << "stage "
            << stage << " " << ::testing::PrintToString(player);
        if (scene) {
            EXPECT_TRUE(scene->IsMissedRewards());
        }
        return scene;
    }
    // False also when there is no scratch card at all, so a true result proves that the card
    // exists and is paused.
    static bool Paused() {
        auto* card = ScratchCard::Instance();
        return card && card->IsPaused();
    }
    static bool OffersBlocked() { return App()->Offer() && App()->Offer()->IsBlocked(); }
    // Waits for the start-up first and then for the calendar's data, since the event can exist
    // before its data does. A scenario has to be chosen before this call to shape that first read.
    void Loaded() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([&] { return Event::Instance() && Event::Instance()->Data(); }));
    }
};

TEST_F(PlusCalendarIntegrationTest, ActivatesWithItsTeasersAndFollowsAProgressPush) {
    Loaded();
    auto* event = Event::Instance();
    EXPECT_EQ(event->Variant(), std::optional<std::string>("default"));
    // The expected text stops after the leading zero of the hours, so both 04 and 03 hours match.
    ASSERT_TRUE(RunUntil([&] {
        // The end is the emulator's start plus 2 d 4 h: a slow start shows a minute less.
        return std::any_of(player.begin(), player.end(), [](const std::string& line) {
            return line.starts_with(
                "[player] Plus calendar: stage 3 of 7 running 40% | 1 "
                "collectable | pass no | ends in 2 d 0");
        });
    })) << ::testing::PrintToString(player);
    for (const auto type : {core::feature::TeaserType::Lobby, core::feature::TeaserType::Feature,
                            core::feature::TeaserType::Tab, core::feature::TeaserType::Game}) {
        EXPECT_TRUE(event->GetTeaser(type)) << static_cast<int>(type);
    }
    EXPECT_FALSE(event->PausedScratchCard()) << "no pass, nothing owed";

    const auto pushed =
        sim.Post("/__sim/plus-calendar",
                 R"({"userId": ")" + App()->Data()->User().Id() +
                     R"(", "event": "stage-progress", "number": 3, "progress": 80})");
    ASSERT_EQ(pushed.status, 200);
    // The stage stood at 40 percent, so reading 80 shows that the push has arrived. The single
    // calendar request counted next is the one from loading.
    ASSERT_TRUE(RunUntil([&] { return event->GetStage(3)->ProgressInt == 80; }));
    EXPECT_EQ(CountRequests("/plus-calendar/calendar/get"), 1u) << "a push changes in place";
}

TEST_F(PlusCalendarIntegrationTest, OwedPlusRewardsShowOneByOneWhileOffersAndTheCardWait) {
    sim.Scenario("plus-calendar-owed");
    Loaded();
    auto* first = WaitForOwed(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(OffersBlocked());
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(PlayerWrote("Opened overlay " + std::string(CollectAddress)));
    // Gives the Plus layer two seconds in which it could start by itself. The flag must still be
    // false, because an owed reward is on screen.
    loop.RunFor(2);
    EXPECT_FALSE(Event::Instance()->PlusLayerAutoStarted()) << "the pass is held";

    // Collecting stage 1 brings up stage 2, and the card stays paused across the change. It is
    // released after the second collect, with one request sent for each stage.
    first->OnTapCollectPlusReward();
    auto* second = WaitForOwed(2);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Paused());
    second->OnTapCollectPlusReward();
    ASSERT_TRUE(RunUntil([&] { return !Paused(); })) << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/plus-calendar/calendar/plus-reward/collect"), 2u);
    // Keeps running for a while, so that a third scene appearing late would be caught.
    loop.RunFor(3);
    EXPECT_EQ(ShownCollect(), nullptr) << "nothing more is owed";
}

TEST_F(PlusCalendarIntegrationTest, AFailedCollectShowsTheSameStageAgainAtTheNextCheck) {
    sim.Scenario("plus-calendar-collect-fails");
    Loaded();
    auto* first = WaitForOwed(1);
    ASSERT_NE(first, nullptr);
    first->OnTapCollectPlusReward();
    // Waits for both signs together: the request has gone out and the popup has left the screen.
    // Either one alone could be true while the collect is still in progress.
    ASSERT_TRUE(RunUntil([&] {
        return CountRequests("/plus-calendar/calendar/plus-reward/collect") == 1u &&
               ShownPopup(CollectAddress) == nullptr;
    }));
    ASSERT_TRUE(RunUntil([&] { return CollectRewardScene::LastCollectedStage() == -1; }))
        << "the guard is cleared";
    // The reward is still owed after the failure, so the card must not be released between the two
    // showings.
    EXPECT_TRUE(Paused());
    // The next check, as the next calendar read runs it.
    Event::Instance()->CheckMissedPlusRewards(0);
    EXPECT_NE(WaitForOwed(1), nullptr);
}

TEST_F(PlusCalendarIntegrationTest, ADeactivationWhileOneShowsUnpausesTheCard) {
    sim.Scenario("plus-calendar-owed");
    Loaded();
    ASSERT_NE(WaitForOwed(1), nullptr);
    ASSERT_TRUE(Paused());
    // Ending the event on the emulator does not by itself tell the app here; the forced session
    // reload does. The reward is never collected, so the release of the card comes from the
    // deactivation.
    const auto ended = sim.Post("/__sim/events", R"({"ended": ["plus-calendar-spring"]})");
    ASSERT_EQ(ended.status, 200);
    App()->Session()->Reload(true);
    ASSERT_TRUE(RunUntil([&] { return !Event::Instance()->IsActive(); }));
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Event::Instance()->Data()) << "the calendar stays";
}

TEST_F(PlusCalendarIntegrationTest,
       TheListBesideAGameReadsAgainAndItsBoosterButtonOpensTheInventory) {
    Loaded();
    App()->Scenes()->GoToPlayScene(App()->Data()->Games().GetGame("joker-sevens"), 500);
    features::lobby::PlayScene* play = nullptr;
    // The cast gives null until the current scene is a play scene, and the tab teaser is awaited
    // as well because the list is opened from this scene next.
    ASSERT_TRUE(RunUntil([&] {
        play = dynamic_cast<features::lobby::PlayScene*>(App()->Scenes()->PlayScene());
        return play && play->tabTeaser;
    }));
    // Request counts add up from the start of the app, so the check below compares with this value
    // and expects exactly one more.
    const auto reads = CountRequests("/plus-calendar/calendar/get");
    play->ShowGameTeaser(*Event::Instance());
    GameTeaser* list = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // The slot and its view are looked up again at each poll, since neither may exist in the
        // first frames. Seven items match the emulator's seven stages.
        auto* slot = play->gameTeaser.Get();
        list = slot ? dynamic_cast<GameTeaser*>(slot->ActiveView()) : nullptr;
        return list && list->Items().size() == 7;
    }));
    EXPECT_TRUE(RunUntil([&] { return CountRequests("/plus-calendar/calendar/get") == reads + 1; }))
        << "each showing reads the calendar";
    // Items count from zero and stages from one, so index 2 holds stage 3.
    EXPECT_EQ(list->Items()[2]->InitialStage().Number, 3);

    list->OnTapBoosterButton();
    // The cast gives the null pointer its type, so that the lambda can assign the found popup to
    // it and use the result as its condition.
    const auto* handle = static_cast<const core::scenes::SceneHandle*>(nullptr);
    ASSERT_TRUE(RunUntil([&] {
        return (handle = ShownPopup("boosterinventoryv2/Scenes/BoosterInventory"));
    })) << ::testing::PrintToString(player);
    auto* inventory =
        dynamic_cast<features::progression::BoosterInventoryV2::BoosterInventoryScene*>(
            handle->Controller());
    ASSERT_NE(inventory, nullptr);
    // The category shows that the button opens the inventory at the calendar's boosters and not at
    // a general start page.
    EXPECT_EQ(inventory->StartCategory(), "plus-calendar-booster");
}

}  // namespace
}  // namespace plusintegration
