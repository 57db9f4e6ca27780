// The group's own edition in a real start-up against the emulator: its login popup shows only
// the group button, which opens the sign-on's popup, signs in at the emulator's identity
// provider through the web view, logs in with "sso/kalvo" and starts again as that player; a
// second sign-in takes the cached token set and shows no page. No token or code is logged.

#include <algorithm>
#include <string>
#include <string_view>

#include "app/StartUpFixture.h"
#include "platform/ui/Button.h"
#include "screens/account/LoginScene.h"
#include "screens/account/SSO_Button.h"
#include "services/signin/KalvoSSO.h"
#include "services/signin/kalvo/Kalvo.h"

namespace apptest {
namespace {

class GroupSignInTest : public StartUpTest {
protected:
    void Configure(app::AppOptions& options, app::AppSceneOptions& scene) override {
        options.deviceInfo.applicationIdentifier = "com.example.kalvo";
        scene.logSettings.forceShowAll = true;
    }
    void TearDown() override {
        StartUpTest::TearDown();
        services::signin::kalvo::Kalvo::Shutdown();
    }
    static screens::account::LoginScene* Login() {
        const auto* handle = ShownPopup(screens::account::LoginScene::Address);
        return handle ? const_cast<screens::account::LoginScene*>(
                            dynamic_cast<const screens::account::LoginScene*>(handle->Controller()))
                      : nullptr;
    }
    bool Saw(const std::string& line) const {
        return std::find(player.begin(), player.end(), line) != player.end();
    }
    std::size_t Opened(std::string_view popup) const {
        return std::count(player.begin(), player.end(),
                          "[player] Opened popup " + std::string(popup));
    }
    void TapGroupButton() {
        ASSERT_TRUE(RunUntil([] { return Login() != nullptr; }))
            << ::testing::PrintToString(player);
        auto* login = Login();
        EXPECT_FALSE(login->facebookButton->GetObject().ActiveSelf());
        EXPECT_FALSE(login->googleButton->GetObject().ActiveSelf());
        EXPECT_FALSE(login->appleButton->GetObject().ActiveSelf());
        ASSERT_TRUE(login->kalvoButton->GetObject().ActiveSelf());
        login->kalvoButton->GetObject().GetComponent<platform::ui::Button>()->OnClick.Raise();
    }
};

TEST_F(GroupSignInTest, TheGroupButtonSignsInAtTheProviderAndACachedSetShowsNoPage) {
    sim.Scenario("deleted-account");
    Boot();
    TapGroupButton();
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/sso/kalvo") == 1; }))
        << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/kalvo/authorize"), 1u);
    EXPECT_EQ(CountRequests("/kalvo/oauth/token"), 1u);
    EXPECT_GT(CountLogs("Kalvo SignIn succeeded: user 1001 newsletter: True terms: True"), 0u);
    EXPECT_TRUE(Saw("[player] Opened popup login/kalvologinbgscene"));
    EXPECT_TRUE(Saw("[player] Sign-in page: " + sim.BaseUrl() + "/kalvo/authorize"));

    // The deleted account's start-up asks for a login again: the cached set signs in at once.
    ASSERT_TRUE(RunUntil([this] { return Opened(screens::account::LoginScene::Address) == 2; }));
    TapGroupButton();
    ASSERT_TRUE(RunUntil([this] { return CountRequests("/sso/kalvo") == 2; }))
        << ::testing::PrintToString(player);
    EXPECT_EQ(CountRequests("/kalvo/authorize"), 1u);
    EXPECT_EQ(CountRequests("/kalvo/oauth/userInfo"), 2u);
    EXPECT_EQ(CountLogs("code="), 0u);
    ExpectNoSecretInOutput();
}

}  // namespace
}  // namespace apptest
