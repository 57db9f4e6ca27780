// The extra bets against the backend emulator: playing joker-sevens loads the event's data and
// shows the tab, a tap on the tab opens the panel, its stepping and switch reach the emulator,
// and the rounds of the game session push a miss and a win that the panel animates.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/UserData.h"
#include "core/feature/Teaser.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/extrabets/ExtraBetsEvent.h"
#include "features/lobby/extrabets/ExtraBetsGameTeaser.h"
#include "features/lobby/extrabets/ExtraSwapButton.h"
#include "features/lobby/play/PlayScene.h"
#include "features/lobby/playteasers/GameTeaser.h"
#include "features/lobby/playteasers/TabTeaserList.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"
#include "ui/RewardItem.h"
#include "ui/teasers/DefaultTeaser.h"

namespace extrabetsintegration {
namespace {

using features::lobby::ExtraBets::Event;
using features::lobby::ExtraBets::Teasers::GameTeaser;

// Drives the started app against the emulator and reads the outcome in three places: the views,
// the lines written for the player and the emulator's request log. A test boots, waits until the
// event is active, enters a game's play scene and then works on the panel. The static finders look
// the scene, tab and panel up anew on each call, so a condition polled by RunUntil sees the views
// as they stand at that moment and gets null while they are missing.
class ExtraBetsIntegrationTest : public apptest::StartUpTest {
protected:
    void SetUp() override {
        // The base set-up comes first, and the events are ended before a test calls Boot, so the
        // app starts with them already over.
        StartUpTest::SetUp();
        // The game's only tab is the extra bets' one: the races', the win ladder's and both
        // calendars' would stand beside it.
        sim.Post("/__sim/events", R"({"ended": ["slot-race-helmets", "gem-race-classic", )"
                                  R"("biggest-winner2-1", "plus-calendar-spring", "dbc-spring"]})");
    }

    // Null when the current play scene is missing or of another type. App() is used unchecked, so
    // call it only after Boot.
    static features::lobby::PlayScene* Play() {
        return dynamic_cast<features::lobby::PlayScene*>(App()->Scenes()->PlayScene());
    }
    // Null until the play scene stands, has its teaser slot and that slot's active view is this
    // panel, which is why the polling conditions test Panel() before reading from it.
    static GameTeaser* Panel() {
        auto* play = Play();
        auto* slot = play ? play->gameTeaser.Get() : nullptr;
        return slot ? dynamic_cast<GameTeaser*>(slot->ActiveView()) : nullptr;
    }
    // The extra bets' tab in the play scene.
    static ui::DefaultTeaser* TabView() {
        // The scene is found by its path; a missing handle and a handle without a scene both end
        // in null, so the caller can simply poll again.
        const auto* handle =
            App()->Scenes()->FindSceneHandle(core::scenes::ScenesManager::PlayScenePath());
        auto* scene = handle ? handle->Scene() : nullptr;
        if (!scene) {
            return nullptr;
        }
        for (auto* view : scene->FindComponents<ui::DefaultTeaser>(false)) {
            // Both checks are needed: the event also has a panel teaser, so the event alone would
            // not single out the tab.
            if (view->AssociatedTeaserable() == Event::Instance() &&
                view->AssociatedTeaser()->Type() == core::feature::TeaserType::Tab) {
                return view;
            }
        }
        return nullptr;
    }
    // Compares whole lines, prefix included: "Extra bets: 50000" would not match "[player] Extra
    // bets: 50000 off". A line known only in part needs a search of its own, as in the refusal
    // test.
    bool Saw(const std::string& line) const {
        return std::find(player.begin(), player.end(), "[player] " + line) != player.end();
    }
    // The bodies of the emulator's settings calls, in order.
    std::vector<foundation::json::Value> SetBodies() const {
        // The log is fetched and parsed on each call, so the result covers the calls made up to
        // now and must be read after the awaited answer.
        const auto log = foundation::json::Value::Parse(sim.Log());
        std::vector<foundation::json::Value> bodies;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            if (log.At(i)["path"].AsString() == "/extra-bets/event/settings/set") {
                bodies.push_back(log.At(i)["json"]);
            }
        }
        return bodies;
    }
    // Returns false without clicking when the target has no point on the screen. That makes it
    // usable as a RunUntil condition, which retries until one tap lands and then stops.
    bool Tap(const platform::engine::Object& target) {
        const auto point = platform::ui::EventSystem::ScreenPointOf(target);
        if (!point) {
            return false;
        }
        // The event system is created by the first tap and kept for the later ones of the same
        // test.
        if (!events) {
            events = &platform::engine::Object::Create("EventSystem")
                          .AddComponent<platform::ui::EventSystem>();
        }
        events->ClickAt(*point);
        return true;
    }
    // The "win" of 0 does not decide the extra bet's outcome: the test below sends the same body
    // twice and gets a miss, then a win.
    void Round() {
        const std::string userId = App()->Data()->User().Id();
        const auto round = sim.Post("/__sim/round", R"({"userId": ")" + userId + R"(", "win": 0})");
        // A failed ASSERT leaves only this helper, not the test that called it; the response body
        // in the message tells why the emulator declined.
        ASSERT_EQ(round.status, 200) << round.body;
    }

