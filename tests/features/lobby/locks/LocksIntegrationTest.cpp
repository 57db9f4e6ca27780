// The game locks against the backend emulator (its default player is level 12): a tap on the
// lobby tile of a game above the player's level opens the level-locked popup instead of
// playing; the running mega flash win loads its offers, a tap on a locked flash game opens the
// buy layer with the prices, and the day unlock takes the jokers, closes the layer, starts the
// game and lifts the tile's lock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/Game.h"
#include "core/network/transport/BaseRequest.h"
#include "core/scenes/ScenesManager.h"
#include "features/lobby/gameicons/GameIcon.h"
#include "features/lobby/lobby/GameListContent.h"
#include "features/lobby/locks/LevelLockOverlay.h"
#include "features/lobby/megaflashwin/BuyLayerScene.h"
#include "features/lobby/megaflashwin/BuyViewSingle.h"
#include "features/lobby/megaflashwin/MegaFlashWinEvent.h"
#include "features/lobby/megaflashwin/MegaFlashWinGameIconOverlay.h"
#include "foundation/assets/TextIcons.h"
#include "foundation/json/JsonValue.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Template.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "ui/DefaultButton.h"
#include "ui/RemoteImage.h"

namespace locksintegration {
namespace {

using features::lobby::GameIcons::GameIcon;
using features::lobby::MegaFlashWin::BuyLayerScene;
using features::lobby::MegaFlashWin::Event;
using features::lobby::MegaFlashWin::MegaFlashWinGameIconOverlay;

// Drives the started app and the emulator together. The tests act through tiles and buttons, then
// judge the outcome by three sources: the live scene objects, the player's printed lines and the
// requests the emulator received.
class LocksIntegrationTest : public apptest::StartUpTest {
protected:
    // Has to run before the other helpers, since they reach through the app and the lobby scene.
    // It returns void because the ASSERT macros leave the function they stand in with a plain
    // return.
    void StartInLobby() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] { return Lobby() != nullptr; }));
    }
    // Gives null while the lobby has no handle or is not yet activated, which lets StartInLobby
    // poll it until the scene is ready.
    static platform::engine::Scene* Lobby() {
        auto* handle = App()->Scenes()->FindSceneHandle(
            std::string(core::scenes::ScenesManager::LobbySceneAddress));
        return handle && handle->IsActivated() ? handle->Scene() : nullptr;
    }
    // A round lobby tile of the game made beside the lobby's lists, loaded with its overlays.
    GameIcon* NewTile(const std::string& slug) {
        // The tile hangs under an object of its own in the lobby scene, so it does not depend on
        // which list entries are on screen. The lobby must be active already, because its scene is
        // used without a check.
        auto* object = platform::engine::Instantiate(features::lobby::RoundGameIconAddress,
                                                     &Lobby()->CreateObject("TestTiles"));
        auto* tile = object ? object->GetComponent<GameIcon>() : nullptr;
        if (!tile) {
            return nullptr;
        }
        tile->Setup(App()->Data()->Games().GetGame(slug), true);
        // The overlays can be inspected once the content is loaded, so a tile that does not finish
        // in time is reported as null.
        return RunUntil([tile] { return tile->IsContentLoaded(); }) ? tile : nullptr;
    }
    // A lobby tile of the game, shown and loaded with its overlays.
    GameIcon* LoadedTile(const std::string& slug) {
        // Stays null when the wait runs out, and that is how a tile which never appears is told
        // apart from one that was found.
        GameIcon* found = nullptr;
        RunUntil([&] {
            for (auto* tile : Lobby()->FindComponents<GameIcon>(true)) {
                // A tile may have no game set, so that is tested before the slug is read. Tiles in
                // inactive parts of the lobby are passed over, even if they belong to the right
                // game.
                if (tile->Game() && tile->Game()->Slug() == slug &&
                    tile->GetObject().ActiveInHierarchy()) {
                    found = tile;
                    return true;
                }
            }
            return false;
        });
        if (!found) {
            return nullptr;
        }
        // Comes before the wait, so the tile is already marked visible while its content is
        // awaited.
        found->SetVisible(true);
        return RunUntil([found] { return found->IsContentLoaded(); }) ? found : nullptr;
    }
    // Calls the click handler directly with default event data, so the position of the button on
    // the screen does not matter.
    static void Tap(ui::DefaultButton& button) {
        platform::ui::PointerEventData tap;
        button.OnPointerClick(tap);
    }
    // Searches all lines held so far for a part of the text. A match shows that the line was
    // printed at some time, not that it came after the last action.
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The popup's artwork arrives before the test ends, so no load is cut off mid-way.
    void WaitForArtwork(const std::string& address) {
        // The result of the wait is dropped on purpose: slow artwork delays the end of the test by
        // up to the limit of 10 but does not fail it.
        RunUntil(
            [&address] {
                const auto* handle = App()->Scenes()->FindSceneHandle(address);
                const auto* scene = handle ? handle->Scene() : nullptr;
                // A popup that is gone has nothing left to load, so the wait ends at once.
                if (!scene) {
                    return true;
                }
                for (const auto* image : scene->FindComponents<ui::RemoteImage>(true)) {
                    // An image without a URL has nothing to fetch and is skipped; waiting for it
                    // would use up the whole time limit.
                    if (!image->Url().empty() && !image->IsLoaded()) {
                        return false;
                    }
                }
                return true;
            },
            10);
    }
    // The player's jokers as the emulator's next heartbeat reports them.
    int EmulatorJokers() const {
        using core::network::RequestContext;
        // Asks the emulator directly, with the app's own device and session ids, so the count is
        // the backend's and not the one the app holds.
        const auto answer =
            sim.Post("/heartbeat", R"({"deviceId": ")" + RequestContext::DeviceId().value_or("") +
                                       R"(", "sessionId": ")" +
                                       RequestContext::SessionId().value_or("") + R"("})");
        return static_cast<int>(
            foundation::json::Value::Parse(answer.body)["user"]["rudevavJoker"].AsInt64());
    }
};

