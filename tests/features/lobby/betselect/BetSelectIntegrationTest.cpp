// The bet-select popup on a game's road against the backend emulator: a tap on a tile sends
// "play", the popup of the session's rudevav shows the session's bets, and a tap on one of
// them goes to the play scene with that game and bet; the joker popup first sells the spins
// through "playJokerRudevav", then offers the bets.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/ScriptedPlayer.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/scenes/IPlayScene.h"
#include "features/lobby/betselect/BetOption.h"
#include "features/lobby/betselect/BetSelectContent.h"
#include "features/lobby/betselect/JokerRudevavBetSelect.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"

namespace betselectintegration {
namespace {

constexpr const char* MegaPopup = "megarudevav/scenes/MegaRudevavBetSelect";

class BetSelectIntegrationTest : public apptest::StartUpTest {
protected:
    bool Saw(const std::string& line) const {
        return std::find(player.begin(), player.end(), "[player] " + line) != player.end();
    }

    // Taps the object as a finger would; false while it is not on the screen.
    bool Tap(const platform::engine::Object& target) {
        const auto point = platform::ui::EventSystem::ScreenPointOf(target);
        if (!point) {
            return false;
        }
        if (!events) {
            events = &platform::engine::Object::Create("EventSystem")
                          .AddComponent<platform::ui::EventSystem>();
        }
        events->ClickAt(*point);
        return true;
    }

    template <class T>
    static std::vector<T*> ShownIn(const std::string& address) {
        const auto* handle = App()->Scenes()->FindSceneHandle(address);
        auto* scene = handle ? handle->Scene() : nullptr;
        return scene ? scene->template FindComponents<T>(false) : std::vector<T*>{};
    }

    // The "/play" bodies the emulator received, in order.
    std::vector<foundation::json::Value> PlayBodies() const {
        const auto log = foundation::json::Value::Parse(sim.Log());
        std::vector<foundation::json::Value> bodies;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            if (log.At(i)["path"].AsString() == "/play") {
                bodies.push_back(log.At(i)["json"]);
            }
        }
        return bodies;
    }

    platform::ui::EventSystem* events = nullptr;
};

TEST_F(BetSelectIntegrationTest, ATileOpensThePopupOfItsRudevavAndABetStartsTheGame) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    const std::string lobby(core::scenes::ScenesManager::LobbySceneAddress);
    ASSERT_TRUE(RunUntil([&] {
        for (auto* tile : ShownIn<features::lobby::GameIcons::GameIcon>(lobby)) {
            if (tile->Game() && tile->Game()->Slug() == "book-of-vantaro") {
                return Tap(tile->GetObject());
            }
        }
        return false;
    }));

    // The game's mega rudevav counts from 1 000; the emulator suggests 1, 2, 5, 10 and 25 times
    // the game's minimum bet of 100.
    ASSERT_TRUE(RunUntil([this] {
        return Saw(std::string("Bet select: ") + MegaPopup +
                   " | 100, 200, 500, 1000 (rudevav), 2500 (rudevav)");
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/play"), 1u);

    const auto bets = ShownIn<features::lobby::BetOption>(MegaPopup);
    ASSERT_EQ(bets.size(), 5u);
    ASSERT_TRUE(Tap(bets[2]->GetObject()));
    ASSERT_TRUE(RunUntil([] {
        auto* play = App()->Scenes()->PlayScene();
        return play && play->IsActive() && !App()->Scenes()->IsSceneOpen(MegaPopup);
    })) << ::testing::PrintToString(player);
    EXPECT_EQ(App()->Scenes()->PlayScene()->Game()->Slug(), "book-of-vantaro");
    // The play scene asks for the game session with the chosen bet.
    ASSERT_TRUE(RunUntil([this] { return PlayBodies().size() == 2; }))
        << ::testing::PrintToString(RequestPaths());
    const auto second = PlayBodies()[1];
    EXPECT_EQ(second["minBet"].AsInt64(), 500);
    EXPECT_EQ(second["defaultBet"].AsInt64(), 500);
}

TEST_F(BetSelectIntegrationTest, TheJokerPopupSellsTheSpinsAndThenOffersTheBets) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    App()->Data()->Games().GetGame("joker-sevens")->Play();
    const std::string popup(features::lobby::JokerRudevavBetSelectAddress);
    ASSERT_TRUE(RunUntil([&] { return App()->Scenes()->IsSceneOpen(popup); }));
    const auto select = [&]() -> features::lobby::JokerRudevavBetSelect* {
        const auto shown = ShownIn<features::lobby::JokerRudevavBetSelect>(popup);
        return shown.empty() ? nullptr : shown.front();
    };
    // Shown, and the buy button is what a finger there would hit.
    ASSERT_TRUE(RunUntil([&] {
        const auto* handle = App()->Scenes()->FindSceneHandle(popup);
        return handle && handle->IsActivated() && select() &&
               app::ScriptedPlayer::IsHit(select()->buySpinsButton->GetObject());
    }));
    EXPECT_FALSE(select()->InActiveView()) << "the spins are not bought yet";

    ASSERT_TRUE(Tap(select()->buySpinsButton->GetObject()));
    ASSERT_TRUE(RunUntil([&] {
        return Saw("Bet select: " + popup + " | 100, 200, 500, 1000, 2500");
    })) << ::testing::PrintToString(player);
    const auto log = foundation::json::Value::Parse(sim.Log());
    std::vector<std::string> slugs;
    for (std::size_t i = 0; i < log.Size(); ++i) {
        if (log.At(i)["path"].AsString() == "/playJokerRudevav") {
            slugs.push_back(log.At(i)["json"]["slug"].AsString());
        }
    }
    EXPECT_EQ(slugs, std::vector<std::string>{"joker-sevens"});

    ASSERT_TRUE(Tap(select()->ShownOptions()[1]->GetObject()));
    ASSERT_TRUE(RunUntil([this] { return PlayBodies().size() == 2; }))
        << ::testing::PrintToString(RequestPaths());
    EXPECT_EQ(PlayBodies()[1]["defaultBet"].AsInt64(), 200);
}

}  // namespace
}  // namespace betselectintegration
