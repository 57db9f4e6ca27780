// The game search against the backend emulator: the overlay opened after start-up lists the
// emulator's "all" cluster, and taps on its keys (through the event system, as a player
// taps) filter that catalogue by name, alphabetically and in the cluster's order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/ScriptedPlayer.h"
#include "app/StartUpFixture.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/search/GameList2.h"
#include "features/lobby/search/LobbyGameSearchScene.h"
#include "features/lobby/search/RectGameIcon.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"

namespace gamesearchintegration {
namespace {

class GameSearchIntegrationTest : public apptest::StartUpTest {
protected:
    bool Saw(const std::string& line) const {
        return std::find(player.begin(), player.end(), line) != player.end();
    }
    bool SawStart(const std::string& start) const {
        return std::any_of(player.begin(), player.end(),
                           [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

    // Taps each object by name the way the scripted player does; true when all were tapped.
    bool Tap(const std::vector<std::string>& names) {
        // As the client's runner: the scenes bring no event system of their own.
        if (!platform::ui::EventSystem::Current()) {
            loop.Scenes()
                .SurvivorScene()
                .CreateObject("EventSystem")
                .AddComponent<platform::ui::EventSystem>();
        }
        std::vector<app::PlayStep> steps;
        for (const auto& name : names) {
            steps.push_back(app::PlayScript::Tap(name));
        }
        std::vector<std::string> lines;
        app::ScriptedPlayer tapper(
            std::move(steps), [&lines](const std::string& line) { lines.push_back(line); }, {});
        const bool finished = RunUntil([&tapper] {
            tapper.Tick();
            return tapper.Finished();
        });
        EXPECT_TRUE(finished && tapper.ExitCode() == 0) << ::testing::PrintToString(lines);
        return finished && tapper.ExitCode() == 0;
    }
};

TEST_F(GameSearchIntegrationTest, TheSceneFiltersTheEmulatorsCatalogue) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    const std::string address = features::lobby::LobbyGameSearchScene::Address;
    App()->Scenes()->ShowOverlayScene(address);
    ASSERT_TRUE(RunUntil([this] { return SawStart("[player] Search '': Book of Vantaro, "); }))
        << ::testing::PrintToString(player);
    EXPECT_TRUE(Saw("[player] Opened overlay " + address)) << ::testing::PrintToString(player);

    ASSERT_TRUE(Tap({"Key_S", "Key_E"}));
    EXPECT_TRUE(RunUntil([this] {
        return Saw("[player] Search 'SE': Joker Sevens, Lucky Sevens");
    })) << ::testing::PrintToString(player);
    EXPECT_TRUE(SawStart("[player] Search 'S': Club Fruits, Free Falls, Joker Sevens, "))
        << ::testing::PrintToString(player);

    ASSERT_TRUE(Tap({"Key_Recommended"}));
    EXPECT_TRUE(RunUntil([this] {
        return Saw("[player] Search 'SE': Lucky Sevens, Joker Sevens");
    })) << ::testing::PrintToString(player);
    // The two tiles are made and shown in the grid.
    const auto* handle = App()->Scenes()->FindSceneHandle(address);
    ASSERT_NE(handle, nullptr);
    const auto lists = handle->Scene()->FindComponents<features::lobby::GameList2>(true);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(RunUntil([list = lists.front()] {
        const auto& shown = list->DisplayedIcons();
        return shown.size() == 2 && shown[0]->GameIcon() &&
               shown[0]->GameIcon()->GetObject().ActiveInHierarchy();
    }));
}

}  // namespace
}  // namespace gamesearchintegration
