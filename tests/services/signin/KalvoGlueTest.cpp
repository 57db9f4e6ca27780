// The glue of the group sign-on: KalvoSSO initialises the package from the build's settings
// once, keeps one set of handlers on its notifications, hands a success to its callback as
// token data and reloads the app on a failure; KalvoSignIn delivers one success to every
// sign-in waiting for it. No token is logged.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "KalvoFixture.h"
#include "core/base/ISingleSignOnProvider.h"
#include "services/frameworks/FrameworkManager.h"
#include "services/signin/KalvoSSO.h"
#include "services/signin/KalvoSignIn.h"

namespace kalvotest {
namespace {

using core::app::LoginData;
using services::signin::KalvoSSO;

class KalvoGlueTest : public KalvoTest {
protected:
    KalvoGlueTest() {
        services::frameworks::FrameworkServices frameworks;
        frameworks.frameworkSettings = [] {
            services::frameworks::RuntimeFrameworkSettings settings;
            settings.kalvoClientId = "client-9";
            settings.kalvoEndpoint = "https://id.test.invalid/";
            settings.kalvoRedirectUrl = "site.test.invalid/sso";
            return settings;
        };
        services::frameworks::FrameworkManager::SetServices(std::move(frameworks));
        KalvoSSO::SetReloadHook([this](const std::string& reason) { reloads.push_back(reason); });
        // The base constructor switched this on. It goes off again so that the first test can see
        // KalvoSSO switch it on by itself.
        kalvo::Kalvo::DebugMode = false;
    }
    // The reload hook holds this fixture's address, so it is cleared before reloads is destroyed.
    // The base destructor then shuts the package down.
    ~KalvoGlueTest() override {
        KalvoSSO::SetReloadHook({});
        services::frameworks::FrameworkManager::SetServices({});
    }
    // The log line shows the part of Sub after the bar, "77". Terms are left unset, which is why
    // that line reads "terms: False".
    static kalvo::KalvoUser User(const std::string& token) {
        kalvo::KalvoUser user;
        user.Sub = "kalvo|77";
        user.NewsletterAccepted = true;
        user.AccessToken = token;
        return user;
    }

    std::vector<std::string> reloads;
};

TEST_F(KalvoGlueTest, OneSetOfHandlersDeliversTheTokenAndAFailureReloads) {
    std::vector<std::string> first;
    std::vector<std::string> second;
    KalvoSSO one([&](const LoginData& data) { first.push_back(data.at("token")); });
    EXPECT_TRUE(kalvo::Kalvo::DebugMode);
    auto* auth = kalvo::Kalvo::Auth();
    ASSERT_NE(auth, nullptr);
    EXPECT_EQ(auth->ClientId(), "client-9");
    EXPECT_EQ(auth->RedirectUrl(), "https://site.test.invalid/sso");

    // The second object finds the package initialised and gets the same Authentication, but its
    // callback takes over. If each object added handlers of its own, the first callback would also
    // receive the token and the failure below would reload twice.
    KalvoSSO two([&](const LoginData& data) { second.push_back(data.at("token")); });
    EXPECT_EQ(kalvo::Kalvo::Auth(), auth);
    auth->SignInShown.Raise();
    // The notifications are raised by hand, so no page or provider takes part and only the
    // handlers are tested.
    auth->SignInSucceeded.Raise(User("access-secret-1"));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<std::string>{"access-secret-1"});
    auth->SignInFailed.Raise("Authentication error");
    // The reload gets a fixed reason; the error text itself goes to the log.
    EXPECT_EQ(reloads, std::vector<std::string>{"Kalvo SSO Problem"});

    std::vector<std::string> texts;
    for (const auto& line : log.lines) {
        texts.push_back(line.text);
    }
    EXPECT_NE(std::find(texts.begin(), texts.end(), "SignIn overlay visible"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Kalvo SignIn succeeded: user 77 newsletter: True terms: False"),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Kalvo SignIn failed: Authentication error"),
              texts.end());
    ExpectNotLogged("access-secret-1");
}

// Both calls wait on one provider. The first success serves the two of them and empties the queue,
// so "access-3" adds nothing and the count stays at 2.
TEST_F(KalvoGlueTest, EverySignInWaitingGetsTheNextSuccessOnce) {
    std::vector<LoginData> delivered;
    {
        services::signin::KalvoSignIn provider;
        provider.SignIn([&](const LoginData& data) { delivered.push_back(data); });
        provider.SignIn([&](const LoginData& data) { delivered.push_back(data); });
        // Auth is used without a null check because the sign-ins above have already initialised
        // the package.
        kalvo::Kalvo::Auth()->SignInSucceeded.Raise(User("access-2"));
        EXPECT_EQ(delivered, std::vector<LoginData>(2, LoginData{{"token", "access-2"}}));
        kalvo::Kalvo::Auth()->SignInSucceeded.Raise(User("access-3"));
        EXPECT_EQ(delivered.size(), 2u);
    }
    // A success after the provider went (an app reload) reaches nobody.
    kalvo::Kalvo::Auth()->SignInSucceeded.Raise(User("access-4"));
    // The Authentication outlives the provider, so this holds only if the provider's handlers left
    // with it.
    EXPECT_EQ(delivered.size(), 2u);
}

}  // namespace
}  // namespace kalvotest
