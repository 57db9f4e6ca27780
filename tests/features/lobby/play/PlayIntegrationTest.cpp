// The play road against the backend emulator: a tap on a tile sends "play" twice, the
// emulator's game page loads and shows, and the lobby comes back; a game page that answers
// 404 leaves the loading transition up with its home button and a notice; the top bar's home
// button and the back key lead home from a shown page.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/Game.h"
#include "core/scenes/IBaseSceneTransition.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/play/PlayScene.h"
#include "features/lobby/play/PlaySceneWebView.h"
#include "platform/engine/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "ui/BaseSceneTransition.h"
#include "ui/DefaultButton.h"

namespace playintegration {
namespace {

using features::lobby::PlayScene;

// The static lookups fetch the scene handle anew on each call, so no test keeps a pointer to a
// play scene or web view across a scene change. The two text helpers differ: PlayerSaw wants a
// whole line, Logged is content with a part of one.
class PlayIntegrationTest : public apptest::StartUpTest {
protected:
    // Starts the client, waits for the lobby and taps the game's tile.
    void TapTile(const std::string& slug) {
        Boot();
        // A failing ASSERT returns from TapTile alone, and the macro compiles only in a function
        // that returns void. The caller then goes on to its own wait for the page.
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        const auto* handle = App()->Scenes()->FindSceneHandle("lobby/scenes/Lobby");
        features::lobby::GameIcons::GameIcon* tile = nullptr;
        // The tile is taken only when its game is bound and it has a point on the screen in the
        // same check. The click below dereferences that point without another test, so both
        // conditions have to stay in this wait.
        ASSERT_TRUE(RunUntil([&] {
            for (auto* icon :
                 handle->Scene()->FindComponents<features::lobby::GameIcons::GameIcon>(false)) {
                if (icon->Game() && icon->Game()->Slug() == slug &&
                    platform::ui::EventSystem::ScreenPointOf(icon->GetObject())) {
                    tile = icon;
                    return true;
                }
            }
            return false;
        }));
        // The click needs an event system to go through. The home button case later reaches for
        // EventSystem::Current(), so it too relies on TapTile having run first.
        auto& events = platform::engine::Object::Create("EventSystem")
                           .AddComponent<platform::ui::EventSystem>();
        events.ClickAt(*platform::ui::EventSystem::ScreenPointOf(tile->GetObject()));
    }
    // Gives null while the play scene has no handle or its controller is of another type. Tests
    // that dereference the result directly do so after a wait has shown that the scene is there.
    static PlayScene* Play() {
        auto* scenes = App()->Scenes();
        const auto* handle = scenes->FindSceneHandle(core::scenes::ScenesManager::PlayScenePath());
        return handle ? dynamic_cast<PlayScene*>(handle->Controller()) : nullptr;
    }
    static bool PageShown() {
        auto* play = Play();
        auto* view = play ? play->WebView() : nullptr;
        // ActiveInHierarchy also demands that the parents are active, so a page under a hidden
        // parent counts as not shown.
        return view && view->GetObject().ActiveInHierarchy();
    }
    bool PlayerSaw(const std::string& text) const {
        // The "[player] " prefix is added here and the whole line compared, so callers pass the
        // exact text without the prefix.
        return std::find(player.begin(), player.end(), "[player] " + text) != player.end();
    }
    bool Logged(const std::string& text) const {
        return std::any_of(logs.begin(), logs.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
};

TEST_F(PlayIntegrationTest, ATileLeadsToTheGamePageAndBackToTheLobby) {
    // Without the leaderboard's, the races', the win ladder's and both calendars' tabs beside the
    // game only the task chest's tab (120 wide) stands beside it.
    sim.Post("/__sim/events",
             R"({"ended": ["personal-rudevavs-leaderboard-1", "slot-race-helmets", )"
             R"("gem-race-classic", "biggest-winner2-1", "plus-calendar-spring", "dbc-spring"]})");
    TapTile("spin-city");
    ASSERT_TRUE(RunUntil(&PageShown)) << ::testing::PrintToString(player);
    // The count is taken once the page shows: one request for the tap and one for the play scene.
    // A third would mean that a session was asked for again.
    EXPECT_EQ(CountRequests("/play"), 2u);
    EXPECT_EQ(Play()->Game()->Slug(), "spin-city");
    EXPECT_TRUE(RunUntil([&] {
        return PlayerSaw("Game page: " + sim.BaseUrl() + "/static/games/index.html");
    })) << ::testing::PrintToString(player);
    // The game's address may carry the session token, so the lines written for the player must
    // leave out the query.
    for (const auto& line : player) {
        EXPECT_EQ(line.find("token="), std::string::npos) << line;
    }
    // The page covers the rest of the screen, letterboxed to the game's 4:3.
    ASSERT_TRUE(RunUntil(
        [] {
            // On a screen of 1920 by 1080 the tab leaves 1800 units of width. A 4:3 page 1080 high
            // is 1440 wide, so 360 remain, 180 on either side. The left edge is therefore 120 +
            // 180 = 300.
            return Play()->WebView()->Native2DWebView()->Rect() ==
                   platform::device::ScreenRect{120 + 180, 0, 1440, 1080};
        },
        2))
        << ::testing::PrintToString(Play()->WebView()->Native2DWebView()->Rect().x);

    Play()->ReturnToLobby();
    ASSERT_TRUE(RunUntil([] { return App()->Scenes()->IsLobbySceneActive(); }));
    // The scene's handle and controller outlive the return to the lobby. Only the active state and
    // the web view are gone.
    EXPECT_FALSE(Play()->IsActive());
    EXPECT_EQ(Play()->WebView(), nullptr);
}

TEST_F(PlayIntegrationTest, TheHomeButtonAndTheBackKeyLeadFromTheGameToTheLobby) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    struct Way {
        const char* name;
        std::function<void()> leave;
    };
    const std::vector<Way> ways = {
        {"home button",
         [] {
             platform::engine::Object* button = nullptr;
             for (auto* found : Play()->Scene()->FindComponents<ui::DefaultButton>()) {
                 if (found->GetObject().Name() == PlayScene::HomeButtonName) {
                     button = &found->GetObject();
                 }
             }
             // ASSERT needs a void return, which the std::function<void()> signature gives. It
             // leaves only this lambda, and the lobby wait after it then fails as well.
             ASSERT_NE(button, nullptr);
             const auto point = platform::ui::EventSystem::ScreenPointOf(*button);
             ASSERT_TRUE(point);
             platform::ui::EventSystem::Current()->ClickAt(*point);
         }},
        {"back key", [] { platform::input::Input::SetKey(platform::input::Key::Escape, true); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // TapTile boots the client again in each round, so both ways start from a fresh tap on the
        // tile.
        TapTile("spin-city");
        ASSERT_TRUE(RunUntil(&PageShown)) << ::testing::PrintToString(player);
        way.leave();
        ASSERT_TRUE(RunUntil([] { return App()->Scenes()->IsLobbySceneActive(); }));
        // The key stays down until the lobby is active and is released here, so that a held Escape
        // cannot reach into a later round or test.
        platform::input::Input::SetKey(platform::input::Key::Escape, false);
        EXPECT_FALSE(Play()->IsActive());
    }
}

TEST_F(PlayIntegrationTest, AGamePageThatFailsLeavesTheTransitionWithItsHomeButton) {
    // The scenario is set before TapTile, because the boot, the tap and the page load all follow
    // from that call.
    sim.Scenario("game-page-fails");
    TapTile("spin-city");
    ASSERT_TRUE(RunUntil([] {
        auto* play = Play();
        auto* view = play ? play->WebView() : nullptr;
        return view && view->LastLoadFailed();
    })) << ::testing::PrintToString(player);
    auto* transition = dynamic_cast<ui::BaseSceneTransition*>(Play()->Transition());
    ASSERT_NE(transition, nullptr);
    // The home button is waited for apart from the failure, as it need not be up in the frame in
    // which the load fails.
    ASSERT_TRUE(RunUntil([&] { return transition->homeButton->ActiveInHierarchy(); }, 8));
    EXPECT_TRUE(transition->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(PageShown());
    EXPECT_TRUE(Logged("WebView loading failed: " + sim.BaseUrl() + "/static/games/index.html"));
    for (const auto& line : logs) {
        if (line.find("WebView") != std::string::npos) {
            EXPECT_EQ(line.find("token="), std::string::npos) << line;
        }
    }
    // The success line must be absent as well: a failed page may not be announced as loaded first.
    EXPECT_TRUE(std::none_of(player.begin(), player.end(), [](const std::string& line) {
        return line.find("Game page:") != std::string::npos;
    }));
    EXPECT_TRUE(
        PlayerSaw("Game page failed to load: " + sim.BaseUrl() + "/static/games/index.html"))
        << ::testing::PrintToString(player);
    ASSERT_NE(Play()->pageFailedNotice.Get(), nullptr);
    EXPECT_TRUE(Play()->pageFailedNotice->ActiveInHierarchy());

    // The handler is called directly, so this part checks the way home and not the hit test of the
    // button.
    transition->OnHomeButtonTap();
    ASSERT_TRUE(RunUntil([] { return App()->Scenes()->IsLobbySceneActive(); }));
    // Leaving also switches the notice off, otherwise it would still be up when the next game
    // starts.
    EXPECT_FALSE(Play()->pageFailedNotice->ActiveSelf());
}

}  // namespace
}  // namespace playintegration