    platform::ui::EventSystem* events = nullptr;
};

TEST_F(ExtraBetsIntegrationTest, PlayingAnExtraBetGameOpensThePanelWhoseChangesAndRoundsArrive) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    // The null check lets the polling begin before the event object exists.
    ASSERT_TRUE(RunUntil([] { return Event::Instance() && Event::Instance()->IsActive(); }));
    auto game = App()->Data()->Games().GetGame("joker-sevens");
    ASSERT_TRUE(game);
    App()->Scenes()->GoToPlayScene(game, 500);

    // The data of the game arrives and the tab shows; a tap on it opens the panel.
    ASSERT_TRUE(RunUntil([] { return TabView() != nullptr; }))
        << ::testing::PrintToString(RequestPaths());
    // The count is exact, so a second load on entering the same game would fail here.
    EXPECT_EQ(CountRequests("/extra-bets/event/get"), 1u);
    EXPECT_EQ(Event::Instance()->GameSlug(), "joker-sevens");
    EXPECT_TRUE(Saw("Extra bets: 10000 off")) << ::testing::PrintToString(player);
    // Finding the tab is not enough to tap it, so the look-up and the tap are repeated together
    // until the tap has a point to land on.
    ASSERT_TRUE(RunUntil([this] {
        auto* tab = TabView();
        return tab && Tap(tab->GetObject());
    }));
    ASSERT_TRUE(RunUntil([] { return Panel() && Panel()->betSizeTxt->GetText() == "10000"; }));

    // One step up and the switch on, each answered by the emulator's state.
    Panel()->IncreaseBetSize();
    // Waiting for this line before tapping the switch keeps the two settings calls apart, so their
    // order in the log is certain.
    ASSERT_TRUE(RunUntil([this] { return Saw("Extra bets: 50000 off"); }))
        << ::testing::PrintToString(player);
    ASSERT_TRUE(Tap(Panel()->swapButton->GetObject()));
    ASSERT_TRUE(RunUntil([] { return Panel()->backgroundOn->ActiveSelf(); }));
    EXPECT_TRUE(Saw("Extra bets: 50000 on"));
    const auto bodies = SetBodies();
    // Each call carries the whole setting, not just the change: the step sends 50000 with the
    // switch still off, the tap sends the same 50000 with it on.
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["betSize"].AsInt64(), 50000);
    EXPECT_FALSE(bodies[0]["isActive"].AsBool());
    EXPECT_EQ(bodies[1]["betSize"].AsInt64(), 50000);
    EXPECT_TRUE(bodies[1]["isActive"].AsBool());
    EXPECT_EQ(bodies[1]["gameSlug"].AsString(), "joker-sevens");

    // The session's first round misses, the second wins ten times the size.
    Round();
    ASSERT_TRUE(RunUntil([this] { return Saw("Extra bets: missed"); }));
    // The player's line and the marker are awaited separately, because the panel spins before it
    // shows the outcome.
    ASSERT_TRUE(RunUntil([] { return Panel()->missedReward->ActiveSelf(); }));
    Round();
    // The amount is the size times ten, 50000 * 10 = 500000. The reward view and its content are
    // checked for null first, since the condition is polled before the win is drawn.
    ASSERT_TRUE(RunUntil([] {
        const auto* reward = Panel()->reward.Get();
        return reward && reward->GetObject().ActiveSelf() && reward->Reward() &&
               reward->Reward()->Amount() == 500000;
    })) << ::testing::PrintToString(player);
    EXPECT_FALSE(Panel()->missedReward->ActiveSelf());
    // Two rounds were played but one entry is expected, as the miss adds nothing to the history.
    EXPECT_EQ(Event::Instance()->GetLatestRewards().size(), 1u);
    ExpectNoSecretInOutput();
}

TEST_F(ExtraBetsIntegrationTest, ARefusedSettingKeepsThePanelOnTheEmulatorsState) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([] { return Event::Instance() && Event::Instance()->IsActive(); }));
    App()->Scenes()->GoToPlayScene(App()->Data()->Games().GetGame("jumbo-fortune"), 500);
    ASSERT_TRUE(RunUntil([] { return TabView() != nullptr; }));
    // Opens the panel directly; the way through the tab is covered by the test above.
    Play()->ShowGameTeaser(*Event::Instance());
    ASSERT_TRUE(RunUntil([] { return Panel() && Panel()->betSizeTxt->GetText() == "10000"; }));

    // Set only after the panel shows its data, so the load succeeds and the refusal meets the
    // settings call alone.
    sim.Scenario("extra-bets-set-fails");
    Panel()->IncreaseBetSize();
    // The new size is drawn at once, before the answer; the wait that follows sees it fall back
    // from 50000 to 10000.
    EXPECT_EQ(Panel()->betSizeTxt->GetText(), "50000");
    ASSERT_TRUE(RunUntil([] { return Panel()->betSizeTxt->GetText() == "10000"; }))
        << ::testing::PrintToString(RequestPaths());
    // Only a lower bound, so the test does not settle whether a refused call is sent again.
    EXPECT_GE(CountRequests("/extra-bets/event/settings/set"), 1u);
    EXPECT_TRUE(RunUntil([&] {
        // Searches for a part of the line, because the text around it is not fixed here.
        return std::any_of(player.begin(), player.end(), [](const std::string& line) {
            return line.find("Extra bets: change refused") != std::string::npos;
        });
    })) << "a script can tell the refusal";
}

}  // namespace
}  // namespace extrabetsintegration
