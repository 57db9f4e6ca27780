// The login popup of a real start-up against the emulator: it shows the buttons of the
// providers the running client holds, and a tapped button runs the provider's sign-in on the
// device's sign-in service as scripted: a success logs in with the backend and starts again
// with the new account, a cancel or a failure leaves the popup as it was. No token is logged.

#include <string>

#include "app/StartUpFixture.h"
#include "platform/device/services/signin/FacebookStandIn.h"
#include "platform/device/services/signin/GoogleSignInStandIn.h"
#include "platform/ui/Button.h"
#include "screens/account/LoginScene.h"
#include "screens/account/SSO_Button.h"

namespace apptest {
namespace {

using platform::device::SignInScript;

struct SignInCase {
    std::string label;
    std::string button;
    SignInScript answer;
    // The backend call of a success; empty: none is sent.
    std::string path;
    std::string logged;
};

void PrintTo(const SignInCase& c, std::ostream* os) {
    *os << c.label;
}

class SignInTest : public StartUpTest, public ::testing::WithParamInterface<SignInCase> {
protected:
    void Configure(app::AppOptions& options, app::AppSceneOptions& scene) override {
        options.signIn = GetParam().answer;
        scene.logSettings.forceShowAll = true;
    }

    static screens::account::LoginScene* Login() {
        const auto* handle = ShownPopup(screens::account::LoginScene::Address);
        return handle ? const_cast<screens::account::LoginScene*>(
                            dynamic_cast<const screens::account::LoginScene*>(handle->Controller()))
                      : nullptr;
    }
};

TEST_P(SignInTest, AProviderButtonSignsInAsItsServiceAnswers) {
    const auto& c = GetParam();
    sim.Scenario("deleted-account");
    Boot();
    ASSERT_TRUE(RunUntil([] { return Login() != nullptr; })) << ::testing::PrintToString(player);
    auto* login = Login();
    EXPECT_TRUE(login->facebookButton->GetObject().ActiveSelf());
    EXPECT_TRUE(login->googleButton->GetObject().ActiveSelf());
    EXPECT_FALSE(login->appleButton->GetObject().ActiveSelf());
    EXPECT_FALSE(login->kalvoButton->GetObject().ActiveSelf());

    // The new account's heartbeat is answered normally.
    sim.Scenario("default");
    auto& button = c.button == "FacebookButton" ? login->facebookButton : login->googleButton;
    button->GetObject().GetComponent<platform::ui::Button>()->OnClick.Raise();

    if (c.path.empty()) {
        ASSERT_TRUE(RunUntil([&] { return CountLogs(c.logged) > 0; }));
        EXPECT_NE(Login(), nullptr);
        EXPECT_EQ(CountRequests("/facebookLogin") + CountRequests("/sso/google"), 0u);
    } else {
        ASSERT_TRUE(RunUntil(&Started)) << ::testing::PrintToString(player);
        EXPECT_EQ(CountRequests(c.path), 1u);
        EXPECT_GT(CountLogs(c.logged), 0u);
    }
    for (const std::string& token :
         {std::string(platform::device::FacebookStandIn::ScriptedToken),
          platform::device::GoogleSignInStandIn::ScriptedUser().idToken}) {
        EXPECT_EQ(CountLogs(token), 0u) << token;
    }
    ExpectNoSecretInOutput();
}

INSTANTIATE_TEST_SUITE_P(
    SignIn, SignInTest,
    ::testing::Values(SignInCase{"facebook_success", "FacebookButton", SignInScript::Succeed,
                                 "/facebookLogin", "Facebook sign-in success"},
                      SignInCase{"google_success", "GoogleButton", SignInScript::Succeed,
                                 "/sso/google", "Google SignIn authentication finished"},
                      SignInCase{"facebook_cancel", "FacebookButton", SignInScript::Cancel, "",
                                 "Facebook sign-in cancelled."},
                      SignInCase{"google_error", "GoogleButton", SignInScript::Fail, "",
                                 "Got Error: The sign-in service is not reachable"}),
    [](const ::testing::TestParamInfo<SignInCase>& c) { return c.param.label; });

}  // namespace
}  // namespace apptest
