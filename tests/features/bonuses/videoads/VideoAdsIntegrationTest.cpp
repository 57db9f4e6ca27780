// The video ads and the late service wrappers against the backend emulator: the reward info
// popup lists the emulator's rewards and its button plays a watched video; the video-limited
// scenario shows the wait in minutes and plays nothing; after start-up the CRM stand-in holds
// the user with its attributes and the chat stand-in the registration, whose changed restore
// id is stored once and passed back after a reload.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "app/App.h"
#include "app/AppPlatform.h"
#include "app/StartUpFixture.h"
#include "core/data/DataManager.h"
#include "core/data/UserData.h"
#include "platform/device/services/ads/AdMediationStandIn.h"
#include "platform/device/services/messaging/CrmStandIn.h"
#include "platform/device/services/messaging/SupportChatStandIn.h"
#include "services/ads/VideoAdManager.h"

namespace videoadsintegration {
namespace {

using services::ads::VideoAdManager;

class VideoAdsIntegrationTest : public apptest::StartUpTest {
protected:
    bool PlayerSaw(std::string_view part) const {
        return std::any_of(player.begin(), player.end(), [part](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }
    // Starts and opens the reward info popup as the deep-link command does.
    bool OpenRewardInfo() {
        Boot();
        if (!RunUntil(&Started)) {
            return false;
        }
        VideoAdManager::ShowRewardVideoInfo();
        return RunUntil([] { return ShownPopup(VideoAdManager::RewardInfoAddress) != nullptr; });
    }
};

TEST_F(VideoAdsIntegrationTest, TheRewardInfoPopupListsTheRewardsAndItsButtonPlaysAVideo) {
    ASSERT_TRUE(OpenRewardInfo());
    ASSERT_TRUE(RunUntil([this] { return PlayerSaw("Reward info: "); }));
    const auto list = std::find_if(player.begin(), player.end(), [](const std::string& line) {
        return line.find("Reward info: ") != std::string::npos;
    });
    EXPECT_EQ(std::count(list->begin(), list->end(), '|'), 4) << *list;
    EXPECT_NE(list->find("25 K Chips Chance 0.5"), std::string::npos) << *list;

    App()->VideoAds()->StartRewardedVideo(VideoAdManager::PlacementType::Default, true);
    ASSERT_TRUE(RunUntil([this] { return PlayerSaw("Video ad: rewarded Default | watched"); }));
    EXPECT_EQ(CountRequests("/video/bookable"), 1u);
    EXPECT_TRUE(PlayerSaw("Opened popup common/scenes/VideoAd"));
    EXPECT_TRUE(PlayerSaw("Closed common/scenes/VideoAd"));
}

TEST_F(VideoAdsIntegrationTest, ALimitedPlayerSeesTheWaitInMinutesAndNoVideo) {
    sim.Scenario("video-limited");
    ASSERT_TRUE(OpenRewardInfo());
    App()->VideoAds()->StartRewardedVideo(VideoAdManager::PlacementType::Default, true);
    ASSERT_TRUE(RunUntil([this] { return PlayerSaw("Video ad: rewarded | limited"); }));
    ASSERT_TRUE(RunUntil([this] { return PlayerSaw("Come back in 3 minutes"); }));
    EXPECT_EQ(platform->AdMediation().RewardedAdsCreated(), 0);
}

TEST_F(VideoAdsIntegrationTest, TheCrmAndTheChatKnowThePlayerAndTheRestoreIdComesBack) {
    Boot();
    ASSERT_TRUE(RunUntil(&Started));
    const std::string id = App()->Data()->User().Id();
    EXPECT_EQ(CountLogs("braze userid: " + id), 1u);
    auto& crm = platform->Crm();
    EXPECT_EQ(crm.CurrentUser(), id);
    for (const char* key :
         {"aid", "cbid", "casino", "last_active", "level", "wallet_chips", "payments", "paymentSum",
          "registered", "newsletter", "locale", "deeplinkscheme_android", "deeplinkscheme_ios"}) {
        EXPECT_TRUE(crm.Attribute(key).has_value()) << key;
    }
    auto& chat = platform->SupportChat();
    ASSERT_EQ(chat.Registrations().size(), 1u);
    EXPECT_EQ(chat.Registrations().front().size(), 17u);
    EXPECT_EQ(chat.RegisteredValue("GelvBackendRestoreId"), std::optional<std::string>(""));
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/fresh-desk/setRecoveryId") == 1; }));

    App()->Reload("test");
    ASSERT_TRUE(RunUntil([this] { return Started() && CountRequests("/init") == 2; }));
    ASSERT_TRUE(RunUntil([&chat] { return chat.Registrations().size() == 2; }));
    EXPECT_EQ(chat.RegisteredValue("GelvBackendRestoreId"),
              std::optional<std::string>(app::AppPlatform::kChatRestoreId));
    loop.RunFrames(30);
    EXPECT_EQ(CountRequests("/fresh-desk/setRecoveryId"), 1u);
}

}  // namespace
}  // namespace videoadsintegration
