// The payment box against the backend emulator: a purchase moving the active chest and the
// feature bar's teaser, a collect from the opening scene to the next chest, a failed collect
// that keeps the opening scene, and pushes without payload or with an unknown status.

#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/BottomBarSlot.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/feature/Teaser.h"
#include "core/network/socket/CasinoSocket.h"
#include "core/payment/PaymentManager.h"
#include "core/scenes/SceneHelper.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/paymentbox/FeatureTeaser.h"
#include "features/shop/paymentbox/OpenPaymentBoxLayer.h"
#include "features/shop/paymentbox/PaymentBoxFeature.h"
#include "foundation/assets/SkinableText.h"
#include "platform/device/services/store/StoreStandIn.h"
#include "platform/engine/Object.h"
#include "platform/engine/Scene.h"
#include "ui/DefaultButton.h"

namespace paymentboxintegration {
namespace {

using features::shop::PaymentBox::Feature;
using features::shop::PaymentBox::OpenPaymentBoxLayer;

// Runs the started app against the emulator. Scenarios and ended events are set before
// StartAndConnect, so that the first answers already reflect them.
class PaymentBoxIntegrationTest : public apptest::StartUpTest {
protected:
    // Waits in the order the tests depend on: app started, socket open, chest list loaded. An
    // ASSERT here leaves only this helper, so after a timeout the calling test still goes on to
    // its next line.
    void StartAndConnect() {
        Boot();
        ASSERT_TRUE(RunUntil(&Started));
        // Pushes travel over the socket, so a test that sends one before the socket is open would
        // lose it.
        ASSERT_TRUE(RunUntil([] {
            auto* app = App();
            return app && app->Socket() &&
                   app->Socket()->SocketState() == platform::net::SocketIoState::Open;
        }));
        ASSERT_TRUE(
            RunUntil([] { return Feature::Instance() && Feature::Instance()->HasActiveBox(); }));
    }
    // Dereferences without a check, so it may be called only while there is an active chest. It is
    // asked again at each use, since a push or a collect can change the chest.
    static const features::shop::PaymentBox::BoxData& Active() {
        return *Feature::Instance()->ActiveBox();
    }
    // Matches a part of a line, so the expected text need not include what the log puts around it.
    bool Shown(const std::string& line) const {
        return std::any_of(player.begin(), player.end(), [&](const std::string& shown) {
            return shown.find(line) != std::string::npos;
        });
    }
    // The open opening scene, once its controller is initialised.
    static OpenPaymentBoxLayer* OpeningScene() {
        auto* scenes = core::scenes::ScenesManager::Running();
        // The handle can exist before the scene is activated, and its controller is not ready
        // until then. Callers therefore get null for a scene that is missing, still loading or of
        // another type.
        const auto* handle =
            scenes ? scenes->FindSceneHandle(Feature::OpenPaymentBoxLayerAddress) : nullptr;
        return handle && handle->IsActivated()
                   ? dynamic_cast<OpenPaymentBoxLayer*>(handle->Controller())
                   : nullptr;
    }
    // Opens the ready chest and plays the scene up to its collect button.
    OpenPaymentBoxLayer* OpenReadyChestToItsCollectButton() {
        // Returns null when one of the waits runs out, so callers must check the result before
        // they tap anything.
        EXPECT_EQ(Active().StatusString, "collectable");
        Feature::Instance()->ShowOpenPaymentBoxLayer(&Active());
        if (!RunUntil([] { return OpeningScene() != nullptr; })) {
            return nullptr;
        }
        auto* scene = OpeningScene();
        // Asks for the whole hierarchy and not just the button's own flag, because a button below
        // an inactive parent cannot be tapped.
        if (!RunUntil([&] { return scene->continueBtn->GetObject().ActiveInHierarchy(); })) {
            return nullptr;
        }
        scene->OnTapContinue();
        if (!RunUntil([&] { return scene->collectBtn->GetObject().ActiveInHierarchy(); })) {
            return nullptr;
        }
        return scene;
    }
    // The payload text is pasted behind the "type" entry, so it must start with a comma, as in ,
    // "payload": {...}. An empty text gives a well-formed message that has no payload at all.
    void Push(const std::string& payload) {
        sim.Push(
            R"({"userId": ")" + App()->UserId() +
            R"(", "event": "message", "args": [{"s": "suite", "target": "user", "type": "payment-box")" +
            payload + "}]}");
    }
};

TEST_F(PaymentBoxIntegrationTest, TheBarTeaserTakesThePlaySceneBottomBarSlotAfterMailAndRace) {
    // The mailbox leads the slot once its messages load, the slot race after it.
    sim.Scenario("mailbox-fails");
    // Ends the events that compete for the slot. This must happen before the app boots and asks
    // for its events.
    sim.Post("/__sim/events", R"({"ended": ["slot-race-helmets", "gem-race-classic", )"
                              R"("biggest-winner2-1", "plus-calendar-spring"]})");
    StartAndConnect();
    auto game = App()->Data()->Games().GetGame("joker-sevens");
    ASSERT_TRUE(game);
    App()->Scenes()->GoToPlayScene(game, 500);
    // The teaser is placed some time after the scene change, so the address is polled; on a
    // timeout the message prints the teaser that holds the slot instead.
    ASSERT_TRUE(RunUntil([&] {
        return apptest::BottomBarTeaserAddress(loop) == Feature::FeatureBarTeaserAddress;
    })) << apptest::BottomBarTeaserAddress(loop);
}

// Follows one purchase through the store, the backend and the push to the chest and the visible
// teaser, starting at 40% and ending at 80%.
TEST_F(PaymentBoxIntegrationTest, APurchaseMovesTheActiveChestAndTheFeatureTeaser) {
    StartAndConnect();
    EXPECT_EQ(CountRequests("/payment-box/get"), 1U);
    EXPECT_TRUE(Shown("Payment box: paymentbox_2 40% (active)"));
    // The teaser lives in the feature bar, which is opened by hand here so that a view exists
    // before the purchase.
    core::scenes::ScenesManager::Running()->ShowOverlayScene(
        std::string(core::scenes::SceneHelper::FeatureBarSceneAddress));
    features::shop::PaymentBox::FeatureTeaser* view = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        auto* scenes = core::scenes::ScenesManager::Running();
        // The scene may be unknown, or known but without a loaded scene, during the first frames.
        // Both give an empty list, and the wait goes on.
        const auto* handle =
            scenes->FindSceneHandle(core::scenes::SceneHelper::FeatureBarSceneAddress);
        const auto views =
            handle && handle->Scene()
                ? handle->Scene()->FindComponents<features::shop::PaymentBox::FeatureTeaser>()
                : std::vector<features::shop::PaymentBox::FeatureTeaser*>{};
        view = views.empty() ? nullptr : views.front();
        return view != nullptr;
    }));
    EXPECT_EQ(view->progressionText->GetText(), "40%");

    // The purchase may start only once the payment manager is initialised.
    ASSERT_TRUE(RunUntil([] { return core::payment::PaymentManager::IsInitialized(); }));
    App()->Payment()->PurchaseOffer(999, "");
    auto& store = platform->Store();
    // The sheet opens some frames after the purchase call; completing it earlier would have
    // nothing to complete.
    ASSERT_TRUE(RunUntil([&] { return store.IsPaymentSheetOpen(); }));
    store.CompletePurchase();
    ASSERT_TRUE(RunUntil([] { return Active().Progress == 80; }));
    EXPECT_EQ(Active().StatusString, "active");
    // Read without another wait: the view must already follow by the time the chest reports 80.
    EXPECT_EQ(view->progressionText->GetText(), "80%");
    ASSERT_TRUE(RunUntil([this] { return Shown("Payment box: paymentbox_2 80% (active)"); }));
    EXPECT_EQ(CountRequests("/payment-box/get"), 1U) << "a push does not reload the chests";
}

