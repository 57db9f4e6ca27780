// The drop slot against the backend emulator: during a played game the emulator drops a
// reward, the push opens the drop popup, the popup collects it by itself and closes, the
// reload finds the drop collected, and the player view writes both lines. The game is started
// from the event's lobby teaser.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/data/GamesManager.h"
#include "core/data/UserData.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/dropslot/DropSlotEvent.h"
#include "features/lobby/dropslot/DropSlotScene.h"
#include "features/lobby/dropslot/LobbyTeaser.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"

namespace dropslotintegration {
namespace {

using features::lobby::DropSlot::DropSlotScene;
using features::lobby::DropSlot::DropStatus;
using features::lobby::DropSlot::Event;

class DropSlotIntegrationTest : public apptest::StartUpTest {
protected:
    // A player line that starts with the head and ends with the tail.
    bool PlayerWrote(const std::string& head, const std::string& tail) const {
        return std::any_of(player.begin(), player.end(), [&](const std::string& line) {
            const std::string start = "[player] " + head;
            return line.starts_with(start) && line.ends_with(tail);
        });
    }
};

TEST_F(DropSlotIntegrationTest, ADropDuringAPlayedGameIsShownCollectedAndReloaded) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    ASSERT_TRUE(RunUntil([] {
        auto* app = App();
        return app && app->Socket() &&
               app->Socket()->SocketState() == platform::net::SocketIoState::Open &&
               Event::Instance() && Event::Instance()->IsActive();
    }));
    auto* event = Event::Instance();
    EXPECT_EQ(event->GameSlug(), "lucky-sevens");
    ASSERT_TRUE(RunUntil([&] { return event->EventSlots().size() == 3; }));

    // The lobby teaser starts the event's slot; the game session opens.
    features::lobby::DropSlot::LobbyTeaser* teaser = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (auto* scene : loop.Scenes().LoadedScenes()) {
            for (auto* view : scene->FindComponents<features::lobby::DropSlot::LobbyTeaser>(true)) {
                teaser = view->GetObject().ActiveInHierarchy() ? view : teaser;
            }
        }
        return teaser != nullptr;
    }));
    teaser->PreClicked();
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/play") == 1; }));
    const std::string userId = App()->Data()->User().Id();
    std::string dropped;
    ASSERT_TRUE(RunUntil([&] {
        const auto answer = sim.Post("/__sim/drop", R"({"userId": ")" + userId + R"("})");
        return answer.status == 200;
    }));

    const core::scenes::SceneHandle* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        popup = ShownPopup(Event::MainSceneAddress);
        auto* scene = popup ? dynamic_cast<DropSlotScene*>(popup->Controller()) : nullptr;
        if (scene && scene->Drop()) {
            dropped = scene->Drop()->Id;
            // The emulator drops in the session's game: the one the teaser started.
            EXPECT_EQ(scene->Drop()->SlotSlug, "lucky-sevens");
        }
        return !dropped.empty();
    })) << ::testing::PrintToString(player);
    EXPECT_TRUE(PlayerWrote("Drop: 250", "000 chips")) << ::testing::PrintToString(player);

    // Nobody taps: the popup collects by itself, closes, and the map is loaded anew.
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/drop-slot/collect") == 1; }));
    ASSERT_TRUE(RunUntil([&] { return !App()->Scenes()->IsSceneOpen(Event::MainSceneAddress); }));
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/drop-slot/get/all") == 2; }));
    ASSERT_TRUE(RunUntil([&] {
        const auto& map = event->DropsMap();
        const auto drop = map.find(dropped);
        return drop != map.end() && drop->second.Status == DropStatus::Collected;
    }));
    EXPECT_TRUE(PlayerWrote("Drop collected: 250", "000 chips"))
        << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/drop-slot/collect"), 1u) << "collected once";
}

}  // namespace
}  // namespace dropslotintegration
