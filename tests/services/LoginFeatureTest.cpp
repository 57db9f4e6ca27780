// The login feature's direct login by the deep-link parameter "dl": listening only once
// initialised and until destroyed, the "userLogin" call with the hash, the reload on success,
// the error line on failure, and the hash never in a log line; the provider buttons' remote
// switches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiceScenesFixture.h"
#include "core/data/RemoteConfig.h"
#include "core/feature/FeatureServices.h"
#include "platform/engine/Component.h"
#include "screens/account/LoginFeature.h"

namespace servicescenes {
namespace {

using core::app::DeepLinkManager;
using LoginFeature = screens::account::Login::Feature;

const std::string kHash = "0123456789abcdef0123456789abcdef01234567";

class LoginFeatureTest : public ServiceScenesTest {
protected:
    void SetUp() override {
        ServiceScenesTest::SetUp();
        StartSession();
        feature = &Object::Create("login", root).AddComponent<LoginFeature>();
        feature->featureName = "login";
        DeepLinkManager::Activate();
    }
    void Initialise() {
        auto task = feature->InitializeOnStartUpAsync();
        ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }, 1));
    }
    void Link(const std::string& link) {
        DeepLinkManager::OnDeepLinkActivated(link);
        loop.RunFrames(2);
    }

    LoginFeature* feature = nullptr;
};

TEST_F(LoginFeatureTest, TheProviderSwitchesAreOnUnlessTheFeaturesSettingsTurnThemOff) {
    struct Case {
        const char* settings;
        bool facebook;
        bool google;
        bool apple;
    };
    const Case cases[] = {
        {R"({})", true, true, true},
        {R"({"features": {"login": {"sso_google": false}}})", true, false, true},
        {R"({"features": {"login": {"sso_facebook": false, "sso_apple": false}}})", false, true,
         false},
        {R"({"features": {"other": {"sso_facebook": false}}})", true, true, true},
    };
    core::data::RemoteConfig remote;
    core::feature::FeatureServices services;
    services.remoteConfig = [&remote] { return &remote; };
    core::feature::SetServices(std::move(services));
    struct Unset {
        ~Unset() { core::feature::SetServices({}); }
    } unset;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        remote.SetRemoteConfig(1, json::Value::Parse(c.settings));
        EXPECT_EQ(feature->SSO_FacebookEnabled(), c.facebook);
        EXPECT_EQ(feature->SSO_GoogleEnabled(), c.google);
        EXPECT_EQ(feature->SSO_AppleEnabled(), c.apple);
    }
}

TEST_F(LoginFeatureTest, ADirectLoginLinkLogsInAndReloads) {
    Initialise();
    Link("casino://open?app_cmd=action&dl=" + kHash);
    auto [path, body] = Pending();
    EXPECT_EQ(path, "userLogin");
    EXPECT_EQ(body["type"].AsString(), "directLogin");
    EXPECT_EQ(body["dl"].AsString(), kHash);
    EXPECT_EQ(sent.size(), 1u);
    Answer(LoginAnswer("session-direct-0077"));
    EXPECT_EQ(appReloads, std::vector<std::string>{"SwitchUser Feature, login success."});
    EXPECT_EQ(session->SessionId(), "session-direct-0077");
    EXPECT_TRUE(HasLine(LogLevel::Log, "Direct login with ******"));
    EXPECT_TRUE(HasLine(LogLevel::Log, "userLogin"));  // the request's own lines are shown
    ExpectNotLogged(kHash);
}

TEST_F(LoginFeatureTest, AFailedDirectLoginLogsTheErrorAndStays) {
    Initialise();
    feature->OnDeepLinkActivated("dl", kHash);
    EXPECT_EQ(Pending().first, "userLogin");
    Answer(ErrorAnswer(12, "unknown hash"));
    EXPECT_TRUE(appReloads.empty());
    EXPECT_TRUE(HasLine(LogLevel::Error, "Direct login failed: "));
    EXPECT_FALSE(session->HasSession());
    ExpectNotLogged(kHash);
}

TEST_F(LoginFeatureTest, OnlyTheDirectLoginKeyCounts) {
    for (const char* key : {"app_cmd", "DL", "dl_hash", ""}) {
        feature->OnDeepLinkActivated(key, kHash);
    }
    loop.RunFrames(3);
    EXPECT_TRUE(sent.empty());
}

TEST_F(LoginFeatureTest, ItListensFromItsInitialisationUntilItIsDestroyed) {
    Link("casino://open?dl=" + kHash);
    EXPECT_TRUE(sent.empty());
    Initialise();
    Link("casino://open?dl=" + kHash);
    EXPECT_EQ(Pending().first, "userLogin");
    Answer(ErrorAnswer(12));
    platform::engine::Component::Destroy(*feature);
    loop.RunFrames(2);
    Link("casino://open?dl=" + kHash);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(LoginFeatureTest, AnAnswerAfterTheFeatureIsGoneDoesNothing) {
    Initialise();
    feature->DirectLogin(kHash);
    EXPECT_EQ(Pending().first, "userLogin");
    platform::engine::Component::Destroy(*feature);
    loop.RunFrames(2);
    Answer(LoginAnswer("session-late-0001"));
    EXPECT_TRUE(appReloads.empty());
}

}  // namespace
}  // namespace servicescenes