TEST_F(PaymentBoxIntegrationTest, ACollectOpensTheReadyChestAndMovesOnToTheNextOne) {
    sim.Scenario("payment-box-ready");
    StartAndConnect();
    auto* scene = OpenReadyChestToItsCollectButton();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(Shown("Payment box: paymentbox_2 100% (collectable)"));
    // The rewards line is written by the opening itself, so it is waited for before the collect
    // closes the scene.
    ASSERT_TRUE(RunUntil([this] {
        return std::any_of(player.begin(), player.end(), [](const std::string& line) {
            return line.find("Payment box rewards: ") != std::string::npos;
        });
    }));
    scene->OnTapCollect();
    // The scene closes only after the collect has been answered, so its absence marks the point
    // from which the next chest can be read.
    ASSERT_TRUE(RunUntil([] { return OpeningScene() == nullptr; }));
    EXPECT_EQ(CountRequests("/payment-box/collect"), 1U);
    EXPECT_EQ(Active().Type, "paymentbox_3");
    EXPECT_EQ(Active().StatusString, "active");
    EXPECT_TRUE(RunUntil([this] { return Shown("Payment box collected: 3 rewards"); }));
}

TEST_F(PaymentBoxIntegrationTest, AFailedCollectKeepsTheOpeningSceneWithItsCollectButton) {
    sim.Scenario("payment-box-collect-fails");
    StartAndConnect();
    auto* scene = OpenReadyChestToItsCollectButton();
    ASSERT_NE(scene, nullptr);
    scene->OnTapCollect();
    // This only shows that the request has gone out. The two seconds after it leave room for the
    // failure to arrive and for a wrong close to happen.
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/payment-box/collect") == 1; }));
    loop.RunFor(2);
    // Comparing the pointer proves that the same scene stayed open, not that a new one replaced
    // it.
    EXPECT_EQ(OpeningScene(), scene);
    EXPECT_TRUE(scene->collectBtn->GetObject().ActiveInHierarchy());
    EXPECT_EQ(Active().Type, "paymentbox_2");
    EXPECT_EQ(Feature::Instance()->CollectedCount(), 0);
}

TEST_F(PaymentBoxIntegrationTest, PushesWithoutPayloadOrWithAnUnknownStatusChangeNothing) {
    StartAndConnect();
    Push("");
    Push(R"(, "payload": {"progress": 90, "status": "sealed"})");
    // The valid push is sent last as a marker. Messages on one socket keep their order, so once
    // the progress is 60 the two bad ones have been handled as well.
    Push(R"(, "payload": {"progress": 60, "status": "active"})");
    ASSERT_TRUE(RunUntil([] { return Active().Progress == 60; }));
    // Shows that the "sealed" push did arrive and was refused because of its status, rather than
    // getting lost on the way.
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& line) {
        return line.find("invalid box status string!") != std::string::npos;
    }));
    EXPECT_FALSE(Shown("Payment box: paymentbox_2 90% (sealed)"));
    EXPECT_TRUE(RunUntil([this] { return Shown("Payment box: paymentbox_2 60% (active)"); }));
}

}  // namespace
}  // namespace paymentboxintegration