// Jumbo Fortune needs level 20 and the player has 12, so the lock must show on the tile, appear in
// the output and turn the tap into a popup.
TEST_F(LocksIntegrationTest, ATapOnAGameAboveThePlayersLevelOpensTheLevelPopup) {
    StartInLobby();
    // The rest of the test rests on this level, so a different default player stops it here with a
    // clear message.
    ASSERT_EQ(App()->Data()->User().Level(), 12);
    auto* tile = LoadedTile("jumbo-fortune");
    ASSERT_NE(tile, nullptr) << ::testing::PrintToString(player);
    // Starts as false, so a tile without any level overlay fails the check in the same way as an
    // unlocked one.
    bool padlock = false;
    for (const auto& overlay : tile->Overlays()) {
        // The list holds overlays of several kinds; the cast gives null for the others and they
        // are passed over.
        if (auto* lock = dynamic_cast<features::lobby::LevelLockOverlay*>(overlay.Get())) {
            padlock = lock->ContentLocked() && lock->lockContent->ActiveSelf();
        }
    }
    EXPECT_TRUE(padlock);
    // The two parts are searched for separately, so they may stand on different lines of the
    // output.
    EXPECT_TRUE(RunUntil([this] {
        return Saw("Locked tiles: ") && Saw("Jumbo Fortune (level 20)");
    })) << ::testing::PrintToString(player);
    // Taken before the tap and compared afterwards, so requests made earlier do not count against
    // the tap.
    const auto plays = CountRequests("/play");
    Tap(*tile->GetObject().GetComponent<ui::DefaultButton>());
    EXPECT_TRUE(RunUntil([this] { return Saw("Opened popup lobby/scenes/LevelLocked"); }))
        << ::testing::PrintToString(player);
    EXPECT_TRUE(Saw("  texts: 20 | ")) << ::testing::PrintToString(player);
    // Read after the popup has opened, when the tap has already had its effect.
    EXPECT_EQ(CountRequests("/play"), plays) << "a locked game does not start";
    WaitForArtwork("lobby/scenes/LevelLocked");
}

