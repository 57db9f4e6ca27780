// The task chest against the backend emulator: the start-up's tasks call and line, the main
// layer locked by the push control, the cooldown's end, the claim with its opening sequence and
// line, the collect that reloads with the next chest; the gold-chest purchase that turns the
// chest gold; "chest-increase-fails", whose reload plays no upgrade. Request bodies are read
// from the emulator's log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/StartUpFixture.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/ScenesManager.h"
#include "features/collection/vovedarochest/Chest.h"
#include "features/collection/vovedarochest/OpenSequence.h"
#include "features/collection/vovedarochest/UpgradeChest.h"
#include "features/collection/vovedarochest/VovedaroChestFeature.h"
#include "features/collection/vovedarochest/VovedaroChestScene.h"
#include "foundation/json/JsonValue.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/BuyButton.h"
#include "ui/DefaultButton.h"

namespace vovedarochestintegration {
namespace {

namespace Chest = features::collection::VovedaroChest;
using Chest::Feature;
using Chest::VovedaroChestScene;

// Boots the whole app against the emulator and reads results from three places: the player's
// lines, the emulator's request log and the live scene. A reload replaces the scene, so the tests
// fetch it again through Scene() after one instead of keeping the old pointer.
class VovedaroChestIntegrationTest : public apptest::StartUpTest {
protected:
    void BootWithChest() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        ASSERT_TRUE(
            RunUntil([] { return Feature::Instance() && Feature::Instance()->HasChest(); }));
        // The feature can have its chest before the line reaches the player output, so this waits
        // for the line as well.
        ASSERT_TRUE(RunUntil([this] { return Saw("[player] Task chest: 0/3"); }));
    }
    // Matches a fragment against the lines collected so far. An old line still counts, so a
    // fragment must be one that earlier steps could not have printed.
    bool Saw(const std::string& line) const {
        for (const auto& shown : player) {
            if (shown.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // Gives null while no scenes manager runs, while another overlay or none is on top, and during
    // a reload. Polling conditions therefore test it before reading members.
    static VovedaroChestScene* Scene() {
        auto* scenes = core::scenes::ScenesManager::Running();
        auto* scene =
            scenes ? dynamic_cast<VovedaroChestScene*>(scenes->CurrentOverlayScene()) : nullptr;
        return scene && !App()->IsReloading() ? scene : nullptr;
    }
    // Opens the main layer and waits for its tasks answer.
    VovedaroChestScene* OpenLayer() {
        // Start-up has already called this path, so the count is taken first and the wait looks
        // for a call beyond it.
        const auto before = CountRequests("/treasurehunt/tasks");
        Feature::Instance()->OpenMainLayer();
        // The non-fatal check is needed because this helper returns a value. On a timeout the
        // result may be null, which is why callers assert on it.
        EXPECT_TRUE(RunUntil([&] {
            return Scene() && CountRequests("/treasurehunt/tasks") > before &&
                   Scene()->challengeHolder->ActiveSelf();
        }));
        return Scene();
    }
    // The bodies the emulator received on that path, in order.
    std::vector<foundation::json::Value> Bodies(const std::string& path) const {
        const auto log = foundation::json::Value::Parse(sim.Log());
        std::vector<foundation::json::Value> bodies;
        for (std::size_t i = 0; i < log.Size(); ++i) {
            // Compares the full path, so a query or a longer path would not be collected.
            if (log.At(i)["path"].AsString() == path) {
                bodies.push_back(log.At(i)["json"]);
            }
        }
        return bodies;
    }
    // Changes the chest on the emulator's side without going through the app; the app then has to
    // pick the change up itself.
    std::string Control(const std::string& body) const {
        return sim.Post("/__sim/task-chest", body).body;
    }
};

TEST_F(VovedaroChestIntegrationTest, AFinishedChestLocksOpensAfterItsCooldownAndIsClaimed) {
    BootWithChest();
    EXPECT_TRUE(
        Saw("[player] Task chest: 0/3 | make-spins book-of-vantaro 0% | watch-video 0% | "
            "collect-symbols book-of-vantaro 0% | normal | collecting"));
    auto* scene = OpenLayer();
    ASSERT_NE(scene, nullptr);
    // Finishes the three tasks and sets a two-second lock, long enough to see the timer and short
    // enough to wait out.
    Control(R"({"finished": 3, "lockedSeconds": 2})");
    ASSERT_TRUE(RunUntil([this] { return Saw("[player] Task chest: 3/3"); }));
    // The last digit is left out because it depends on how much of the two seconds has passed when
    // the line is printed.
    EXPECT_TRUE(Saw("| normal | locked 00:0"));
    ASSERT_TRUE(RunUntil([] { return Scene() && Scene()->chest->premiumTimer->ActiveSelf(); }));
    // Taken while the timer shows, so that a request made when the lock runs out would raise the
    // count.
    const auto tasksBefore = CountRequests("/treasurehunt/tasks");
    ASSERT_TRUE(RunUntil([] { return Scene() && Scene()->chest->open->ActiveSelf(); }));
    EXPECT_FALSE(Scene()->chest->premiumTimer->ActiveSelf());
    EXPECT_EQ(CountRequests("/treasurehunt/tasks"), tasksBefore) << "no call at the cooldown's end";

    Scene()->OpenChest(false);
    Scene()->OpenChest(false);
    ASSERT_TRUE(
        RunUntil([this] { return Saw("[player] Task chest opened: 250 000 chips, 2 jokers"); }));
    ASSERT_TRUE(RunUntil([] { return Scene()->openSequence->collectButton->Interactable(); }));
    const auto claims = Bodies("/treasurehunt/claimChest");
    ASSERT_EQ(claims.size(), 1u) << "a second tap sends nothing";
    // The cooldown was waited out, so the claim must not be marked as paid with jokers.
    EXPECT_FALSE(claims[0]["joker"].AsBool());
    Scene()->CollectRewards();
    // The count was unchanged when the open control appeared, so a rise here belongs to the steps
    // after it.
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/treasurehunt/tasks") > tasksBefore; }));
    // Checking that the scene is not opened tells the new scene from the old one, which still
    // shows its opening sequence.
    ASSERT_TRUE(RunUntil([] {
        return Scene() && !Scene()->IsOpened() && Scene()->challengeHolder->ActiveSelf();
    })) << "the next chest's scene";
    EXPECT_EQ(Feature::Instance()->Chest().CompletedTasksCount(), 0);

    // A free re-roll sends no joker flag.
    const auto taskId = Feature::Instance()->Chest().Tasks[0]->Id;
    Scene()->SwapTask(taskId, false);
    ASSERT_TRUE(RunUntil([this] { return !Bodies("/treasurehunt/rerollTask").empty(); }));
    const auto reroll = Bodies("/treasurehunt/rerollTask")[0];
    EXPECT_EQ(reroll["taskId"].AsInt64(), taskId);
    // Has() is used because reading a missing key as a bool could not tell an absent flag from a
    // false one.
    EXPECT_FALSE(reroll.Has("joker"));
    EXPECT_TRUE(reroll.Has("sessionId"));
    ExpectNoSecretInOutput();
}

TEST_F(VovedaroChestIntegrationTest, TheGoldChestPurchaseTurnsTheChestGoldAndPlaysTheUpgrade) {
    BootWithChest();
    // The purchase below needs the payment manager, which finishes its own start-up separately
    // from the chest.
    ASSERT_TRUE(RunUntil([] { return core::payment::PaymentManager::IsInitialized(); }));
    auto* scene = OpenLayer();
    ASSERT_NE(scene, nullptr);
    auto* gold = scene->upgradeChest->goldChestBtn.Get();
    ASSERT_NE(gold, nullptr);
    EXPECT_FALSE(gold->Hidden()) << "the emulator offers the gold chest";
    scene->OnTapUpgrade();
    gold->Purchase();
    ASSERT_TRUE(RunUntil([&] { return platform->Store().IsPaymentSheetOpen(); }));
    platform->Store().CompletePurchase();
    // The upgrade is checked in three stages: the feature's data, the player's line, then the skin
    // drawn by the current scene.
    ASSERT_TRUE(RunUntil([] {
        return Feature::Instance()->Chest().IsUpgraded ==
               static_cast<int>(Chest::ChestSkins::GoldChest);
    }));
    ASSERT_TRUE(RunUntil([this] { return Saw("| gold |"); }));
    ASSERT_TRUE(RunUntil([] {
        return Scene() && Scene()->chest->Skin() == Chest::ChestSkins::GoldChest &&
               Scene()->chest->upgradedChestCg->GetObject().ActiveSelf();
    }));
    EXPECT_FALSE(Scene()->chest->upgradeBtn->GetObject().ActiveSelf());
    const auto opens = Bodies("/purchase/playstore/open");
    ASSERT_FALSE(opens.empty());
    // The last open request is read, as the slug must be that of the purchase just made.
    EXPECT_EQ(opens.back()["shop_item_slug"].AsString(), "fortunachest-gold");
}

TEST_F(VovedaroChestIntegrationTest, AFailedIncreaseReloadsWithoutTheUpgrade) {
    // Chosen before the boot so that the scenario already applies to the app's first requests.
    sim.Scenario("chest-increase-fails");
    BootWithChest();
    auto* scene = OpenLayer();
    ASSERT_NE(scene, nullptr);
    // Counted after the layer has its own answer, so the next tasks call can only come from the
    // failed increase.
    const auto tasksBefore = CountRequests("/treasurehunt/tasks");
    scene->upgradeChest->UpgradeToRedChest();
    ASSERT_TRUE(RunUntil([&] { return CountRequests("/treasurehunt/tasks") > tasksBefore; }))
        << "the failure reloads the scene";
    EXPECT_EQ(CountRequests("/treasurehunt/rewardIncrease"), 1u);
    // Scene() is null during the reload, so a non-null result means the layer is back and can be
    // read.
    ASSERT_TRUE(RunUntil([] { return Scene() != nullptr; }));
    // The data, the feature's upgrade flag and the drawn skin must agree that nothing was
    // upgraded, and the upgrade button must still be offered.
    EXPECT_EQ(Feature::Instance()->Chest().IsUpgraded, 0);
    EXPECT_FALSE(Feature::Instance()->IsUpgrade());
    EXPECT_EQ(Scene()->chest->Skin(), Chest::ChestSkins::NormalChest);
    EXPECT_TRUE(Scene()->chest->upgradeBtn->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace vovedarochestintegration
