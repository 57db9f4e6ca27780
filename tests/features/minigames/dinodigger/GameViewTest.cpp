// The digging side view and its tab as the content builds them: the sub-view follows the
// game's status, the intro plays only on the way from the waiting view to the map, a game
// after a summary starts on a cleared map, the summary's button and shop button guard their
// popups, and the tab shows the stage, the shovels and its badge by status.

#include <gtest/gtest.h>

#include <string>

#include "content/SceneSkeleton.h"
#include "features/bonuses/useractions/EventWorldFixture.h"
#include "features/minigames/dinodigger/DinoDiggerContent.h"
#include "features/minigames/dinodigger/DinoDiggerEvent.h"
#include "features/minigames/dinodigger/GameHeader.h"
#include "features/minigames/dinodigger/GameRewardView.h"
#include "features/minigames/dinodigger/GameTeaser.h"
#include "features/minigames/dinodigger/MapController.h"
#include "features/minigames/dinodigger/RewardLayer.h"
#include "features/minigames/dinodigger/ShopLayer.h"
#include "features/minigames/dinodigger/SoundController.h"
#include "features/minigames/dinodigger/TabTeaser.h"
#include "features/minigames/dinodigger/Tile.h"
#include "foundation/json/JsonMapping.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/audio/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/Jukebox.h"
#include "ui/SwitchViewController.h"

namespace dinodiggerviewtest {
namespace {

namespace DinoDigger = features::minigames::DinoDigger;
namespace json = foundation::json;
using DinoDigger::Event;
using DinoDigger::GameStatus;
using DinoDigger::GameViews;
using eventworldtest::Object;

// Feeds game records and statuses into an event and checks how a side view and a tab instantiated
// from content react. Data goes in through the event's update methods, usually before the status
// that needs it, and Status then runs two frames so that the view can follow. The tab is refreshed
// by a direct call instead. The helpers build the records: Game goes through the JSON mapping,
// with a fixed total of 5 stages and one row of tiles.
DinoDigger::GameData Game(int stage, const std::string& tiles, const std::string& shop = "[]") {
    return json::Read<DinoDigger::GameData>(
        json::Value::Parse(R"({"shop": )" + shop + R"(, "stages": {"current": )" +
                           std::to_string(stage) + R"(, "total": 5, "map": [[)" + tiles + "]]}}"));
}

// Returns a bare JSON object without brackets, ready to be placed inside the map row that Game
// writes.
std::string OpenTile(int x, int y) {
    return R"({"x":)" + std::to_string(x) + R"(,"y":)" + std::to_string(y) +
           R"(,"status":"open","shape":"3-a","part":"1"})";
}

// The three stats differ from each other so that a mix-up between the summary's texts would show.
// With 0 rewards the list stays empty, which is the case without anything to collect.
DinoDigger::LastGameData LastGame(int rewards) {
    DinoDigger::LastGameData last;
    last.Stats = {7, 4, 3};
    for (int i = 0; i < rewards; ++i) {
        DinoDigger::RewardData chips;
        chips.Type = "chips";
        chips.Amount = "100";
        last.Rewards.push_back(chips);
    }
    return last;
}

class GameViewTest : public eventworldtest::EventWorldTest {
protected:
    void RegisterContent() override { DinoDigger::RegisterDinoDiggerContent({"default"}); }
    std::vector<std::string> Channels() const override {
        return {"dino-digger", "mapi", "overlay", "subviews"};
    }
    void SetUp() override {
        EventWorldTest::SetUp();
        event = &StartFeature<Event>("dino-digger");
        // The view comes from the registered content rather than being put together here, so its
        // references to header, map and summary are the authored ones.
        Object* object =
            platform::engine::Instantiate(content::RegistryAddress(Event::GameTeaserPath), root);
        ASSERT_NE(object, nullptr);
        view = object->GetComponent<DinoDigger::GameTeaser>();
        ASSERT_NE(view, nullptr);
        // Activated and given one frame before the first status arrives.
        object->SetActive(true);
        loop.RunFrame();
    }
    // The uncovered event is static and outlives the world, so its subscribers are removed before
    // the objects they may refer to are torn down.
    void TearDown() override {
        DinoDigger::Tile::OnUncovered().Clear();
        EventWorldTest::TearDown();
    }
    void Status(GameStatus status) {
        event->UpdateGameStatus(status);
        loop.RunFrames(2);
    }
    // Looks for a switch controller whose object has the page's name below the view. It checks the
    // page that is really there, independently of the value CurrentView reports.
    bool Shows(const char* page) const {
        for (auto* sub : view->GetObject().GetComponentsInChildren<ui::SwitchViewController>()) {
            if (sub->GetObject().Name() == page) {
                return true;
            }
        }
        return false;
    }
    // A view without a jukebox or without the intro track also reads as not playing, so a false
    // result means little unless the same test also sees a true one.
    bool IntroPlaying() const {
        auto* box = view->jukebox.Get();
        auto* track =
            box ? box->GetTrack(DinoDigger::SoundController::TrackName(DinoDigger::SfxList::intro))
                : nullptr;
        return track && track->IsPlaying();
    }

