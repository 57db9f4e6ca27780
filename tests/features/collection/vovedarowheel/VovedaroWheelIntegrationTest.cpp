// The fortune wheel against the backend emulator, started like the client: a new player's
// items, the peek that opens the wheel, a committed drag that spends the item and lands on the
// peeked prize, the reward popup and its collect that reopens the inventory; under
// "wheel-use-fails" the failed spend shows no reward popup and goes back to the inventory.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/StartUpFixture.h"
#include "core/scenes/ScenesManager.h"
#include "features/collection/vovedarowheel/MainScene.h"
#include "features/collection/vovedarowheel/Reel.h"
#include "features/collection/vovedarowheel/RewardScene.h"
#include "features/collection/vovedarowheel/VovedaroWheelFeature.h"
#include "features/collection/vovedarowheel/Wheel.h"
#include "features/collection/vovedarowheel/WheelScene.h"
#include "platform/engine/Time.h"

namespace wheelintegration {
namespace {

namespace VovedaroWheel = features::collection::VovedaroWheel;
using VovedaroWheel::CreditType;
using VovedaroWheel::Feature;
using VovedaroWheel::Rarity;

// Kept at namespace scope so that the captureless lambdas given to RunUntil can name it.
const std::string RewardPopup(Feature::RewardSceneAddress);

// Each test calls StartWith first and SpinTokenR1 second. The scenario posted to the emulator is
// what makes the two runs differ.
class VovedaroWheelIntegrationTest : public apptest::StartUpTest {
protected:
    // The scenario is posted before Boot so that the client's very first requests already meet it.
    // Waiting for the start alone is not enough: the wheel's status must have arrived too, seen by
    // five inventory entries (token r1 to r3, ticket r1 and r2) and at least one reward group.
    void StartWith(const std::string& scenario) {
        const auto set = sim.Post("/__sim/scenario", R"({"name": ")" + scenario + R"("})");
        ASSERT_EQ(set.status, 200) << set.body;
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(RunUntil([] {
            auto* wheel = Feature::Instance();
            return wheel && wheel->Inventory().size() == 5 && !wheel->RewardGroups().empty();
        }));
    }
    template <class T>
    static T* Overlay() {
        // Gives null both when no overlay is open and when the open one is of another type, so
        // tests can poll it while scenes change.
        return dynamic_cast<T*>(App()->Scenes()->CurrentOverlayScene());
    }
    // Peeks token R1, opens the wheel and flicks it hard once its entry turn is over.
    VovedaroWheel::WheelScene* SpinTokenR1() {
        // The two waits matter in this order: first the wheel scene has to replace the inventory,
        // then the wheel has to accept input. Null comes back if either wait runs out or if the
        // release does not commit the spin.
        Feature::Instance()->Spin(CreditType::Token, Rarity::R1);
        if (!RunUntil([] { return Overlay<VovedaroWheel::WheelScene>() != nullptr; })) {
            return nullptr;
        }
        auto* scene = Overlay<VovedaroWheel::WheelScene>();
        auto* wheel = scene->wheel.Get();
        if (!wheel || !RunUntil([wheel] { return !wheel->InputBlocked(); })) {
            return nullptr;
        }
        // Dragging at x 0.5 keeps the pointer in the part of the screen that the wheel reads.
        double y = 0.5;
        wheel->PointerDown({0.5, y});
        for (int i = 0; i < 3; ++i) {
            loop.RunFrame();
            // The inverse of the wheel's own formula, distance times frame time times DragSpeed,
            // so each held step is worth 12, well past the 5 that already commits a spin. The
            // frame runs first because its delta time enters the division.
            y += 12.0 / (platform::engine::Time::DeltaTime() * VovedaroWheel::Wheel::DragSpeed);
            wheel->PointerHeld({0.5, y});
        }
        wheel->PointerUp({0.5, y});
        return wheel->WheelSpun() ? scene : nullptr;
    }
    bool Saw(const std::string& part) const {
        // Matches any part of a line the player log has collected so far, so it can be asked long
        // after the line was written.
        return std::any_of(player.begin(), player.end(),
                           [&](const auto& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(VovedaroWheelIntegrationTest, APeekedSpinSpendsTheItemShowsThePrizeAndCollectsIt) {
    StartWith("default");
    // Each entry reads as amount, then uses out of ten: token r1 starts with 2 items and 3 uses.
    // The checks after the spin build on these numbers.
    EXPECT_TRUE(
        Saw("Fortune wheel: token r1 x2 3/10, token r2 x0 10/10, token r3 x1 0/10, "
            "ticket r1 x1 0/10, ticket r2 x0 4/10"));
    auto* scene = SpinTokenR1();
    ASSERT_NE(scene, nullptr);
    // The popup can come only after the reel has run out and the spend has been answered, hence
    // the explicit limit of 30.
    ASSERT_TRUE(RunUntil([] { return ShownPopup(RewardPopup) != nullptr; }, 30));
    EXPECT_EQ(CountRequests("/vovedaro-wheel/peek"), 1u);
    EXPECT_EQ(CountRequests("/vovedaro-wheel/use"), 1u);
    const auto* feature = Feature::Instance();
    ASSERT_TRUE(feature->OpenReward());
    EXPECT_EQ(feature->OpenReward()->Amount(), 500000);
    // One item is spent and one use is counted: the amount goes from 2 to 1 and the usage count
    // from 3 to 4.
    EXPECT_EQ(feature->Inventory()[0].Amount, 1);
    EXPECT_EQ(feature->Inventory()[0].UsageCount, 4);
    // The match stops before the field number, so it holds wherever on the reel the prize was
    // placed.
    EXPECT_TRUE(Saw("Fortune wheel spin: token r1 | field "));
    EXPECT_TRUE(Saw("| won 500 000 chips"));

    // The wait above has already shown that the popup exists, so its controller can be read here.
    auto* popup = dynamic_cast<VovedaroWheel::RewardScene*>(ShownPopup(RewardPopup)->Controller());
    ASSERT_NE(popup, nullptr);
    popup->Collect();
    // Collecting runs on over several frames. The popup has to go and the inventory has to come
    // back before the request count and the cleared reward are checked.
    ASSERT_TRUE(RunUntil([] { return ShownPopup(RewardPopup) == nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Overlay<VovedaroWheel::MainScene>() != nullptr; }));
    EXPECT_EQ(CountRequests("/vovedaro-wheel/collect"), 1u);
    EXPECT_FALSE(Feature::Instance()->OpenReward());
}

TEST_F(VovedaroWheelIntegrationTest, AFailedSpendShowsNoRewardAndGoesBackToTheInventory) {
    StartWith("wheel-use-fails");
    auto* scene = SpinTokenR1();
    ASSERT_NE(scene, nullptr);
    // The reel still turns in this scenario, since the release commits before the spend has
    // failed; the inventory overlay marks the end of the failure path.
    ASSERT_TRUE(RunUntil([] { return Overlay<VovedaroWheel::MainScene>() != nullptr; }, 30));
    // Absence can only be shown by waiting: eight more seconds give a late popup the time to
    // appear.
    loop.RunFor(8);
    EXPECT_EQ(ShownPopup(RewardPopup), nullptr);
    // At least one, not exactly one, so the test leaves open whether a failed spend is sent again.
    EXPECT_GE(CountRequests("/vovedaro-wheel/use"), 1u);
    // Still the 2 items of the start: a failed spend takes nothing from the inventory.
    EXPECT_EQ(Feature::Instance()->Inventory()[0].Amount, 2);
    EXPECT_FALSE(Feature::Instance()->OpenReward());
}

}  // namespace
}  // namespace wheelintegration