// Follows one purchase from the locked tile to the running game. The tile, its lock and the joker
// count are all taken before the purchase, so the checks at the end compare the same objects and
// numbers with their earlier state.
TEST_F(LocksIntegrationTest, ADayUnlockWithJokersOpensTheFlashGame) {
    StartInLobby();
    // The offers come from the backend, and the tap below needs them to fill the buy layer, so the
    // test waits for the event's data first.
    ASSERT_TRUE(RunUntil([] {
        auto* event = Event::Instance();
        return event && event->HasData();
    }));
    EXPECT_EQ(CountRequests("/flash-wins/event/get"), 1u)
        << ::testing::PrintToString(RequestPaths());
    // The flash games' categories lie beyond the screen's edge.
    auto* tile = NewTile("lightning-bolt");
    ASSERT_NE(tile, nullptr) << ::testing::PrintToString(player);
    MegaFlashWinGameIconOverlay* lock = nullptr;
    for (const auto& overlay : tile->Overlays()) {
        // Keeps the first match: once lock is set, later overlays are no longer cast.
        lock = lock ? lock : dynamic_cast<MegaFlashWinGameIconOverlay*>(overlay.Get());
    }
    ASSERT_NE(lock, nullptr);
    EXPECT_FALSE(lock->Unlocked());
    // Read before the tap, so the three jokers of the day price can be checked as a difference,
    // whatever the player starts with.
    const int jokers = EmulatorJokers();

    Tap(*tile->GetObject().GetComponent<ui::DefaultButton>());
    const std::string address(Event::BuyLayerAddress);
    // Waits for activation and not merely for a handle, because the controller and its texts are
    // read next.
    ASSERT_TRUE(RunUntil([&] {
        auto* handle = App()->Scenes()->FindSceneHandle(address);
        return handle && handle->IsActivated();
    })) << ::testing::PrintToString(player);
    auto* layer =
        dynamic_cast<BuyLayerScene*>(App()->Scenes()->FindSceneHandle(address)->Controller());
    ASSERT_NE(layer, nullptr);
    const std::string icon = foundation::TextIcons::JokerBig();
    EXPECT_EQ(layer->singleView->priceDay->GetText(), "3" + icon);
    EXPECT_EQ(layer->singleView->priceWeek->GetText(), "8" + icon);
    // Opening the layer must not start the game; the first play request may come after the
    // purchase.
    EXPECT_EQ(CountRequests("/play"), 0u);

    ui::DefaultButton* day = nullptr;
    for (auto* button :
         layer->singleView->GetObject().GetComponentsInChildren<ui::DefaultButton>()) {
        // The layer has several buttons, so the day button is picked by its object's name. The
        // null check below fails the test if the name changes.
        day = button->GetObject().Name() == "DayButton" ? button : day;
    }
    ASSERT_NE(day, nullptr);
    Tap(*day);
    // Waiting for exactly one request also shows that the purchase went through, since the game
    // starts as a result of it.
    EXPECT_TRUE(RunUntil([this] { return CountRequests("/play") == 1; }))
        << ::testing::PrintToString(RequestPaths());
    EXPECT_TRUE(RunUntil([&] { return !App()->Scenes()->IsSceneOpen(address); }))
        << ::testing::PrintToString(player);
    // The lock belongs to the tile made before the purchase, so it has to change in place, without
    // a new tile.
    EXPECT_TRUE(lock->Unlocked()) << ::testing::PrintToString(player);
    EXPECT_FALSE(lock->locked->ActiveSelf());
    // Matches the day price of 3 shown on the layer, this time by the emulator's own count.
    EXPECT_EQ(EmulatorJokers(), jokers - 3) << ::testing::PrintToString(RequestPaths());

    const auto log = foundation::json::Value::Parse(sim.Log());
    for (std::size_t i = 0; i < log.Size(); ++i) {
        // Checks what the purchase sent. That it took effect is shown by the joker count above, so
        // this loop looks at the members of the request body alone.
        if (log.At(i)["path"].AsString() == "/flash-wins/event/unlock/slot") {
            const auto& body = log.At(i)["json"];
            EXPECT_EQ(body["slug"].AsString(), "lightning-bolt");
            EXPECT_EQ(body["unlockPeriod"].AsString(), "day");
            EXPECT_EQ(body["paymentType"].AsString(), "joker");
        }
    }
    ExpectNoSecretInOutput();
    // The game starts with its bet popup.
    EXPECT_TRUE(RunUntil([] {
        return App()->Scenes()->IsSceneOpen("rudevavbet/scenes/BetSelect");
    })) << ::testing::PrintToString(player);
    // Runs last, so the bet popup's pictures have arrived before the fixture is torn down.
    WaitForArtwork("rudevavbet/scenes/BetSelect");
}

}  // namespace
}  // namespace locksintegration
