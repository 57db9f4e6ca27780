// The bail-outs against the backend emulator: a step-3 bail-out whose first collect the
// backend refuses (the layout stays, no chips fly) and whose second is granted (the wallet
// rises by the free chips), a refused collect on a single layout closing it, and a second
// bail-out waiting until the first one's overlay has closed.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/App.h"
#include "app/StartUpFixture.h"
#include "core/app/Session.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/bailout/BailoutDoubleScene.h"
#include "features/shop/bailout/BailoutFeature.h"
#include "platform/engine/Object.h"
#include "ui/DefaultButton.h"
#include "ui/effects/FountainAnimation.h"

namespace bailoutintegration {
namespace {

using features::shop::Bailout::BailoutBaseScene;
using features::shop::Bailout::BailoutDoubleScene;
using features::shop::Bailout::Feature;

// RefuseCollect scripts a single refused answer for the collect path, so a later collect in the
// same test gets the emulator's regular reply. The tests start with StartAndConnect, which waits
// for the open socket before PushBailout asks the emulator for a bail-out. From there they poll
// with RunUntil on what the player would see, using Overlay and OverlayAddress, and read chips and
// request counts to learn what the collect did.
constexpr const char* RefuseCollect =
    R"({"bailout2/collect": [{"httpStatus": 500, "status": 500, "errors": [{"code": 500, "message": "Internal server error"}]}]})";

class BailoutIntegrationTest : public apptest::StartUpTest {
protected:
    void StartAndConnect() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started));
        // The lambda is polled while the app is still coming up, so it accepts a missing app or
        // socket and simply reports not yet.
        ASSERT_TRUE(RunUntil([] {
            auto* app = App();
            return app && app->Socket() &&
                   app->Socket()->SocketState() == platform::net::SocketIoState::Open;
        }));
    }
    static core::scenes::SceneController* Overlay() {
        auto* scenes = core::scenes::ScenesManager::Running();
        return scenes ? scenes->CurrentOverlayScene() : nullptr;
    }
    // Finds the address by looking for the scene handle whose controller is the current overlay.
    // Without a manager, an overlay or a match the result is empty, which equals no layer address,
    // so a polling test just keeps waiting.
    static std::string OverlayAddress() {
        auto* scenes = core::scenes::ScenesManager::Running();
        if (!scenes || !Overlay()) {
            return {};
        }
        for (const auto* handle : scenes->SceneHandles()) {
            if (handle->Controller() == Overlay()) {
                return handle->Address();
            }
        }
        return {};
    }
    void PushBailout(int step) {
        const auto pushed = sim.Post("/__sim/bailout", R"({"step": )" + std::to_string(step) + "}");
        ASSERT_EQ(pushed.status, 200) << pushed.body;
    }
    // Needs a booted app, as App() is used here without a null check.
    static std::int64_t Chips() { return App()->Data()->User().WalletChips(); }
};

TEST_F(BailoutIntegrationTest, ARefusedCollectKeepsTheDoubleLayoutAndAGrantedOneCreditsTheChips) {
    StartAndConnect();
    const std::int64_t before = Chips();
    PushBailout(3);
    ASSERT_TRUE(RunUntil([] { return dynamic_cast<BailoutDoubleScene*>(Overlay()) != nullptr; }));
    auto* scene = dynamic_cast<BailoutDoubleScene*>(Overlay());
    // The overlay can be current before its data has been set, so the collect waits for both.
    ASSERT_TRUE(RunUntil([&] { return scene->Data().has_value(); }));

    ASSERT_EQ(sim.Post("/__sim/script", RefuseCollect).status, 200);
    scene->CollectChips();
    // The button is locked within CollectChips itself, before a frame has run.
    EXPECT_FALSE(scene->collectBtn->Interactable());
    // The count alone could be reached while the answer is still on its way; the unlocked button
    // shows that the refusal has been handled.
    ASSERT_TRUE(RunUntil([&] {
        return CountRequests("/bailout2/collect") == 1 && scene->collectBtn->Interactable();
    }));
    EXPECT_FALSE(scene->freeCheckmark->ActiveSelf());
    EXPECT_FALSE(scene->chipsAnimator->IsPlaying());
    EXPECT_EQ(Overlay(), scene);

    scene->CollectChips();
    ASSERT_TRUE(RunUntil([&] { return scene->freeCheckmark->ActiveSelf(); }));
    EXPECT_TRUE(scene->chipsAnimator->IsPlaying());
    // The collect's own reload may fall within 4 s of the start-up's; a forced heartbeat shows
    // what the backend granted.
    core::app::Session::Current()->Reload(true);
    // Measured against the balance from before the push, so the test does not depend on the
    // player's starting chips.
    ASSERT_TRUE(RunUntil([&] { return Chips() == before + 500000; }))
        << "chips " << Chips() - before << ", heartbeats " << CountRequests("/heartbeat");
    EXPECT_TRUE(scene->freeCheckmark->ActiveSelf());
    EXPECT_EQ(CountRequests("/bailout2/collect"), 2u);
    // Gives a delayed close the chance to happen before the overlay is checked.
    loop.RunFrames(10);
    EXPECT_EQ(Overlay(), scene) << "the double layout stays until the player closes it";
}

TEST_F(BailoutIntegrationTest, ARefusedCollectClosesTheSingleLayoutWithoutChips) {
    StartAndConnect();
    const std::int64_t before = Chips();
    PushBailout(1);
    // Waits for the address because the test needs no type specific to the single layout;
    // CollectChips is reached through the base scene.
    ASSERT_TRUE(RunUntil([] { return OverlayAddress() == Feature::Single01LayerAddress; }));
    auto* scene = dynamic_cast<BailoutBaseScene*>(Overlay());
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(sim.Post("/__sim/script", RefuseCollect).status, 200);
    scene->CollectChips();
    ASSERT_TRUE(RunUntil([] { return Overlay() == nullptr; }));
    EXPECT_EQ(CountRequests("/bailout2/collect"), 1u);
    EXPECT_EQ(Chips(), before);
}

TEST_F(BailoutIntegrationTest, ASecondBailoutWaitsForTheFirstOverlayToClose) {
    StartAndConnect();
    PushBailout(3);
    ASSERT_TRUE(RunUntil([] { return OverlayAddress() == Feature::DoubleLayerAddress; }));
    PushBailout(2);
    auto* scenes = core::scenes::ScenesManager::Running();
    // Proves that the second bail-out has arrived and is waiting. Closing the first overlay
    // without this wait could happen before the push was handled, and the queue would go untested.
    ASSERT_TRUE(RunUntil([&] { return !scenes->OverlayQueue().empty(); }));
    loop.RunFrames(10);
    EXPECT_EQ(OverlayAddress(), Feature::DoubleLayerAddress);
    Overlay()->CloseScene();
    ASSERT_TRUE(RunUntil([] { return OverlayAddress() == Feature::Single02LayerAddress; }));
}

}  // namespace
}  // namespace bailoutintegration
