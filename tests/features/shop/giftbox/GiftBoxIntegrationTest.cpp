// The gift box against the backend emulator: a watched rewarded video of the stand-in opens
// the popup, a pick draws the prize from "video/bookRandom", and a draw without a prize closes
// the popup.

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/StartUpFixture.h"
#include "core/scenes/ScenesManager.h"
#include "features/shop/giftbox/GiftBox.h"
#include "features/shop/giftbox/GiftBoxFeature.h"
#include "features/shop/giftbox/GiftBoxScene.h"
#include "platform/device/services/ads/AdMediationStandIn.h"
#include "services/ads/VideoAdManager.h"

namespace giftboxintegration {
namespace {

using features::shop::GiftBox::Feature;
using features::shop::GiftBox::GiftBoxScene;

class GiftBoxIntegrationTest : public apptest::StartUpTest {
protected:
    // Starts, watches one Default video to its end and waits for the popup.
    GiftBoxScene* WatchAVideo() {
        Boot();
        if (!RunUntil(&Started)) {
            return nullptr;
        }
        platform->AdMediation().SetRewardedOutcome(platform::device::RewardedOutcome::Watched);
        App()->VideoAds()->StartRewardedVideo(services::ads::VideoAdManager::PlacementType::Default,
                                              true);
        GiftBoxScene* scene = nullptr;
        // The result of the wait is not needed: on a timeout scene is still null, and the callers
        // check for that.
        RunUntil([&] {
            scene = Popup();
            return scene != nullptr;
        });
        return scene;
    }
    // A handle that exists but is not activated yet counts as no popup, so a test does not touch a
    // half-opened scene. The same null later signals that the popup has closed.
    static GiftBoxScene* Popup() {
        auto* scenes = core::scenes::ScenesManager::Running();
        const auto* handle = scenes ? scenes->FindSceneHandle(Feature::GiftBoxScenePath) : nullptr;
        return handle && handle->IsActivated() ? dynamic_cast<GiftBoxScene*>(handle->Controller())
                                               : nullptr;
    }
};

TEST_F(GiftBoxIntegrationTest, AWatchedVideoOpensTheGiftBoxAndAPickDrawsThePrize) {
    auto* scene = WatchAVideo();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(CountRequests("/video/bookable"), 1U);
    ASSERT_EQ(scene->boxes.size(), 3U);
    // Two picks in a row, before the draw is answered: only the first counts. One request goes
    // out, and index 1 is reported as box 2 because picked numbers start at 1.
    scene->PickBox(*scene->boxes[1]);
    scene->PickBox(*scene->boxes[2]);
    ASSERT_TRUE(RunUntil([&] { return scene->Prize().has_value(); }));
    EXPECT_EQ(CountRequests("/video/bookRandom"), 1U);
    EXPECT_EQ(scene->PickedNumber(), 2);
    // The confirm button may appear later than the prize, so it gets a wait of its own.
    ASSERT_TRUE(RunUntil([&] { return scene->confirmButton->ActiveInHierarchy(); }));
    EXPECT_TRUE(std::any_of(player.begin(), player.end(), [](const std::string& line) {
        return line.find("Gift box: picked 2 | ") != std::string::npos;
    }));
}

TEST_F(GiftBoxIntegrationTest, ADrawWithoutAPrizeClosesThePopup) {
    sim.Scenario("gift-box-no-prize");
    auto* scene = WatchAVideo();
    ASSERT_NE(scene, nullptr);
    scene->PickBox(*scene->boxes[0]);
    ASSERT_TRUE(RunUntil([] { return Popup() == nullptr; }));
    // The draw was really sent; the popup closes because of its answer, and the log line names the
    // missing rewards as the reason.
    EXPECT_EQ(CountRequests("/video/bookRandom"), 1U);
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& line) {
        return line.find("GiftBoxScene opened but the VideoBookRandomResponse has no rewards!") !=
               std::string::npos;
    }));
}

}  // namespace
}  // namespace giftboxintegration