    Event* event = nullptr;
    DinoDigger::GameTeaser* view = nullptr;
};

TEST_F(GameViewTest, TheSubViewFollowsTheStatusAndTheSummaryStaysOnceCollected) {
    event->UpdateGameData(Game(1, OpenTile(1, 1)));
    event->UpdateLastGameData(LastGame(1));
    // The rows run on one view, so each status starts from the page of the row before it. The last
    // row has to follow game-quit, since it checks that collecting leaves the summary in place.
    const struct {
        GameStatus status;
        GameViews view;
        const char* page;
        bool header;
    } steps[] = {
        {GameStatus::Inactive, GameViews::InactiveView, "InactiveView", false},
        {GameStatus::Pending, GameViews::PendingView, "PendingView", false},
        {GameStatus::Playing, GameViews::PlayingView, "PlayingView", true},
        {GameStatus::GameQuit, GameViews::RewardView, "RewardView", false},
        {GameStatus::RewardCollected, GameViews::RewardView, "RewardView", false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(DinoDigger::ToString(step.view)));
        Status(step.status);
        EXPECT_EQ(view->CurrentView(), step.view);
        EXPECT_TRUE(Shows(step.page));
        EXPECT_EQ(view->gameHeader->IsVisible(), step.header);
    }
    EXPECT_FALSE(Shows("PlayingView")) << "one page at a time";
}

TEST_F(GameViewTest, TheIntroPlaysOnlyFromTheWaitingViewToTheMap) {
    event->UpdateGameData(Game(1, OpenTile(1, 1)));
    Status(GameStatus::Inactive);
    Status(GameStatus::Playing);
    EXPECT_FALSE(IntroPlaying()) << "from the info panels";
    // The same change to playing now starts from the waiting view; the earlier game status and
    // data are otherwise unchanged.
    Status(GameStatus::Pending);
    Status(GameStatus::Playing);
    EXPECT_TRUE(IntroPlaying());
}

TEST_F(GameViewTest, AGameAfterASummaryStartsOnAClearedMapAndTheFirstGameDoesNot) {
    DinoDigger::DetectorData xray;
    // Two default tiles are enough, since only their number is checked later.
    xray.Tiles.resize(2);
    event->UpdateDetectorData(xray);
    event->UpdateGameData(Game(2, OpenTile(1, 1)));
    Status(GameStatus::Playing);
    ASSERT_EQ(view->mapController->CurrentStage(), 2);
    EXPECT_EQ(event->Data()->DetectorData->Tiles.size(), 2u) << "the first game keeps its x-rays";

    // The record is in place before the status that opens the summary. Passing through the summary
    // is what marks the next game as a new one.
    event->UpdateLastGameData(LastGame(0));
    Status(GameStatus::GameQuit);
    EXPECT_TRUE(view->NewGamePending());
    // The new game names only tile 2,2. Tile 1,1 is open from the old game, so it can lose that
    // state only through the clearing, not through a record of its own.
    event->UpdateGameData(Game(1, OpenTile(2, 2)));
    Status(GameStatus::Playing);
    EXPECT_FALSE(view->NewGamePending());
    // The two x-ray tiles survived the first start, so it is the start after a summary that
    // empties them.
    EXPECT_TRUE(event->Data()->DetectorData->Tiles.empty());
    // The stage goes from 2 back to 1, and the map has to take that over although it is a restart
    // and not a step forward.
    EXPECT_EQ(view->mapController->CurrentStage(), 1) << "a new game is no new stage";
    auto* first = view->mapController->GetTile({1, 1});
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->LastStatus(), DinoDigger::TileStatus::Open) << "the old game's tile reset";
}

TEST_F(GameViewTest, TheSummaryShowsTheStatsAndOffersTheRewardsOnlyWhenThereAreAny) {
    auto& summary = *view->rewardView.Get();
    // Both passes use the same status and differ only in the last-game record, so the button has
    // to follow the rewards: hidden for 0, shown for 2.
    for (const int rewards : {0, 2}) {
        SCOPED_TRACE(rewards);
        event->UpdateLastGameData(LastGame(rewards));
        Status(GameStatus::GameQuit);
        EXPECT_EQ(summary.rewardBtn->GetObject().ActiveSelf(), rewards > 0);
        EXPECT_EQ(summary.dugUpTxt->GetText(), "7");
        EXPECT_EQ(summary.discoveredTxt->GetText(), "4");
        EXPECT_EQ(summary.missedOutTxt->GetText(), "3");
    }
    // The loop ended with two rewards, so the button is active here. Raising its click event goes
    // through whatever the view subscribed to it.
    summary.rewardBtn->Clicked.Raise();
    EXPECT_NE(Shown<DinoDigger::RewardLayer>(Event::RewardLayerPath), nullptr);
}

TEST_F(GameViewTest, TheShopButtonOpensTheShopOnlyWithOffers) {
    event->UpdateGameData(Game(1, OpenTile(1, 1)));
    Status(GameStatus::Playing);
    // Game writes an empty shop list by default, so this tap has no offers to show.
    view->OnTapShop();
    EXPECT_EQ(Shown<DinoDigger::ShopLayer>(Event::ShopLayerPath, 0.5), nullptr);
    // Three offers are given because the shop has three slots and refuses a different count. The
    // record arrives while the game is running, so the button has to use the latest offers.
    event->UpdateGameData(Game(1, OpenTile(1, 1),
                               R"([{"id":"s1","type":"dino-digger-shovel","amount":1,"price":3},
                                   {"id":"s5","type":"dino-digger-shovel","amount":5,"price":12},
                                   {"id":"x1","type":"dino-digger-xray","amount":1,"price":4}])"));
    loop.RunFrames(2);
    view->OnTapShop();
    EXPECT_NE(Shown<DinoDigger::ShopLayer>(Event::ShopLayerPath), nullptr);
}

TEST_F(GameViewTest, TheHeaderAddsSpinAndBoughtShovels) {
    event->UpdateGameData(Game(1, OpenTile(1, 1)));
    // Two held spin shovels plus four bought ones make 6; the progress of 40 toward the next one
    // does not count.
    event->UpdateShovelData({40, 2, 3});
    event->UpdateUserData({1, 0, 4});
    Status(GameStatus::Playing);
    EXPECT_EQ(view->gameHeader->shovelsAmount->GetText(), "6");
    EXPECT_EQ(view->gameHeader->detectorsAmount->GetText(), "1");
}

// Builds on the view fixture, so the side view and the tab hang on the same event. The inherited
// SetUp has to run first because it sets the event and instantiates the view.
class TabTeaserTest : public GameViewTest {
protected:
    void SetUp() override {
        GameViewTest::SetUp();
        Object* object =
            platform::engine::Instantiate(content::RegistryAddress(Event::TabTeaserPath), root);
        ASSERT_NE(object, nullptr);
        tab = object->GetComponent<DinoDigger::TabTeaser>();
        ASSERT_NE(tab, nullptr);
    }
    // The switch is on the text's parent object, so the text's own state would not tell whether
    // the holder is shown.
    static bool HolderShown(const platform::engine::Ref<platform::ui::Text>& text) {
        return text->GetObject().Parent()->ActiveSelf();
    }

