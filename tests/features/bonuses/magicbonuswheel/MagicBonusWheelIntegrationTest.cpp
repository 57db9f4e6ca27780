// The magic bonus wheel against the backend emulator, started like the client: the wheel of a
// new player opens collectable, close taps and video callbacks in any order send one claim
// that sets the wallet and triggers the closing offer; under "magic-wheel-claim-fails" the
// failed claim changes nothing and the wheel stays collectable. The prize tool's push opens
// its popup.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/scenes/ScenesManager.h"
#include "features/bonuses/magicbonuswheel/DuplicateReward.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelFeature.h"
#include "features/bonuses/magicbonuswheel/MagicBonusWheelScene.h"
#include "features/bonuses/prizetool/PrizeToolFeature.h"

namespace magicwheelintegration {
namespace {

namespace MagicBonusWheel = features::bonuses::MagicBonusWheel;
using MagicBonusWheel::Feature;
using MagicBonusWheel::MagicBonusWheelScene;

// A namespace-scope string needs no capture, so the captureless lambdas below can use it.
const std::string Wheel(Feature::MainLayerAddress);

class MagicBonusWheelIntegrationTest : public apptest::StartUpTest {
protected:
    // The scenario has to be set before Boot, because the app talks to the emulator from its start
    // on. Being started is not enough for the tests: the wheel's block must have arrived and its
    // instant must have passed, or a tap would find nothing to claim.
    void StartWith(const std::string& scenario) {
        const auto set = sim.Post("/__sim/scenario", R"({"name": ")" + scenario + R"("})");
        ASSERT_EQ(set.status, 200) << set.body;
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] {
            auto* wheel = Feature::Instance();
            return wheel && wheel->HasData() && wheel->IsCollectAble();
        }));
    }
    // Returns null when the popup does not show in time or its controller is of another type, so
    // callers have to check before they tap.
    MagicBonusWheelScene* OpenWheel() {
        Feature::Instance()->OpenMainLayer();
        RunUntil([] { return ShownPopup(Wheel) != nullptr; });
        const auto* handle = ShownPopup(Wheel);
        return handle ? dynamic_cast<MagicBonusWheelScene*>(handle->Controller()) : nullptr;
    }
    // Searches the lines gathered so far for a part of a line. It tells that something was
    // reported, not when or how often.
    bool Saw(const std::string& part) const {
        return std::any_of(player.begin(), player.end(),
                           [&](const auto& line) { return line.find(part) != std::string::npos; });
    }
};

// Closing, refusing the doubling and closing again are three ways to the same claim, and only one
// request may come of them. The claim is not doubled: the wallet grows by 1500 + 375 = 1875, and
// the wait of 20 minutes starts.
TEST_F(MagicBonusWheelIntegrationTest, CloseTapsAndRefusalsSendOneClaimThatSetsTheWallet) {
    StartWith("default");
    EXPECT_TRUE(Saw("Magic wheel: collectable | field 7 of 20: 1 500 chips + 375 loyalty"));
    const auto chips = App()->Data()->User().WalletChips();
    auto* scene = OpenWheel();
    ASSERT_NE(scene, nullptr);
    scene->OnTapCloseScene();
    // Half a second lets the first tap take effect before the refusal arrives.
    loop.RunFor(0.5);
    scene->duplicateReward->OnRefuse();
    scene->OnTapCloseScene();
    ASSERT_TRUE(RunUntil([] { return !App()->Scenes()->IsSceneOpen(Wheel); }));
    ASSERT_TRUE(RunUntil([&] { return App()->Data()->User().WalletChips() == chips + 1875; }));
    EXPECT_EQ(CountRequests("/bonus"), 1u);
    EXPECT_TRUE(RunUntil([&] { return CountRequests("/offers/trigger") >= 2; }));
    EXPECT_FALSE(Feature::Instance()->IsCollectAble());
    EXPECT_TRUE(Saw("Magic wheel: next in 00:20:00"));
}

// Three taps in a row without a pause, against a backend that refuses the claim. The scene has to
// close all the same, with wallet and wheel as they were.
TEST_F(MagicBonusWheelIntegrationTest, AFailedClaimChangesNothingAndTheWheelStaysCollectable) {
    StartWith("magic-wheel-claim-fails");
    const auto chips = App()->Data()->User().WalletChips();
    auto* scene = OpenWheel();
    ASSERT_NE(scene, nullptr);
    scene->OnTapCloseScene();
    scene->OnTapCloseScene();
    scene->OnTapCloseScene();
    ASSERT_TRUE(RunUntil([] { return !App()->Scenes()->IsSceneOpen(Wheel); }));
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/bonus") == 1; }));
    // Reaching one request does not rule out another on its way, so two more seconds pass before
    // the count is checked again.
    loop.RunFor(2);
    EXPECT_EQ(CountRequests("/bonus"), 1u);
    EXPECT_EQ(App()->Data()->User().WalletChips(), chips);
    EXPECT_TRUE(Feature::Instance()->IsCollectAble());
    // Waits for the line instead of reading it at once, since it is printed on its own time after
    // the failure.
    EXPECT_TRUE(RunUntil([&] { return Saw("Magic wheel: collect failed"); }))
        << "a script can tell the failure";
}

// The prize is given through the emulator while the client is already running, so the popup can
// only come from the push and not from the check at start-up.
TEST_F(MagicBonusWheelIntegrationTest, ThePrizePushOpensTheClaimPopup) {
    StartWith("default");
    // The kind chosen here comes back in the brackets of the reported line below.
    const auto given = sim.Post("/__sim/prize", R"({"kind": "physical"})");
    ASSERT_EQ(given.status, 200) << given.body;
    EXPECT_TRUE(RunUntil(
        [] { return ShownPopup(features::bonuses::PrizeTool::Feature::SceneAddress) != nullptr; }));
    EXPECT_EQ(CountRequests("/prizetool/open"), 2u) << "the start-up check and the push";
    EXPECT_TRUE(Saw("Prize: Tablet X10 (physical)"));
}

}  // namespace
}  // namespace magicwheelintegration
