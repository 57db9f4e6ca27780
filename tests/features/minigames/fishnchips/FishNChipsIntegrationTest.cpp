// The fishing event against the backend emulator, started like the client: a cast whose pushed
// states grow the progress and the catch, the reel-in to "collectable", the collect that adds
// the catch to the fish total, the new-rod popup it pays for, and the fish upgrade the emulator
// prices itself; and "fishing-fails", whose failed calls keep the held state.

#include <gtest/gtest.h>

#include <string>

#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/fishnchips/FishNChipsEvent.h"

namespace fishnchipsintegration {
namespace {

using features::minigames::FishNChips::Event;
using features::minigames::FishNChips::GameData;

// Plays the fishing event through the started client against the backend emulator, with one full
// round and one scenario of failing calls. Start picks the scenario, boots the client and waits
// until the event is active; the tests then give orders to the controller and wait for the held
// state to show the answer. Nothing is answered by hand, so each step must wait for its state
// before the next one is ordered.
class FishNChipsIntegrationTest : public apptest::StartUpTest {
protected:
    Event* Start(const std::string& scenario = "default") {
        // The scenario is set before Boot, so that the client's first calls already meet it.
        const auto set = sim.Post("/__sim/scenario", R"({"name": ")" + scenario + R"("})");
        EXPECT_EQ(set.status, 200) << set.body;
        Boot();
        EXPECT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        EXPECT_TRUE(RunUntil([] { return Event::Instance() && Event::Instance()->IsActive(); }));
        return Event::Instance();
    }
    // Null means that there is no event or that it holds no state yet. The pointer leads into the
    // live state, so the tests fetch it anew for each check instead of keeping it.
    static const GameData* Held() {
        const auto* event = Event::Instance();
        return event && event->Controller().GameData() ? &*event->Controller().GameData() : nullptr;
    }
};

TEST_F(FishNChipsIntegrationTest, ACastRoundIsReeledInCollectedAndPaysForTheNextRod) {
    auto* event = Start();
    ASSERT_NE(event, nullptr);
    int updates = 0;
    auto subscription = event->StatusUpdate.SubscribeScoped([&](const GameData&) { ++updates; });
    event->Controller().RunGame();
    ASSERT_TRUE(RunUntil(
        [] {
            const auto* held = Held();
            // Three fish are waited for because rod 2 is paid for further down with 3 fish.
            return held && held->Fish && held->Fish->size() >= 3 && held->Progress.value_or(0) > 0;
        },
        30));
    EXPECT_GE(updates, 2);
    EXPECT_EQ(Held()->Status.value_or(""), "running");

    event->Controller().ReelIn();
    ASSERT_TRUE(RunUntil([] { return Held()->Status == "collectable"; }, 30));
    // The fallback of -1 makes an absent progress fail, where a fallback of 0 would hide it.
    EXPECT_EQ(Held()->Progress.value_or(-1), 0);
    // Catch and wallet are read before Collect, as the baselines for the fish total and for the
    // chips that the rewards add.
    const auto catchSize = static_cast<int>(Held()->Fish->size());
    const auto chips = App()->Data()->User().WalletChips();

    event->Controller().Collect();
    ASSERT_TRUE(RunUntil([] { return Held()->Status == "pending"; }, 15));
    EXPECT_EQ(Held()->FishTotal.value_or(0), catchSize);
    EXPECT_TRUE(RunUntil([&] { return App()->Data()->User().WalletChips() > chips; }, 15));

    bool after = false;
    event->CheckNewRodScene([&] { after = true; });
    ASSERT_TRUE(RunUntil([] { return ShownPopup(Event::NewRodPopupAddress) != nullptr; }));
    // With the popup open the action must still be waiting; closing the scene is what lets it run.
    EXPECT_FALSE(after);
    App()->Scenes()->CloseScene(std::string(Event::NewRodPopupAddress));
    ASSERT_TRUE(RunUntil([&] { return after; }));

    // Amounts 1 and 3 are both sent, yet the total falls by 3 altogether: a catch of 5 leaves 2,
    // not the 1 that charging both would leave.
    event->Controller().UpgradeRod("fish", 1);
    event->Controller().UpgradeRod("fish", 3);
    ASSERT_TRUE(RunUntil([] { return Held()->RodId == 2; }, 15));
    EXPECT_EQ(Held()->FishTotal.value_or(-1), catchSize - 3);
    EXPECT_EQ(CountRequests("/fish-n-chips/user/rod/upgrade"), 2u);
}

TEST_F(FishNChipsIntegrationTest, FailingCallsKeepTheHeldState) {
    auto* event = Start("fishing-fails");
    ASSERT_NE(event, nullptr);
    event->Controller().RunGame();
    event->Controller().ReelIn();
    ASSERT_TRUE(RunUntil(
        [this] {
            return CountRequests("/fish-n-chips/game/run") == 1 &&
                   CountRequests("/fish-n-chips/game/reelIn") == 1;
        },
        15));
    // Further frames let the failed answers be handled before the state is looked at.
    loop.RunFrames(10);
    // No state had been loaded, so keeping the held state means that there is still none.
    EXPECT_EQ(Held(), nullptr);
}

}  // namespace
}  // namespace fishnchipsintegration