    DinoDigger::TabTeaser* tab = nullptr;
};

TEST_F(TabTeaserTest, TheTabShowsTheGameByStatus) {
    // Inactive has no badge, while pending and playing have one. Game-quit appears twice because
    // there the badge depends on the rewards: none with 0, shown with 1. The holders for stage and
    // shovels belong to playing alone.
    const struct {
        GameStatus status;
        int rewards;
        bool badge;
        bool holders;
    } cases[] = {
        {GameStatus::Inactive, 0, false, false}, {GameStatus::Pending, 0, true, false},
        {GameStatus::Playing, 0, true, true},    {GameStatus::GameQuit, 0, false, false},
        {GameStatus::GameQuit, 1, true, false},  {GameStatus::RewardOpen, 2, true, false},
    };
    event->UpdateGameData(Game(3, OpenTile(1, 1)));
    event->UpdateShovelData({0, 2, 3});
    event->UpdateUserData({0, 0, 1});
    for (const auto& c : cases) {
        // Folds both inputs into one number for the trace. The rewards stay below 10, so they do
        // not run into the status digit.
        SCOPED_TRACE(static_cast<int>(c.status) * 10 + c.rewards);
        event->UpdateLastGameData(LastGame(c.rewards));
        event->UpdateGameStatus(c.status);
        // The tab reads the event inside this call, so no frames have to run before the checks.
        tab->UpdateTabTeaser(*event);
        EXPECT_EQ(tab->badge->ActiveSelf(), c.badge);
        EXPECT_EQ(HolderShown(tab->stages), c.holders);
        EXPECT_EQ(HolderShown(tab->shovelsCount), c.holders);
    }
    event->UpdateGameStatus(GameStatus::Playing);
    tab->UpdateTabTeaser(*event);
    // Stage 3 comes from the record above and the 5 is the total that Game writes.
    EXPECT_EQ(tab->stages->GetText(), "3/5");
    // Two spin shovels and one bought shovel add up to 3.
    EXPECT_EQ(tab->shovelsCount->GetText(), "3");
    // A collected game keeps the badge it had.
    event->UpdateGameStatus(GameStatus::RewardCollected);
    tab->UpdateTabTeaser(*event);
    // The playing status just before had the badge on, so on is what must be kept, while the
    // holders are still switched off.
    EXPECT_TRUE(tab->badge->ActiveSelf());
    EXPECT_FALSE(HolderShown(tab->stages));
}

}  // namespace
}  // namespace dinodiggerviewtest
