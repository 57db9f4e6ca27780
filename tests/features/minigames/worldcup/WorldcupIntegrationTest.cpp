// The football event against the backend emulator, started like the client: the scenario's
// collectable stake opens its popup at start-up and its collect credits the wallet once; the
// open match's main scene follows; a settled stake pushed through POST /__sim/world-cup is
// fetched 1 to 9 s later and shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/minigames/worldcup/CollectScene.h"
#include "features/minigames/worldcup/WorldcupEvent.h"

namespace worldcupintegration {
namespace {

using features::minigames::Worldcup::CollectScene;
using features::minigames::Worldcup::Event;

// Both addresses are kept at namespace scope as strings, so the waiting lambdas can use them
// without a capture.
const std::string Collect(Event::CollectSceneAddress);
const std::string Main(Event::MainSceneAddress);

class WorldcupIntegrationTest : public apptest::StartUpTest {
protected:
    // The scenario has to be set before Boot, because the collectable stake must already be there
    // when the client loads its data at start-up.
    void Start() {
        const auto set = sim.Post("/__sim/scenario", R"({"name": "world-cup"})");
        ASSERT_EQ(set.status, 200) << set.body;
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
    }
    // The wait's result is not used; the second lookup decides. A timeout therefore gives null,
    // and so does a popup whose controller is of another type.
    CollectScene* Shown() {
        RunUntil([] { return ShownPopup(Collect) != nullptr; });
        const auto* handle = ShownPopup(Collect);
        return handle ? dynamic_cast<CollectScene*>(handle->Controller()) : nullptr;
    }
    // Searches all lines logged so far, so a match may be older than the step just taken.
    bool Saw(const std::string& part) const {
        return std::any_of(player.begin(), player.end(),
                           [&](const auto& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(WorldcupIntegrationTest, TheStakeCollectsOnceThenTheMatchShowsAndAPushedLossFollows) {
    Start();
    auto* popup = Shown();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(RunUntil([&] { return Saw("World cup: collect 50 000 chips | win"); }));
    // Read before the tap, so the check is on the gain of 50000 and not on the scenario's starting
    // balance.
    const auto chips = App()->Data()->User().WalletChips();
    popup->OnTapCollect();
    ASSERT_TRUE(RunUntil([] { return !App()->Scenes()->IsSceneOpen(Collect); }));
    ASSERT_TRUE(RunUntil([&] { return App()->Data()->User().WalletChips() == chips + 50000; }));
    EXPECT_EQ(CountRequests("/world-cup/collect"), 1u);
    ASSERT_TRUE(RunUntil([] { return ShownPopup(Main) != nullptr; }));
    // The text stops after the first digit of the minutes, so a kick-off from 09:50 to 09:59
    // passes.
    EXPECT_TRUE(RunUntil([&] { return Saw("World cup: DE – FR | kick-off 09:5"); }))
        << ::testing::PrintToString(player);

    const auto settled = sim.Post("/__sim/world-cup", R"({"result": "loose"})");
    ASSERT_EQ(settled.status, 200) << settled.body;
    // The limit of 15 leaves room for the longest drawn delay of 9 s and the request after it.
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/world-cup/collectables/get") == 1; }, 15));
    auto* lost = Shown();
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->StakeStatus(), "loose");
    EXPECT_FALSE(lost->scoredLogo->ActiveSelf());
    EXPECT_TRUE(lost->failLogo->ActiveSelf());
}

}  // namespace
}  // namespace worldcupintegration
